// Single mode: one equation from the command line, a short readable result.
#pragma once

#include <ostream>
#include <string>

namespace solveur::cli {

// Solves a·x² + b·x + c = 0 for the three coefficient texts and writes the
// non-empty result fields, labelled as in the window, to `out`; with `trace`,
// a last line of working values. On failure the error box's text goes to
// `err`. Returns the exit code: 0 when solved, 1 when the solve failed.
int RunSingle(const std::string& a, const std::string& b, const std::string& c, bool trace,
              std::ostream& out, std::ostream& err);

}  // namespace solveur::cli
