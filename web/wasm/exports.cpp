// The page's C interface to the solver. Texts cross as UTF-8 through one
// buffer in the module's memory: the page asks for room with solveur_input,
// writes the eight texts there one after the other, and calls solveur_solve
// with their sizes. What comes back is a table of six (address, size) pairs
// and the solve's written bits, valid until the next call. The page also
// takes the rules and texts it shares with the window from here: what a box
// shows of a long text, and the result fields' labels; and the exact study
// that it shows beside the window, with solveur_study, or of an exercise
// typed as written, with solveur_exercise; and for the practice and the
// worksheet, solveur_practice, solveur_check and solveur_worksheet.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/arithmetic.h"
#include "solver/decimal_mark.h"
#include "solver/failure.h"
#include "solver/solve_equation.h"
#include "study/check/check.h"
#include "study/documents/latex_document.h"
#include "study/documents/printable_study.h"
#include "study/documents/worksheet.h"
#include "study/numbers/decimal.h"
#include "study/numbers/exact_coefficient.h"
#include "study/picture/svg_printer.h"
#include "study/print/exact_text.h"
#include "study/print/json_printer.h"
#include "study/print/json_writer.h"
#include "study/print/mathml_printer.h"
#include "study/print/settings.h"
#include "study/study.h"
#include "study/window_check.h"

namespace {

// The module starts as the program does, in the arithmetic's environment.
[[maybe_unused]] const bool gStarted = (solveur::fpu::LoadStartupEnvironment(), true);

std::string gInput;

// The texts the last solve left: the four result fields, the error kind's
// name ("" when solved) and the error box's text.
std::array<std::string, 6> gOutput;
std::array<std::uint32_t, 13> gTable;
std::u16string gShown;
std::string gStudy;

std::uint32_t Address(const void* data) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(data));
}

// The study's members as the page shows them: the JSON's, the section, the
// parabola and the LaTeX fragment, from one outline and one frame.
void PageStudyMembers(solveur::study::JsonWriter& json, const solveur::study::Study& study) {
  const solveur::study::PrintableStudy p(study, true);
  solveur::study::StudyMembers(json, p.study, p.lesson, p.settings);
  json.Key("mathml").String(solveur::study::OutlineMathMl(p.lesson, p.settings));
  json.Key("svg").String(p.frame ? solveur::study::ParabolaSvg(p.study, *p.frame, p.settings)
                                 : std::string());
  json.Key("latex").String(solveur::study::StudyLatexFragment(p.lesson, p.frame, p.settings));
}

// Why the window cannot be given an exercise's reduced coefficients, which
// it would otherwise show: the first that is no finite decimal, or else the
// range of its numbers.
std::string WindowKeptReason(const std::array<solveur::study::Rational, 3>& reduced) {
  const std::string kept = "La fenêtre garde ses coefficients : ";
  for (std::size_t i = 0; i < reduced.size(); ++i) {
    if (solveur::study::ExactCoefficientText(reduced[i], ".")) continue;
    return kept + "abc"[i] + " = " + solveur::study::RationalText(reduced[i]) +
           " n'a pas d'écriture décimale finie, et elle ne lit que des nombres décimaux.";
  }
  return kept + "l'un d'eux est trop grand ou trop près de zéro pour qu'elle le lise.";
}

// The texts to type into the window for an exercise's reduced form: as a
// lesson writes the decimals ("0,25"), where they read back as the same
// values and the window answers them as it answers the study's own texts
// ("25e-2", safe under any mark), which the window takes otherwise.
std::array<std::string, 3> WindowTexts(const solveur::study::Study& study) {
  std::array<std::string, 3> plain;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const solveur::study::Rational& value = (*study.coefficients)[i];
    auto text = solveur::study::ExactDecimal(value, study.mark);
    if (!text) return study.texts;
    const auto read = solveur::study::ReadExactCoefficient(*text, study.mark);
    if (!read.accepted || read.tooLong || read.value != value) return study.texts;
    plain[i] = std::move(*text);
  }
  const solveur::study::WindowAnswer answer =
      solveur::study::AskWindow(plain[0], plain[1], plain[2], study.mark);
  if (answer.fields != study.window.fields || answer.error != study.window.error)
    return study.texts;
  return plain;
}

// The reader's sentence with its column, as solveur-cli writes it.
std::string ReadErrorSentence(const solveur::study::exercise::ReadError& error) {
  if (error.column == 0) return solveur::ErrorBoxText(error.message);
  return error.message + " (colonne " + std::to_string(error.column) + ").";
}

const std::uint32_t* OneText(const std::string& text) {
  gTable[0] = Address(text.data());
  gTable[1] = static_cast<std::uint32_t>(text.size());
  return gTable.data();
}

// The trinomial as a student types it, in `mark`: "2x² − 3x + 1".
std::string TrinomialText(const std::array<solveur::study::Rational, 3>& c, std::string_view mark) {
  static constexpr std::array<std::string_view, 3> kPowers = {"x²", "x", ""};
  std::string text;
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (c[i] == 0) continue;
    std::string number = solveur::study::CoefficientText(c[i], mark);
    const bool negative = number.front() == '-';
    if (negative) number.erase(0, 1);
    if (i < 2 && number == "1") number.clear();
    text += text.empty() ? (negative ? "−" : "") : (negative ? " − " : " + ");
    text += number + std::string(kPowers[i]);
  }
  return text.empty() ? "0" : text;
}

// The kinds named in "signe,inequation", each once in the sheet's order; none
// for an empty list, an empty name or a name that is no kind.
std::optional<std::vector<solveur::study::StatementKind>> KindsNamed(std::string_view list) {
  std::vector<solveur::study::StatementKind> kinds;
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t comma = std::min(list.find(',', at), list.size());
    const auto kind = solveur::study::StatementKindNamed(list.substr(at, comma - at));
    if (!kind) return std::nullopt;
    if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
    at = comma + 1;
  }
  std::sort(kinds.begin(), kinds.end());
  return kinds;
}

// The questions a student answers on `study`: each that has an answer.
std::vector<std::string_view> PracticeQuestions(const solveur::study::Study& study) {
  std::vector<std::string_view> questions = {"solutions"};
  if (study.degree != 2 || !study.quadratic) return questions;
  questions.insert(questions.end(), {"delta", "canonical"});
  if (study.quadratic->delta >= 0) questions.push_back("factored");
  questions.push_back("vertex");
  return questions;
}

}  // namespace

extern "C" {

// Room for `size` bytes of input; its address. Memory grows as needed: any
// text fits that the module's memory can hold.
[[clang::export_name("solveur_input")]] char* SolveurInput(std::uint32_t size) {
  gInput.resize(size);
  return gInput.data();
}

// Solves the input: Coeff_a, Coeff_b and Coeff_c, the decimal mark as the
// browser's language gives it, then the texts that Afficheur1 to Afficheur4
// show now, which the fields not written by this solve keep.
[[clang::export_name("solveur_solve")]] const std::uint32_t* SolveurSolve(
    std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t mark, std::uint32_t r1,
    std::uint32_t r2, std::uint32_t r3, std::uint32_t r4) {
  const std::string_view input = gInput;
  std::size_t at = 0;
  const auto next = [&](std::uint32_t size) {
    const std::string_view text = input.substr(at, size);
    at += size;
    return text;
  };
  const solveur::StringSlot coeffA{std::string(next(a))}, coeffB{std::string(next(b))},
      coeffC{std::string(next(c))};
  // The window's rule: one character is the mark, anything else gives ".".
  solveur::ReadDecimalMark(next(mark));
  std::array<solveur::StringSlot, 4> results{
      solveur::StringSlot{std::string(next(r1))}, solveur::StringSlot{std::string(next(r2))},
      solveur::StringSlot{std::string(next(r3))}, solveur::StringSlot{std::string(next(r4))}};
  const solveur::SolveOutcome outcome = solveur::TrySolveEquation(
      {coeffA, coeffB, coeffC, results[0], results[1], results[2], results[3]},
      solveur::DecimalMark());

  for (std::size_t i = 0; i < results.size(); ++i) gOutput[i] = results[i].View();
  gOutput[4] = solveur::KindName(outcome.error);
  gOutput[5] = outcome.Solved() ? std::string() : solveur::ErrorBoxText(outcome.message);
  for (std::size_t i = 0; i < gOutput.size(); ++i) {
    gTable[2 * i] = Address(gOutput[i].data());
    gTable[2 * i + 1] = static_cast<std::uint32_t>(gOutput[i].size());
  }
  gTable[12] = outcome.written;
  return gTable.data();
}

// What a box shows of the text in the input, `units` UTF-16 units long (the
// page's own string, lone surrogates and all): the address of the shown
// text's units and their count, valid until the next call.
[[clang::export_name("solveur_shown_text")]] const std::uint32_t* SolveurShownText(
    std::uint32_t units) {
  std::u16string text(std::min<std::size_t>(units, gInput.size() / 2), u'\0');
  std::memcpy(text.data(), gInput.data(), 2 * text.size());
  gShown = solveur::ShownText(text);
  gTable[0] = Address(gShown.data());
  gTable[1] = static_cast<std::uint32_t>(gShown.size());
  return gTable.data();
}

// The decimal mark that a solve reads from the `size` bytes of input, the
// browser's mark: the window's rule (one character, or "."), as UTF-8: its
// address and size.
[[clang::export_name("solveur_decimal_mark")]] const std::uint32_t* SolveurDecimalMark(
    std::uint32_t size) {
  solveur::ReadDecimalMark(std::string_view(gInput).substr(0, size));
  const std::string_view mark = solveur::DecimalMark();
  gTable[0] = Address(mark.data());
  gTable[1] = static_cast<std::uint32_t>(mark.size());
  return gTable.data();
}

// The label beside Afficheur<index + 1> as UTF-8 (the verdict's is empty):
// its address and size.
[[clang::export_name("solveur_result_label")]] const std::uint32_t* SolveurResultLabel(
    std::uint32_t index) {
  const std::string_view label =
      index < solveur::kResultLabels.size() ? solveur::kResultLabels[index] : "";
  gTable[0] = Address(label.data());
  gTable[1] = static_cast<std::uint32_t>(label.size());
  return gTable.data();
}

// Studies the input: Coeff_a, Coeff_b and Coeff_c, then the decimal mark as
// for solveur_solve. Gives the address and size of one JSON object: the
// study's, as solveur-cli --study --json writes it, with "mathml" (the page's
// section, XHTML), "svg" (the parabola, or "") and "latex" (the fragment that
// « Copier en LaTeX » copies) added; or the error object of a coefficient the
// window rejects.
[[clang::export_name("solveur_study")]] const std::uint32_t* SolveurStudy(std::uint32_t a,
                                                                          std::uint32_t b,
                                                                          std::uint32_t c,
                                                                          std::uint32_t mark) {
  const std::string_view input = gInput;
  const std::string_view textA = input.substr(0, a), textB = input.substr(a, b),
                         textC = input.substr(a + b, c);
  solveur::ReadDecimalMark(input.substr(a + b + c, mark));
  const solveur::study::StudyOutcome outcome =
      solveur::study::StudyTrinomial(textA, textB, textC, solveur::DecimalMark());
  if (!outcome.Studied()) {
    gStudy = solveur::study::ErrorJson(outcome.error, outcome.message);
  } else {
    solveur::study::JsonWriter json;
    PageStudyMembers(json.BeginObject(), outcome.study);
    gStudy = json.EndObject().Take();
  }
  gTable[0] = Address(gStudy.data());
  gTable[1] = static_cast<std::uint32_t>(gStudy.size());
  return gTable.data();
}

// Reads and studies the exercise in the input, `text` bytes of UTF-8, then
// the decimal mark as for solveur_solve. Gives the address and size of one
// JSON object: the study's, as solveur_study gives it (the "exercise" key
// among its members), with "coefficients", the three texts to type into the
// window, or "window_kept", the sentence that says why the window cannot be
// given them; or {"error": {"kind": "exercise", "message": the sentence with
// its column, "column": from 1, or null}}.
[[clang::export_name("solveur_exercise")]] const std::uint32_t* SolveurExercise(
    std::uint32_t text, std::uint32_t mark) {
  const std::string_view input = gInput;
  solveur::ReadDecimalMark(input.substr(text, mark));
  const auto studied = solveur::study::StudyExercise(input.substr(0, text), solveur::DecimalMark());
  solveur::study::JsonWriter json;
  if (const auto* error = std::get_if<solveur::study::exercise::ReadError>(&studied)) {
    json.BeginObject().Key("error").BeginObject().Key("kind").String("exercise");
    json.Key("message").String(ReadErrorSentence(*error)).Key("column");
    if (error->column == 0) {
      json.Null();
    } else {
      json.Integer(static_cast<long long>(error->column));
    }
    json.EndObject();
  } else {
    const auto& study = std::get<solveur::study::Study>(studied);
    PageStudyMembers(json.BeginObject(), study);
    if (study.windowAsked) {
      json.Key("coefficients").BeginArray();
      for (const std::string& coefficient : WindowTexts(study)) json.String(coefficient);
      json.EndArray();
    } else {
      json.Key("window_kept").String(WindowKeptReason(study.exercise->reduced));
    }
  }
  gStudy = json.EndObject().Take();
  gTable[0] = Address(gStudy.data());
  gTable[1] = static_cast<std::uint32_t>(gStudy.size());
  return gTable.data();
}

// The practice on an exercise: the input holds its text, then the decimal
// mark. Gives one JSON object: "exercise", the text as typed, and
// "function", « f(x) = … » of its reduced form, and "questions", the names of
// those it asks (solutions, delta, canonical, factored, vertex: the
// checker's); or the reader's error object.
[[clang::export_name("solveur_practice")]] const std::uint32_t* SolveurPractice(
    std::uint32_t text, std::uint32_t mark) {
  const std::string_view input = gInput;
  solveur::ReadDecimalMark(input.substr(text, mark));
  auto studied = solveur::study::StudyExercise(input.substr(0, text), solveur::DecimalMark());
  if (const auto* error = std::get_if<solveur::study::exercise::ReadError>(&studied)) {
    gStudy = solveur::study::ExerciseErrorJson(*error);
    return OneText(gStudy);
  }
  const auto& study = std::get<solveur::study::Study>(studied);
  solveur::study::JsonWriter json;
  json.BeginObject().Key("exercise").String(study.exercise ? study.exercise->text : "");
  if (study.exercise)
    json.Key("function")
        .String("f(x) = " + TrinomialText(study.exercise->reduced, solveur::DecimalMark()));
  json.Key("questions").BeginArray();
  for (const std::string_view question : PracticeQuestions(study)) json.String(question);
  json.EndArray();
  gStudy = json.EndObject().Take();
  return OneText(gStudy);
}

// A worksheet: the input holds the seed as decimal digits, the kinds of
// exercises as solveur-cli --kinds names them ("signe,inequation"), then the
// decimal mark; `count` exercises. Gives one JSON object: "seed",
// "statements" (each its "kind", its "text", the exercise as typed, which
// the practice opens on, its "statement", the sentence that states it, and
// its "key", the correction, both in XHTML) and "latex", the document
// solveur-cli --worksheet writes for the same count, seed and kinds; or an
// error object for a count, a seed or kinds out of range.
[[clang::export_name("solveur_worksheet")]] const std::uint32_t* SolveurWorksheet(
    std::uint32_t count, std::uint32_t seed, std::uint32_t kinds, std::uint32_t mark) {
  namespace study = solveur::study;
  const std::string_view input = gInput;
  const std::string_view seedText = input.substr(0, seed);
  const std::string_view kindsText = input.substr(seed, kinds);
  solveur::ReadDecimalMark(input.substr(seed + kinds, mark));
  std::uint64_t seedValue = 0;
  const auto [end, failure] =
      std::from_chars(seedText.data(), seedText.data() + seedText.size(), seedValue);
  if (seedText.empty() || failure != std::errc() || end != seedText.data() + seedText.size()) {
    gStudy = study::ErrorJson("seed", "La graine est un nombre entier de 0 à 18446744073709551615");
    return OneText(gStudy);
  }
  if (count < 1 || count > static_cast<std::uint32_t>(study::kMaxExercises)) {
    gStudy = study::ErrorJson("count", "Une feuille compte de 1 à " +
                                           std::to_string(study::kMaxExercises) + " exercices");
    return OneText(gStudy);
  }
  std::optional<std::vector<study::StatementKind>> chosen = KindsNamed(kindsText);
  if (!chosen) {
    gStudy = study::ErrorJson("kinds", "Choisissez au moins un type d'exercices");
    return OneText(gStudy);
  }
  const study::WorksheetRequest request{
      .count = static_cast<int>(count), .seed = seedValue, .kinds = std::move(*chosen)};
  const std::string_view markText = solveur::DecimalMark();
  const study::PrintSettings settings{markText};
  study::JsonWriter json;
  json.BeginObject().Key("seed").String(std::to_string(seedValue));
  json.Key("statements").BeginArray();
  for (const study::WorksheetExercise& e : study::WorksheetExercises(request, markText)) {
    json.BeginObject().Key("kind").String(study::StatementKindName(e.statement.kind));
    json.Key("text").String(e.statement.text);
    const study::outline::Document sentence{{study::outline::Paragraph{e.sentence}}};
    json.Key("statement").String(study::OutlineMathMl(sentence, settings));
    json.Key("key").String(study::OutlineMathMl(e.correction, settings));
    json.EndObject();
  }
  json.EndArray();
  json.Key("latex").String(study::WorksheetLatex(request, markText));
  gStudy = json.EndObject().Take();
  return OneText(gStudy);
}

// Checks an answer: the input holds the exercise, the question's name
// ("solutions", "delta", "canonical", "factored", "vertex"), the answer and
// the decimal mark. Gives one JSON object: "verdict" (the checker's name),
// "message" and, for an answer that cannot be read, "column"; or the error
// object of an exercise that does not read or has no such question. The
// expected answer stays here: the page shows it only with the study.
[[clang::export_name("solveur_check")]] const std::uint32_t* SolveurCheck(std::uint32_t exercise,
                                                                          std::uint32_t question,
                                                                          std::uint32_t answer,
                                                                          std::uint32_t mark) {
  const std::string_view input = gInput;
  const std::string_view exerciseText = input.substr(0, exercise);
  const std::string_view questionName = input.substr(exercise, question);
  const std::string_view answerText = input.substr(exercise + question, answer);
  solveur::ReadDecimalMark(input.substr(exercise + question + answer, mark));
  namespace check = solveur::study::check;
  const std::optional<check::Question> asked = check::QuestionNamed(questionName);
  if (!asked) {
    gStudy = solveur::study::ErrorJson("question",
                                       "Cette question n'est pas de celles que l'on vérifie");
    return OneText(gStudy);
  }
  const auto verdict = check::CheckAnswer(exerciseText, *asked, answerText, solveur::DecimalMark());
  if (const auto* error = std::get_if<solveur::study::exercise::ReadError>(&verdict)) {
    gStudy = solveur::study::ExerciseErrorJson(*error);
    return OneText(gStudy);
  }
  const check::Verdict& v = std::get<check::Verdict>(verdict);
  solveur::study::JsonWriter json;
  json.BeginObject().Key("verdict").String(check::VerdictName(v.kind));
  json.Key("message").String(v.message);
  if (v.kind == check::VerdictKind::kUnreadable)
    json.Key("column").Integer(static_cast<long long>(v.column));
  gStudy = json.EndObject().Take();
  return OneText(gStudy);
}

}  // extern "C"
