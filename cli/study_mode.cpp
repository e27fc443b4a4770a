/*
 * Produces studies as French text, JSON or LaTeX, for one equation, one exercise or a whole batch,
 * and LaTeX worksheets. The single runs study their input and then share WriteStudy, which prints
 * the study and, when asked, draws the parabola; the batch hands StudyLine to RunLines as the
 * answer to a line. Both paths meet in AppendStudy, where the format picks the printer. Input that
 * cannot be studied comes back as a value rather than an exception, and each path turns it into a
 * message.
 */
#include "cli/study_mode.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <new>
#include <random>
#include <system_error>
#include <variant>

#include "cli/batch.h"
#include "cli/exercise_error.h"
#include "cli/standard_streams.h"
#include "solver/decimal_mark.h"
#include "solver/failure.h"
#include "study/documents/latex_document.h"
#include "study/documents/printable_study.h"
#include "study/documents/worksheet.h"
#include "study/lesson/sentence.h"
#include "study/picture/svg_printer.h"
#include "study/print/json_printer.h"
#include "study/print/latex_printer.h"
#include "study/print/text_printer.h"
#include "study/study.h"

namespace solveur::cli {
namespace {

// The last line gets its LF too, so in a batch the line end that follows the answer makes the
// empty line between two studies.
void AppendLines(const study::outline::Document& lesson, const study::PrintSettings& settings,
                 std::string& out) {
  for (const std::string& line : study::OutlineLines(lesson, settings)) {
    out += line;
    out += '\n';
  }
}

// Writes `contents` beside `path`, then puts it in its place: a failure
// leaves what was there before. The reason of a failure, or "".
std::string WriteWhole(const std::string& path, const std::string& contents) {
  // `path` holds UTF-8 bytes. Going through u8string has them decoded as UTF-8; a plain string
  // would be read in the system's narrow encoding, which on Windows may be another code page.
  const std::filesystem::path target(std::u8string(path.begin(), path.end()));
  std::filesystem::path temporary = target;
  // The suffix follows the whole name: "courbe.svg" is first written as "courbe.svg.part" in the
  // same directory, so the rename stays within one directory.
  temporary += ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return "impossible de créer le fichier";
    file << contents;
    // Closing here pushes out the buffered bytes while a failure, such as a full disk, can still
    // be seen; the destructor would drop it. The file must also be closed before the rename, which
    // Windows can refuse for an open file.
    file.close();
    if (!file) {
      // With an error code the removal does not throw, and its outcome is dropped: the failed
      // write is what the caller has to hear about.
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return "écriture impossible";
    }
  }
  std::error_code error;
  // Up to this point the target has not been touched; the rename replaces it if it exists.
  std::filesystem::rename(temporary, target, error);
  if (!error) return "";
  std::filesystem::remove(temporary, error);
  return "impossible de remplacer le fichier";
}

bool IsLatex(StudyFormat format) {
  return format == StudyFormat::kLatex || format == StudyFormat::kLatexFragment;
}

// The study as `format` writes one; `whole` puts a LaTeX body in its document
// or after its packages comment.
void AppendStudy(const study::PrintableStudy& p, StudyFormat format, bool whole, std::string& out) {
  const auto& [s, settings, lesson, frame] = p;
  switch (format) {
    case StudyFormat::kText:
      AppendLines(lesson, settings, out);
      return;
    case StudyFormat::kJson:
      out += study::StudyJson(s, lesson, settings);
      return;
    case StudyFormat::kLatex:
    case StudyFormat::kLatexFragment:
      break;
  }
  // Only the two LaTeX formats get this far, so `whole` changes nothing for text or JSON.
  if (!whole) {
    out += study::StudyLatexBody(lesson, frame, settings);
  } else if (format == StudyFormat::kLatex) {
    out += study::StudyLatexDocument(lesson, frame, settings);
  } else {
    out += study::StudyLatexFragment(lesson, frame, settings);
  }
}

// One input line's study appended to `out` without the last line end. A line
// without a study is named in LaTeX by its number alone: what it held is said
// on standard error, so that no typed character reaches LaTeX.
void StudyLine(std::string_view line, std::size_t number, StudyFormat format, std::string& out,
               bool& refused) {
  const bool json = format == StudyFormat::kJson;
  const bool latex = IsLatex(format);
  // Set on the paths that leave the error to the code after the try block; a finished study and a
  // JSON exercise error return before these are read.
  std::string kind, message;
  bool exercise = false;
  try {
    // A line without a tab is an exercise; with tabs, three coefficients.
    if (line.find('\t') == std::string_view::npos) {
      const auto studied = study::StudyExercise(line, DecimalMark());
      if (const auto* study = std::get_if<study::Study>(&studied)) {
        AppendStudy(study::PrintableStudy(*study, latex), format, false, out);
        return;
      }
      const auto& error = std::get<study::exercise::ReadError>(studied);
      if (json) {
        out += study::ExerciseErrorJson(error);
        return;
      }
      kind = "input";
      message = ExerciseErrorSentence(error);
      exercise = true;
    } else if (const LineFields fields = SplitLine(line); fields.error.empty()) {
      const study::StudyOutcome outcome =
          study::StudyTrinomial(fields.texts[0], fields.texts[1], fields.texts[2], DecimalMark());
      if (outcome.Studied()) {
        AppendStudy(study::PrintableStudy(outcome.study, latex), format, false, out);
        return;
      }
      kind = KindName(outcome.error);
      message = ErrorBoxText(outcome.message);
    } else {
      // `fields` was declared in the condition above and is still in scope in this branch, which
      // is reached only when its error is not empty.
      kind = "input";
      message = fields.error;
    }
  } catch (const std::bad_alloc&) {
    // A line too large for memory gets an error as its answer, so the batch can go on with the
    // next one.
    kind = "memory";
    message = "mémoire insuffisante pour cette ligne";
  }
  if (json) {
    out += study::ErrorJson(kind, message);
  } else if (latex) {
    // Only LaTeX sets this. In text and JSON the answer itself carries the error, and the batch
    // keeps the code RunLines gave.
    refused = true;
    // The run's language, as its studies have it.
    const study::PrintSettings settings{DecimalMark()};
    const study::outline::Language& language = *settings.language;
    const auto sentence = [&](std::string_view pattern,
                              std::initializer_list<study::outline::Slot> slots) {
      return study::SentenceLatex(study::outline::Filled(pattern, slots), settings);
    };
    out += "\\subsection*{" +
           sentence(language.noStudyHeading, {{"number", std::to_string(number)}}) + "}\n" +
           sentence(exercise ? language.exerciseUnread : language.coefficientsUnstudied, {}) + "\n";
    StandardError() << "solveur-cli : ligne " << number << " : " << message << '\n';
  } else {
    // The names from KindName stay as they are, so a coefficient that is not a number starts with
    // "EConvertError: ", while "input" and "memory" both become "error: ".
    out +=
        (kind == "input" || kind == "memory" ? std::string("error") : kind) + ": " + message + "\n";
  }
}

}  // namespace

namespace {

// One study written to `out` in `format`, and its parabola to `plot`.
int WriteStudy(const study::Study& s, StudyFormat format, const std::optional<std::string>& plot,
               std::ostream& out, std::ostream& err) {
  // The flag is true when the frame will be used: the LaTeX printers and the plot take it, text
  // and JSON do not.
  const study::PrintableStudy printable(s, IsLatex(format) || plot);
  std::string text;
  AppendStudy(printable, format, true, text);
  if (format == StudyFormat::kJson) text += '\n';
  // The study goes out before the plot is tried, so a plot that fails costs the exit code but not
  // the study.
  out << text;
  if (!plot) return 0;
  // Every degree has its graph (a = 0 a straight line); only a value too
  // long to study leaves nothing to draw.
  const std::string failure =
      !printable.frame
          ? "pas de courbe à tracer : une valeur est trop longue"
          : WriteWhole(*plot, study::ParabolaSvg(s, *printable.frame, printable.settings));
  if (failure.empty()) return 0;
  // Flushed first so that the message comes after the study when both streams reach the same
  // terminal.
  out.flush();
  err << "solveur-cli : --plot " << *plot << " : " << failure << '\n';
  return 1;
}

}  // namespace

int RunStudySingle(const std::string& a, const std::string& b, const std::string& c,
                   StudyFormat format, const std::optional<std::string>& plot, std::ostream& out,
                   std::ostream& err) {
  const study::StudyOutcome outcome = study::StudyTrinomial(a, b, c, DecimalMark());
  if (!outcome.Studied()) {
    // In JSON the error goes to `out`, so a program reading it gets an object whether or not the
    // study succeeded.
    if (format == StudyFormat::kJson) {
      out << study::ErrorJson(outcome.error, outcome.message) << '\n';
    } else {
      out.flush();
      err << ErrorBoxText(outcome.message) << '\n';
    }
    return 1;
  }
  return WriteStudy(outcome.study, format, plot, out, err);
}

int RunExerciseSingle(const std::string& text, StudyFormat format,
                      const std::optional<std::string>& plot, std::ostream& out,
                      std::ostream& err) {
  const auto studied = study::StudyExercise(text, DecimalMark());
  if (const auto* error = std::get_if<study::exercise::ReadError>(&studied)) {
    if (format == StudyFormat::kJson) {
      out << study::ExerciseErrorJson(*error) << '\n';
    } else {
      out.flush();
      // Needs the typed text as well as the error, to show where reading stopped; no line end is
      // added here.
      err << ExerciseErrorText(*error, text);
    }
    return 1;
  }
  return WriteStudy(std::get<study::Study>(studied), format, plot, out, err);
}

int RunStudyBatch(int in, int out, StudyFormat format) {
  // Both variables are shared by all calls of `answer`, which must therefore come one at a time
  // and in input order. The count is raised before use, so the first line is number 1.
  std::size_t number = 0;
  bool refused = false;
  const auto answer = [&](std::string_view line, std::string& text) {
    StudyLine(line, ++number, format, text, refused);
  };
  int code = 0;
  // StudyLine appends bare LaTeX bodies, so what surrounds them is given to RunLines once for the
  // whole batch: a preamble and an end for a document, only the packages comment for a fragment.
  if (format == StudyFormat::kLatex) {
    code = RunLines(in, out, answer, study::LatexPreamble(*study::PrintSettings{}.language),
                    study::LatexEnd());
  } else if (format == StudyFormat::kLatexFragment) {
    code = RunLines(in, out, answer, study::LatexPackagesComment());
  } else {
    code = RunLines(in, out, answer);
  }
  // A failure code from RunLines is kept; a refused line turns only a 0 into 1.
  return code == 0 && refused ? 1 : code;
}

int RunWorksheet(study::WorksheetRequest request, bool seeded, std::ostream& out) {
  if (!seeded) {
    // Two draws fill the high and low halves: 1 and 2 give 0x0000000100000002. The first is
    // widened before the shift, since shifting a 32-bit value by 32 is undefined.
    std::random_device device;
    request.seed = (std::uint64_t{device()} << 32) ^ device();
  }
  out << study::WorksheetLatex(request, DecimalMark());
  return 0;
}

}  // namespace solveur::cli
