// Fuzzes the equation parser: any bytes give either coefficients of a second-order equation or a
// message that every language has, quoting the input only as safe UTF-8; and coefficients that
// fit the number syntax read back to themselves through the six-number form; and a line the
// shortcut for plain lines reads, the general parser reads alike; and no line makes the parse
// hold more memory than a fixed amount (the bounded expansion of powers) and a little per byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <string_view>

#include "lang/catalogue.h"
#include "lang/lang.h"
#include "solve/equation_parser.h"
#include "solve/plain_equation.h"

// Every allocation of the process goes through these, which count the bytes held: a header in
// front of each block keeps its size for the delete that is not told it.
namespace {

std::size_t held = 0;
std::size_t peak = 0;
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t n) {
  auto* block = static_cast<unsigned char*>(std::malloc(n + kHeader));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = n;
  held += n;
  if (held > peak) peak = held;
  return block + kHeader;
}

void Free(void* p) {
  if (p == nullptr) return;
  unsigned char* block = static_cast<unsigned char*>(p) - kHeader;
  held -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }

namespace {

// What a parse may hold besides what the caller holds: the expansion of powers and products
// (bounded by the parser's own limits: 512 KiB of terms, their big numbers and the work), and a
// little per byte of the line. A parser that kept a copy or a list of tokens of the line, at
// 80 bytes a byte, fails this on the corpus's long line.
constexpr std::size_t kFixedBytes = std::size_t{2} << 20;
constexpr std::size_t kBytesPerByte = 8;

// The peak of the memory held while `parse` runs, above what was held before.
template <class Parse>
std::size_t PeakOf(Parse parse) {
  const std::size_t before = held;
  peak = held;
  parse();
  return peak - before;
}

bool FitsSyntax(const conic::solve::Rational& r) {
  std::ostringstream s;
  s << abs(conic::exact::Numerator(r)) << ' ' << conic::exact::Denominator(r);
  const std::string t = s.str();
  const std::size_t blank = t.find(' ');
  return blank <= 18 && t.size() - blank - 1 <= 18;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  conic::solve::ParsedEquation parsed;
  const std::size_t bound = kFixedBytes + kBytesPerByte * size;
  for (const auto parse : {conic::solve::ParseEquation, conic::solve::ParseEquationGeneral}) {
    const std::size_t used = PeakOf([&] { parsed = parse(input); });
    if (used > bound) {
      std::fprintf(stderr, "a line of %zu bytes took %zu bytes of memory\n", size, used);
      std::abort();
    }
  }
  parsed = conic::solve::ParseEquation(input);
  if (conic::solve::Coefficients plain; conic::solve::ReadPlainLine(input, plain)) {
    const conic::solve::ParsedEquation general = conic::solve::ParseEquationGeneral(input);
    // The shortcut also reads lines of no second order, which only the general parser refuses.
    if (plain.IsSecondOrder() ? general.coefficients != plain
                              : general.error.id != "solve.error.no_second_order")
      std::abort();
  }
  if (!parsed.coefficients) {
    for (const conic::lang::Catalogue* c : conic::lang::Catalogues()) {
      const conic::lang::Language language = *conic::lang::Language::FromCode(c->code);
      const std::string text = conic::lang::Text(language, parsed.error);
      if (text == parsed.error.id) std::abort();  // a message no table has
      if (conic::lang::QuoteInput(text, text.size()) != text) std::abort();  // unsafe bytes
    }
    return 0;
  }
  const conic::solve::Coefficients& k = *parsed.coefficients;
  if (!k.IsSecondOrder()) std::abort();
  std::ostringstream six;
  bool fits = true;
  for (const conic::solve::Rational& r : {k.A, k.B, k.C, k.D, k.E, k.F}) {
    fits = fits && FitsSyntax(r);
    six << r << ' ';
  }
  if (fits) {
    const conic::solve::ParsedEquation again = conic::solve::ParseEquation(six.str());
    if (!again.coefficients || *again.coefficients != k) std::abort();
  }
  return 0;
}
