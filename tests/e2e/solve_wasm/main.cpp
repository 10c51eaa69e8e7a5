// `conic solve` alone, for node: the arguments are those after "solve".
#include "app/solve_command.h"

int main(int argc, char** argv) { return conic::RunSolveCommand(argc, argv); }
