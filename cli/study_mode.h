// The exact study from the command line: French text, or JSON.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace solveur::cli {

// Studies a·x² + b·x + c for the three coefficient texts with the process's
// decimal mark and writes the study to `out`: its lines, or with `json` one
// JSON object on one line. A coefficient the window rejects gives the
// window's error box text on `err` (as JSON, on `out`) and exit code 1.
// With `plot`, the parabola also goes to that file (UTF-8 path), replaced
// whole or left as it was; no parabola to draw, or a file that cannot be
// written, is said on `err` with exit code 1.
int RunStudySingle(const std::string& a, const std::string& b, const std::string& c, bool json,
                   const std::optional<std::string>& plot, std::ostream& out, std::ostream& err);

// One input line's study, appended to `out` without the last line end: the
// study's lines followed by an empty line, or one JSON object (JSON Lines).
void StudyLine(std::string_view line, bool json, std::string& out);

// Batch mode: one study per line of `in`.
int RunStudyBatch(int in, int out, bool json);

}  // namespace solveur::cli
