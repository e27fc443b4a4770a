/*
 * Checks a student's answer to a question on an exercise, either a single one or one per input
 * line, and gives the verdict as plain text or JSON. Both ways go through Check, which tells a
 * verdict from a refusal: an exercise or an answer that cannot be read. A refusal makes the exit
 * code 1, but does not stop a batch.
 */
#include "cli/check_mode.h"

#include <array>
#include <string_view>
#include <variant>

#include "cli/batch.h"
#include "cli/exercise_error.h"
#include "cli/standard_streams.h"
#include "solver/decimal_mark.h"
#include "solver/utf8.h"
#include "study/print/json_printer.h"
#include "study/print/json_writer.h"

namespace solveur::cli {
namespace {

using study::check::Verdict;
using study::check::VerdictKind;

std::string VerdictJson(const Verdict& verdict, study::check::Question question) {
  study::JsonWriter w;
  w.BeginObject()
      .Key("verdict")
      .String(study::check::VerdictName(verdict.kind))
      .Key("message")
      .String(verdict.message)
      .Key("question")
      .String(study::check::QuestionName(question));
  if (!verdict.expected.empty()) w.Key("expected").String(verdict.expected);
  if (verdict.kind == VerdictKind::kUnreadable)
    w.Key("column").Integer(static_cast<long long>(verdict.column));
  return w.EndObject().Take();
}

// One check: its line of output, and whether it gave a verdict; `why` says
// what stopped it otherwise.
bool Check(std::string_view exercise, study::check::Question question, std::string_view answer,
           bool json, std::string& line, std::string& why) {
  const auto checked = study::check::CheckAnswer(exercise, question, answer, DecimalMark());
  // In plain form an unread exercise adds nothing to `line`, and only `why` holds the reason;
  // RunCheckBatch relies on that to fill its output line.
  if (const auto* error = std::get_if<study::exercise::ReadError>(&checked)) {
    line += json ? study::ExerciseErrorJson(*error) : "";
    why = "exercice : " + ExerciseErrorSentence(*error);
    return false;
  }
  const Verdict& verdict = std::get<Verdict>(checked);
  line += json ? VerdictJson(verdict, question) : verdict.message;
  // An unreadable answer already has its text in `line`, yet counts as refused; any other verdict
  // counts as given.
  if (verdict.kind != VerdictKind::kUnreadable) return true;
  why = verdict.message;
  return false;
}

}  // namespace

int RunCheckSingle(const std::string& exercise, study::check::Question question,
                   const std::string& answer, bool json, std::ostream& out, std::ostream& err) {
  std::string line, why;
  const bool given = Check(exercise, question, answer, json, line, why);
  // In JSON a refusal is printed here too and `err` stays silent; in plain form it goes to `err`
  // alone.
  if (given || json) out << line << '\n';
  if (given) return 0;
  if (!json) {
    out.flush();
    err << why << '\n';
  }
  return 1;
}

int RunCheckBatch(int in, int out, bool json) {
  std::size_t number = 0;
  bool refused = false;
  const auto answer = [&](std::string_view line, std::string& out) {
    ++number;
    std::string text;
    std::array<std::string_view, 3> fields;
    std::size_t at = 0, count = 0;
    // Only the first two TABs cut, so the answer keeps any further ones. `count` ends as the index
    // of the last field: 2 for a full line, 1 when there is a single TAB.
    for (; count < 3; ++count) {
      const std::size_t tab = count < 2 ? line.find('\t', at) : std::string_view::npos;
      fields[count] = line.substr(at, tab == std::string_view::npos ? line.npos : tab - at);
      if (tab == std::string_view::npos) break;
      at = tab + 1;
    }
    std::string why;
    const std::optional<study::check::Question> question =
        count == 2 ? study::check::QuestionNamed(fields[1]) : std::nullopt;
    // Tested first, so that the message quoting the question's field is made only from valid
    // UTF-8.
    if (!IsValidUtf8(line)) {
      why = "la ligne n'est pas un texte UTF-8 valide";
    } else if (count != 2) {
      why = "il faut trois champs séparés par des tabulations : EXERCICE, QUESTION et RÉPONSE";
    } else if (!question) {
      why = "question inconnue « " + std::string(fields[1]) +
            " » : solutions, delta, canonical, factored ou vertex";
    } else if (Check(fields[0], *question, fields[2], json, text, why)) {
      out += text;
      return;
    }
    refused = true;
    // Empty when the line was refused before Check, or by Check in plain form for its exercise;
    // the reason then takes the place of the verdict.
    if (text.empty()) {
      if (json) {
        study::JsonWriter w;
        text = w.BeginObject()
                   .Key("error")
                   .BeginObject()
                   .Key("kind")
                   .String("input")
                   .Key("message")
                   .String(why)
                   .EndObject()
                   .EndObject()
                   .Take();
      } else {
        text = why;
      }
    }
    out += text;
    StandardError() << "solveur-cli : ligne " << number << " : " << why << '\n';
  };
  const int code = RunLines(in, out, answer);
  // A failure code from RunLines goes before the 1 for refused lines.
  return code == 0 && refused ? 1 : code;
}

}  // namespace solveur::cli
