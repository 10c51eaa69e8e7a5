// `conic generate`: problem sets with their answer key, from the command line.
#pragma once

namespace conic {

// argv[0] is "generate". Returns the exit status (see core/failure.h).
int RunGenerateCommand(int argc, char** argv);

}  // namespace conic
