/*
 * Writes the variation table of a quadratic: three bounds, the vertex between the infinities, and
 * one direction for each gap.
 */
#include "study/lesson/sections/sections.h"

namespace solveur::study::outline {

void WriteVariations(LessonWriter& lesson) {
  const Study& study = lesson.study();
  const QuadraticStudy& q = *study.quadratic;
  lesson.WriteHeading(lesson.language().variationTableHeading);
  VariationTable table;
  table.name = Sym("f");
  table.bounds = {BoundFormula(Bound::MinusInfinity()), lesson.Value(q.vertexX),
                  BoundFormula(Bound::PlusInfinity())};
  // For a < 0 this is {true, false}: f rises to its maximum, then falls.
  table.increasing = {!study.aPositive, study.aPositive};
  table.values = {std::nullopt, lesson.Value(q.vertexY), std::nullopt};
  lesson.WriteBlock(std::move(table));
}

}  // namespace solveur::study::outline
