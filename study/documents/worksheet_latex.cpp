// The sheet as a LaTeX document: its statements written from what the reader
// read back, and its key from the lesson's sections for what each asks.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "study/documents/latex_document.h"
#include "study/documents/worksheet.h"
#include "study/exercise/exercise.h"
#include "study/exercise/method.h"
#include "study/lesson/exercise_formula.h"
#include "study/lesson/formula.h"
#include "study/lesson/lesson_writer.h"
#include "study/lesson/outline.h"
#include "study/lesson/sections/sections.h"
#include "study/lesson/sentence.h"
#include "study/lesson/steps.h"
#include "study/lesson/study_outline.h"
#include "study/picture/parabola_frame.h"
#include "study/print/latex_printer.h"
#include "study/print/settings.h"
#include "study/study.h"

namespace solveur::study {
namespace {

using outline::LessonWriter;

// The statement's sentence from the language's table, its formulas as the
// reader read the exercise: « (2x − 1)² = 9 », or f(x) = x² − 5x + 6.
std::vector<outline::Run> StatementRuns(StatementKind kind, const exercise::Exercise& e,
                                        const outline::Language& language, std::string_view mark) {
  using outline::Slot;
  outline::Formula left = outline::ExpressionFormula(e.left, mark);
  const auto typed = [&] {
    return outline::Compared(left, e.relation, outline::ExpressionFormula(*e.right, mark));
  };
  const Slot reals{"reals", outline::NumberSet("ℝ")};
  const Slot trinomial{"trinomial", outline::Equals(outline::Fx(), left)};
  const Slot x{"x", outline::Sym("x")};
  switch (kind) {
    case StatementKind::kWithoutDiscriminant:
      return outline::Filled(language.withoutDiscriminantExercise, {reals, {"equation", typed()}});
    case StatementKind::kEquation:
      return outline::Filled(language.solveEquation, {reals, {"statement", typed()}});
    case StatementKind::kInequality:
      return outline::Filled(language.solveInequation, {reals, {"statement", typed()}});
    case StatementKind::kCanonicalForm:
      return outline::Filled(language.canonicalFormExercise,
                             {trinomial, {"f", outline::Sym("f")}, x});
    case StatementKind::kFactorisation:
      return outline::Filled(language.factorisationExercise, {trinomial});
    case StatementKind::kSign:
      return outline::Filled(language.signExercise, {trinomial, x});
    case StatementKind::kFullStudy:
      return outline::Filled(
          language.secondDegreeExercise,
          {trinomial, reals, {"equation", outline::Equals(outline::Fx(), outline::Num(0))}});
  }
  return {};
}

// The sections that answer what a statement of `kind` asks, in the lesson's
// order; Δ only where no direct method applies, or where the form needs it.
outline::Document Correction(StatementKind kind, const Study& study) {
  const outline::Language& language = outline::French();
  LessonWriter lesson(study, language);
  switch (kind) {
    case StatementKind::kWithoutDiscriminant:
    case StatementKind::kEquation:
    case StatementKind::kInequality:
      outline::WriteExercise(lesson);
      if (exercise::ChooseMethod(*study.exercise).method == exercise::Method::kDiscriminant) {
        outline::WriteDiscriminant(lesson);
        outline::WriteSolutions(lesson);
        if (kind == StatementKind::kInequality) outline::WriteTrinomialSigns(lesson);
        outline::WriteExerciseConclusion(lesson);
      }
      break;
    case StatementKind::kCanonicalForm:
      outline::WriteDiscriminant(lesson);
      outline::WriteCanonicalForm(lesson);
      outline::WriteVertex(lesson);
      break;
    case StatementKind::kFactorisation:
      outline::WriteDiscriminant(lesson);
      outline::WriteSolutions(lesson);
      outline::WriteFactoredForm(lesson);
      break;
    case StatementKind::kSign:
      outline::WriteDiscriminant(lesson);
      outline::WriteSolutions(lesson);
      outline::WriteTrinomialSigns(lesson);
      break;
    case StatementKind::kFullStudy:
      return outline::StudyOutline(study, language, outline::Reading::kPremiere);
  }
  // Said once, after the correction: its first paragraph is its title.
  if (lesson.Rounded())
    lesson.WriteSentence(
        lesson.RoundedToSignificantDigits() ? language.roundingNoteSmall : language.roundingNote,
        {{"approx", outline::Op("≈")}});
  return outline::Document{lesson.TakeBlocks()};
}

// The key's headings smaller and its sections' run in, so that twelve
// corrections hold in five pages rather than seven.
constexpr std::string_view kKeyHeadings =
    "\\makeatletter\n"
    "\\renewcommand\\section{\\@startsection{section}{1}{\\z@}{-2ex plus -.5ex}{1ex}"
    "{\\normalfont\\large\\bfseries}}\n"
    "\\renewcommand\\subsection{\\@startsection{subsection}{2}{\\z@}{-1ex}{.5ex}"
    "{\\normalfont\\normalsize\\bfseries}}\n"
    "\\renewcommand\\subsubsection{\\@startsection{subsubsection}{3}{\\z@}{-1ex}{-0.8em}"
    "{\\normalfont\\normalsize\\bfseries}}\n"
    "\\makeatother\n";

// The command line that writes this document again.
std::string WorksheetCommand(const WorksheetRequest& request) {
  std::string command = "solveur-cli --worksheet " + std::to_string(request.count) + " --seed " +
                        std::to_string(request.seed);
  std::string kinds;
  std::size_t named = 0;
  for (const StatementKind kind : kStatementKinds)
    if (std::ranges::find(request.kinds, kind) != request.kinds.end()) {
      kinds += (kinds.empty() ? "" : ",") + std::string(StatementKindName(kind));
      ++named;
    }
  if (named < kStatementKinds.size()) command += " --kinds " + kinds;
  if (request.part == WorksheetPart::kStatements) command += " --statements";
  if (request.part == WorksheetPart::kKey) command += " --key";
  return command;
}

}  // namespace

std::string WorksheetLatex(const WorksheetRequest& request, std::string_view mark) {
  const PrintSettings sheetSettings{mark};
  const outline::Language& language = *sheetSettings.language;
  const auto sentence = [&](std::string_view pattern, std::initializer_list<outline::Slot> slots) {
    return SentenceLatex(outline::Filled(pattern, slots), sheetSettings);
  };
  const std::vector<Statement> sheet = PickStatements(request.count, request.seed, request.kinds);
  std::string statements, key;
  int number = 0;
  for (const Statement& statement : sheet) {
    auto read = exercise::ReadExercise(statement.text, ".");
    // Never, as the sheet keeps only the texts read back; an exercise that
    // were not read would be left out rather than stated.
    auto* typed = std::get_if<exercise::Exercise>(&read);
    if (typed == nullptr) continue;
    // Studied as StudyExercise studies it, in the run's mark.
    Study study = StudyCoefficients(typed->reduced, mark);
    study.exercise = std::move(*typed);
    const std::string n = std::to_string(++number);
    // A heading never alone at the foot of a page: with room for its first
    // lines, or on the next page.
    statements += "\\needspace{4\\baselineskip}\n\\paragraph{" +
                  sentence(language.exerciseHeading, {{"number", n}}) + "}\n" +
                  SentenceLatex(StatementRuns(statement.kind, *study.exercise, language, mark),
                                sheetSettings) +
                  "\n\n";
    key += "\\needspace{8\\baselineskip}\n\\section*{" +
           sentence(language.correctionHeading, {{"number", n}}) + "}\n";
    if (statement.kind == StatementKind::kFullStudy) {
      // The study of the trinomial itself, its picture too.
      study.exercise.reset();
      const std::optional<ParabolaFrame> frame = FrameOf(study);
      key += StudyLatexBody(Correction(statement.kind, study), frame, SettingsFor(study));
    } else {
      key += StudyLatexBody(Correction(statement.kind, study), std::nullopt, SettingsFor(study));
    }
  }
  const auto title = [&](std::string_view text) {
    return "\\begin{center}{\\Large\\bfseries " + sentence(text, {}) + "}\\\\[0.5ex]{\\small " +
           sentence(language.sheetNumber, {{"number", std::to_string(request.seed)}}) +
           "}\\end{center}\n";
  };
  // Room for the student's name, class and the date, above the title.
  const std::string head =
      "\\noindent " + sentence(language.studentName, {}) + " \\makebox[6cm]{\\dotfill}\\hfill " +
      sentence(language.studentClass, {}) + " \\makebox[2.5cm]{\\dotfill}\\hfill " +
      sentence(language.sheetDate, {}) + " \\makebox[3cm]{\\dotfill}\n";
  std::string out = "% Écrit par " + WorksheetCommand(request) + "\n" + LatexPreamble(language);
  if (request.part != WorksheetPart::kKey)
    out += head + title(language.worksheetTitle) + statements;
  if (request.part == WorksheetPart::kBoth) out += "\\newpage\n";
  if (request.part != WorksheetPart::kStatements)
    out += std::string(kKeyHeadings) + title(language.correctionsTitle) + key;
  return out + std::string(LatexEnd());
}

std::string WorksheetLatex(int count, std::uint64_t seed, std::string_view mark) {
  return WorksheetLatex(WorksheetRequest{.count = count, .seed = seed}, mark);
}

}  // namespace solveur::study
