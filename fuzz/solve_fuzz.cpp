// Fuzzes the whole of `conic solve` below its I/O: any line the parser accepts is solved and
// printed in every format and language, and its JSON line is one line. A line the parser accepts
// never gives an internal error: an exception from the solution or a printer, which the command
// reports with exit 70, aborts here so that libFuzzer reports the line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "lang/catalogue.h"
#include "solve/print.h"
#include "solve/solve_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Long enough for six coefficients near the parser's 256 bits written out in 18-digit parts;
  // longer lines only repeat what these reach, at the cost of the fuzzer's speed.
  if (size > 1024) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    const conic::solve::SolvedText solved = conic::solve::SolveText(input);
    if (!solved.solved()) return 0;
    const conic::solve::Solution& s = solved.solution;
    for (const conic::lang::Catalogue* c : conic::lang::Catalogues()) {
      const conic::lang::Language language = *conic::lang::Language::FromCode(c->code);
      for (conic::solve::Format f : {conic::solve::Format::kText, conic::solve::Format::kMarkdown,
                                     conic::solve::Format::kLatex, conic::solve::Format::kJson}) {
        const std::string out = conic::solve::PrintSolution(s, f, language, {1, input});
        if (f == conic::solve::Format::kJson && out.find('\n') != out.size() - 1) std::abort();
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "internal error on an accepted line: %s\n", e.what());
    std::abort();
  }
  return 0;
}
