// Fuzzes `conic solve` for surfaces below its I/O: any line the surfaces' parser accepts is
// solved and printed in every format and language, and its JSON line is one line. An exception
// from the solution or a printer (an internal error, exit 70 in the command) aborts, so that
// libFuzzer reports the line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "lang/catalogue.h"
#include "surface/equation.h"
#include "surface/print.h"
#include "surface/solution.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    const conic::surface::ParsedSurface parsed = conic::surface::ParseSurface(input);
    if (!parsed.coefficients) return 0;
    const conic::surface::Solution s = conic::surface::Solve(*parsed.coefficients);
    for (const conic::lang::Catalogue* c : conic::lang::Catalogues()) {
      const conic::lang::Language language = *conic::lang::Language::FromCode(c->code);
      for (conic::solve::Format f : {conic::solve::Format::kText, conic::solve::Format::kMarkdown,
                                     conic::solve::Format::kLatex, conic::solve::Format::kJson}) {
        std::string out;
        conic::surface::AppendSolution(out, s, f, language, {1, input});
        if (f == conic::solve::Format::kJson && out.find('\n') != out.size() - 1) std::abort();
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "internal error on an accepted surface: %s\n", e.what());
    std::abort();
  }
  return 0;
}
