// `conic generate` alone, for node: the arguments are those after "generate".
#include "app/generate_command.h"

int main(int argc, char** argv) { return conic::RunGenerateCommand(argc, argv); }
