#include "study/lesson/study_outline.h"

#include <iterator>
#include <utility>

#include "study/lesson/lesson_writer.h"
#include "study/lesson/sections/sections.h"

namespace solveur::study::outline {
namespace {

// The lesson's order for a second-degree trinomial. A section is added here,
// where the lesson writes it.
void WriteSecondDegree(LessonWriter& lesson, Reading reading) {
  const QuadraticStudy& q = *lesson.study().quadratic;
  WriteDiscriminant(lesson);
  WriteSolutions(lesson);
  WriteEquationSet(lesson, q.signs);
  if (q.rootsKind == RootsKind::kComplexPair) {
    if (reading == Reading::kComplete) WriteComplexSolutions(lesson);
  } else {
    WriteRootsSumAndProduct(lesson);
  }
  WriteCanonicalForm(lesson);
  WriteVertex(lesson);
  WriteFactoredForm(lesson);
  WriteTrinomialSigns(lesson);
  WriteInequalities(lesson, Fx(), q.signs);
  WriteVariations(lesson);
}

void MoveInto(std::vector<Block>& blocks, std::vector<Block> more) {
  blocks.insert(blocks.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
}

}  // namespace

Document StudyOutline(const Study& study, const Language& language, Reading reading) {
  Document document;
  // An exercise's own sections first, its conclusion last.
  LessonWriter exercise(study, language);
  if (study.exercise) WriteExercise(exercise);
  document.blocks = exercise.TakeBlocks();
  LessonWriter statement(study, language);
  if (!study.coefficients) {
    WriteTooLong(statement);
    MoveInto(document.blocks, statement.TakeBlocks());
    return document;
  }
  WriteStatement(statement);
  LessonWriter sections(study, language);
  if (study.quadratic) {
    WriteSecondDegree(sections, reading);
  } else {
    WriteFirstDegree(sections);
  }
  // Said once, between the statement and the sections, where some value of
  // theirs is rounded.
  MoveInto(document.blocks, statement.TakeBlocks());
  if (sections.Rounded()) {
    statement.WriteSentence(
        sections.RoundedToSignificantDigits() ? language.roundingNoteSmall : language.roundingNote,
        {{"approx", Op("≈")}});
    MoveInto(document.blocks, statement.TakeBlocks());
  }
  MoveInto(document.blocks, sections.TakeBlocks());
  if (study.exercise) {
    WriteExerciseConclusion(exercise);
    MoveInto(document.blocks, exercise.TakeBlocks());
  }
  return document;
}

}  // namespace solveur::study::outline
