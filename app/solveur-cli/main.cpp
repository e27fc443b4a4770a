/*
 * Hands the process arguments to RunTool and exits with its result.
 */
#include "cli/tool.h"

int main(int argc, char** argv) { return solveur::cli::RunTool(argc, argv); }
