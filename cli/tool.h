// solveur-cli as a whole: start-up, command line, then batch or single mode.
#pragma once

namespace solveur::cli {

// Exit codes: 0 done, 1 the single solve failed or input/output failed,
// 2 usage error.
int RunTool(int argc, const char* const* argv);

}  // namespace solveur::cli
