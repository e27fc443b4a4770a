// The exact study from the command line: French text, JSON, or LaTeX.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "study/documents/worksheet.h"

namespace solveur::cli {

enum class StudyFormat : unsigned char {
  kText,
  kJson,           // one object per study
  kLatex,          // one whole document, whatever the count of studies
  kLatexFragment,  // the body alone, after a comment naming its packages
};

// Studies a·x² + b·x + c for the three coefficient texts with the process's
// decimal mark and writes the study to `out` in `format`. A coefficient the
// window rejects gives the window's error box text on `err` (as JSON, on
// `out`) and exit code 1.
// With `plot`, the parabola also goes to that file (UTF-8 path), replaced
// whole or left as it was; no parabola to draw, or a file that cannot be
// written, is said on `err` with exit code 1.
int RunStudySingle(const std::string& a, const std::string& b, const std::string& c,
                   StudyFormat format, const std::optional<std::string>& plot, std::ostream& out,
                   std::ostream& err);

// The same for an exercise as typed (study/exercise/exercise.h): the study of
// its reduced form, or, when it cannot be read, the sentence that says why
// and where on `err` (as JSON, on `out`) and exit code 1.
int RunExerciseSingle(const std::string& text, StudyFormat format,
                      const std::optional<std::string>& plot, std::ostream& out, std::ostream& err);

// Batch mode: one study per line of `in` (three coefficients separated by
// tabs, or an exercise: a line without a tab): the study's lines followed by an
// empty line, one JSON object per line (JSON Lines), or in LaTeX one document
// (or fragment) holding them all, where a line the window rejects is named
// and its error written on standard error (exit code 1).
int RunStudyBatch(int in, int out, StudyFormat format);

// The worksheet asked, as a LaTeX document; unless `seeded`, with a new seed
// each run.
int RunWorksheet(study::WorksheetRequest request, bool seeded, std::ostream& out);

}  // namespace solveur::cli
