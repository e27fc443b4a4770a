/*
 * Takes a run from the process's arguments to its exit code. The arithmetic environment and the
 * streams are set up first, then the command line is parsed and the decimal mark fixed, because
 * the modes read that mark from shared state. The first mode that matches is run: check,
 * worksheet, study, then plain solving. Single runs write to the C++ streams and end in Flushed;
 * batches work on descriptors 0 and 1 and return their own code.
 */
#include "cli/tool.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/check_mode.h"
#include "cli/command_line.h"
#include "cli/single.h"
#include "cli/standard_streams.h"
#include "cli/study_mode.h"
#include "locale/locale_decimal_mark.h"
#include "solver/arithmetic.h"
#include "solver/decimal_mark.h"

namespace solveur::cli {
namespace {

// A result that could not be written is a failure, not a silent success.
int Flushed(int exitCode) {
  // A stream stays failed once a write has failed, so this one test also catches errors from
  // earlier output.
  if (StandardOutput().flush()) return exitCode;
  StandardError() << "solveur-cli : écriture sur la sortie standard impossible\n";
  return 1;
}

}  // namespace

int RunTool(int argc, const char* const* argv) {
  fpu::LoadStartupEnvironment();
  PrepareStandardStreams();

  // `pointers` refers to the characters held by `args`, which must stay alive and unchanged while
  // they are in use.
  const std::vector<std::string> args = Utf8Arguments(argc, argv);
  std::vector<const char*> pointers;
  for (const std::string& arg : args) pointers.push_back(arg.c_str());
  // Drops the program name. With an empty argument list the offset is 0, as a subspan starting
  // past the end would be undefined.
  const auto parsed = ParseCommandLine(std::span(pointers).subspan(pointers.empty() ? 0 : 1));
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    StandardError() << "solveur-cli : " << usage->message << "\nEssayez « solveur-cli --help ».\n";
    return 2;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    StandardOutput() << UsageText();
    return Flushed(0);
  }

  // A mark given on the command line wins, and the locale is then not asked.
  const std::optional<std::string> mark =
      options.decimalMark ? options.decimalMark : LocaleDecimalMark();
  ReadDecimalMark(mark ? std::optional<std::string_view>(*mark) : std::nullopt);

  const auto& c = options.coefficients;
  if (options.check) {
    // Nothing to check on the command line means that the questions come from standard input.
    if (options.checked.empty()) return RunCheckBatch(0, 1, options.json);
    // Relies on the parser for three texts, the second naming a known question; neither is tested
    // here.
    return Flushed(
        RunCheckSingle(options.checked[0], *study::check::QuestionNamed(options.checked[1]),
                       options.checked[2], options.json, StandardOutput(), StandardError()));
  }
  // The seed 0 only fills the field: without a seed option the `seeded` argument is false and
  // RunWorksheet draws one.
  if (options.worksheet)
    return Flushed(RunWorksheet({.count = *options.worksheet,
                                 .seed = options.seed.value_or(0),
                                 .kinds = options.kinds,
                                 .part = options.worksheetPart},
                                options.seed.has_value(), StandardOutput()));
  if (options.study) {
    // LaTeX is looked at before JSON, and text is what remains when neither was asked for.
    const StudyFormat format = options.latex == Options::Latex::kDocument ? StudyFormat::kLatex
                               : options.latex == Options::Latex::kFragment
                                   ? StudyFormat::kLatexFragment
                               : options.json ? StudyFormat::kJson
                                              : StudyFormat::kText;
    if (options.exercise)
      return Flushed(RunExerciseSingle(*options.exercise, format, options.plot, StandardOutput(),
                                       StandardError()));
    // Reached without an exercise; no coefficients either means one study per line of standard
    // input.
    if (c.empty()) return RunStudyBatch(0, 1, format);
    return Flushed(
        RunStudySingle(c[0], c[1], c[2], format, options.plot, StandardOutput(), StandardError()));
  }
  if (c.empty()) return RunBatch(0, 1, options.trace);
  return Flushed(RunSingle(c[0], c[1], c[2], options.trace, StandardOutput(), StandardError()));
}

}  // namespace solveur::cli
