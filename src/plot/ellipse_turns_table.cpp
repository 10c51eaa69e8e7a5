// Writes the C++ source of the table behind TurnAt: TurnOf at every t of the outline, as exact
// hexadecimal long double literals. Run by the build; fails unless it met kTurns values of t.
#include <cstdio>

#include "plot/ellipse_turns.h"

int main() {
  std::printf("// Made by ellipse_turns_table at build time: TurnOf at each t of ForEachTurn.\n"
              "#include \"plot/ellipse_turns.h\"\n\nnamespace conic {\n\n"
              "extern const Turn kTurnTable[kTurns];\nconst Turn kTurnTable[kTurns] = {\n");
  size_t count = 0;
  conic::ForEachTurn([&](size_t, long double t) {
    // Through memory, so that the compiler cannot fold the functions with its own arithmetic.
    volatile long double opaque = t;
    const conic::Turn turn = conic::TurnOf(opaque);
    std::printf("    {%LaL, %LaL},\n", turn.cos, turn.sin);
    ++count;
  });
  std::printf("};\n\n}  // namespace conic\n");
  if (count != conic::kTurns) {
    std::fprintf(stderr, "ellipse_turns_table: %zu values of t, not %zu\n", count, conic::kTurns);
    return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
