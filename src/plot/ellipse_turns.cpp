#include "plot/ellipse_turns.h"

namespace conic {

#ifdef CONIC_TURN_TABLE
extern const Turn kTurnTable[kTurns];  // made by the build (ellipse_turns_table.cpp)

Turn TurnAt(size_t i, long double t) { return i < kTurns ? kTurnTable[i] : TurnOf(t); }
#else
Turn TurnAt(size_t, long double t) { return TurnOf(t); }
#endif

}  // namespace conic
