// `conic solve`: the exact textbook solution of equations given on the command line or read from
// standard input, printed in one of the formats of solve/print.h.
#pragma once

namespace conic {

// argv[0] is "solve"; returns the exit status (core/failure.h).
int RunSolveCommand(int argc, char** argv);

}  // namespace conic
