// `conic check`: a student's answer to a task (on standard input), or a file of many answers,
// checked against the exact solution of each task, graded and the slips named (check/).
#pragma once

namespace conic {

// argv[0] is "check"; returns the exit status (core/failure.h).
int RunCheckCommand(int argc, char** argv);

}  // namespace conic
