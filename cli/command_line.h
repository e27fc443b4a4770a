// The tool's command line:
//   solveur-cli [--decimal-mark C] [--trace] [A B C]
//   solveur-cli [--decimal-mark C] --study [--json] [--plot FILE.svg] [A B C | -- EXERCISE]
//   solveur-cli [--decimal-mark C] --study --latex|--latex-fragment [--plot FILE.svg]
//               [A B C | -- EXERCISE]
//   solveur-cli [--decimal-mark C] --worksheet N [--seed S] [--kinds LIST]
//               [--statements | --key]
//   solveur-cli [--decimal-mark C] --check [--json] [-- EXERCISE QUESTION ANSWER]
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "study/documents/worksheet.h"

namespace solveur::cli {

struct Options {
  std::optional<std::string> decimalMark;  // one character; none: the locale's
  bool trace = false;
  bool help = false;
  bool study = false;               // the exact study instead of the window's solve
  bool json = false;                // the study as JSON (JSON Lines in batch mode)
  std::optional<std::string> plot;  // where the study writes the parabola as SVG
  enum class Latex : unsigned char { kNone, kDocument, kFragment };
  Latex latex = Latex::kNone;         // the study in LaTeX: a whole document, or its body
  std::optional<int> worksheet;       // that many exercises and their corrections, in LaTeX
  std::optional<std::uint64_t> seed;  // which worksheet; none: a new one each run
  std::vector<study::StatementKind> kinds{study::kStatementKinds.begin(),
                                          study::kStatementKinds.end()};  // the sheet's kinds
  bool kindsChosen = false;                                               // --kinds given
  study::WorksheetPart worksheetPart = study::WorksheetPart::kBoth;
  std::vector<std::string> coefficients;  // a, b, c in single mode; empty in batch mode
  std::optional<std::string> exercise;    // with --study, one operand: the exercise as typed
  bool check = false;                     // a student's answer judged; operands below or batch
  std::vector<std::string> checked;       // with --check: EXERCISE QUESTION ANSWER, or none
};

// What is wrong with the command line, in French, without the program's name.
struct UsageError {
  std::string message;
};

// `args` excludes the program's name. Options are recognised only before the
// first coefficient, so that `1 -3 2` reads as three coefficients; `--` ends
// them explicitly.
std::variant<Options, UsageError> ParseCommandLine(std::span<const char* const> args);

inline constexpr int kMaxWorksheetExercises = study::kMaxExercises;

// The text --help prints.
std::string_view UsageText();

}  // namespace solveur::cli
