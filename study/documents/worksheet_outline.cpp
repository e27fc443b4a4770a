// The sheet's exercises as outlines: each statement's sentence written from
// what the reader read back, and its correction from the lesson's sections
// for what it asks.
#include <utility>
#include <variant>

#include "study/documents/worksheet.h"
#include "study/exercise/exercise.h"
#include "study/exercise/method.h"
#include "study/lesson/exercise_formula.h"
#include "study/lesson/formula.h"
#include "study/lesson/language.h"
#include "study/lesson/lesson_writer.h"
#include "study/lesson/sections/sections.h"
#include "study/lesson/sentence.h"
#include "study/lesson/steps.h"
#include "study/lesson/study_outline.h"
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

}  // namespace

std::vector<WorksheetExercise> WorksheetExercises(const WorksheetRequest& request,
                                                  std::string_view mark) {
  const outline::Language& language = outline::French();
  std::vector<WorksheetExercise> sheet;
  for (Statement& statement : PickStatements(request.count, request.seed, request.kinds)) {
    auto read = exercise::ReadExercise(statement.text, ".");
    // Never, as the sheet keeps only the texts read back; an exercise that
    // were not read would be left out rather than stated.
    auto* typed = std::get_if<exercise::Exercise>(&read);
    if (typed == nullptr) continue;
    // Studied as StudyExercise studies it, in the run's mark.
    Study study = StudyCoefficients(typed->reduced, mark);
    study.exercise = std::move(*typed);
    const StatementKind kind = statement.kind;
    WorksheetExercise exercise;
    exercise.sentence = StatementRuns(kind, *study.exercise, language, mark);
    exercise.statement = std::move(statement);
    if (kind == StatementKind::kFullStudy) {
      // The study of the trinomial itself, its picture too.
      study.exercise.reset();
      exercise.frame = FrameOf(study);
    }
    exercise.correction = Correction(kind, study);
    sheet.push_back(std::move(exercise));
  }
  return sheet;
}

}  // namespace solveur::study
