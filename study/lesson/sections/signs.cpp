/*
 * Turns a list of sign intervals into the parts of a lesson that depend on signs: the equation's
 * set, the sign table, the solved inequalities and the sentence on the trinomial's sign. The set,
 * the table and the inequalities all start from the same intervals, which keeps them in agreement.
 * The first three functions take the intervals as an argument and serve both degrees; the last one
 * is for the second degree.
 */
#include "study/lesson/sections/sections.h"
#include "study/lesson/solution_set_layout.h"
#include "study/lesson/steps.h"

namespace solveur::study::outline {

// The solutions are the points where the sign table has a zero, so nothing is solved again here.
void WriteEquationSet(LessonWriter& lesson, const std::vector<SignInterval>& signs) {
  lesson.WriteBlock(
      Paragraph{{Run{{},
                     EquationSetFormula(SolutionSetOf(signs, Comparison::kEqual),
                                        lesson.language().intervals, lesson.values())}}});
}

// Bounds and zeroAt run in parallel and hold one entry more than signs. Two roots give three
// signs, four bounds, and zeroAt false, true, true, false.
SignTable SignTableOf(const LessonWriter& lesson, Formula name,
                      const std::vector<SignInterval>& intervals) {
  SignTable table;
  table.name = std::move(name);
  // The list must not be empty. Only the first interval gives its lower bound; the others add just
  // their upper one, so each must start where the one before it ends.
  table.bounds.push_back(lesson.values().Of(intervals.front().from));
  table.zeroAt.push_back(false);
  for (const SignInterval& interval : intervals) {
    table.signs.push_back(interval.sign);
    table.bounds.push_back(lesson.values().Of(interval.to));
    // A finite bound is a root, where the expression is zero; an infinite end is not.
    table.zeroAt.push_back(interval.to.kind == Bound::Kind::kFinite);
  }
  return table;
}

void WriteInequalities(LessonWriter& lesson, const Formula& name,
                       const std::vector<SignInterval>& signs) {
  lesson.WriteHeading(lesson.language().inequalitiesHeading);
  for (const Comparison comparison : kInequalities) {
    // The layout is built afresh for each comparison, so its formulas can be moved into the
    // sentence.
    InequalityLayout layout = InequalityPieces(name, comparison, SolutionSetOf(signs, comparison),
                                               lesson.language().intervals, lesson.values());
    const Language& language = lesson.language();
    switch (layout.shape) {
      // These two shapes fill the same slots and differ only in their sentence.
      case InequalityLayout::Shape::kNone:
      case InequalityLayout::Shape::kEveryReal:
        lesson.WriteSentence(
            layout.shape == InequalityLayout::Shape::kNone ? language.inequalityNoSolution
                                                           : language.inequalityEveryReal,
            {{"inequality", std::move(layout.inequality)}, {"set", std::move(layout.set)}});
        break;
      case InequalityLayout::Shape::kCondition:
        lesson.WriteSentence(language.inequalityCondition,
                             {{"inequality", std::move(layout.inequality)},
                              {"iff", Op("⇔")},
                              {"condition", std::move(layout.condition)},
                              {"set", std::move(layout.set)}});
        break;
      case InequalityLayout::Shape::kIntervals:
        lesson.WriteSentence(language.inequalitySolutions,
                             {{"inequality", std::move(layout.inequality)},
                              {"iff", Op("⇔")},
                              {"solutions", Spaced(std::move(layout.solutions))}});
        break;
    }
  }
}

// Requires the quadratic study. The sign of a fixes the wording throughout, since the trinomial
// takes that sign everywhere except between two real roots and at a root.
void WriteTrinomialSigns(LessonWriter& lesson) {
  const Study& study = lesson.study();
  const Language& language = lesson.language();
  const QuadraticStudy& q = *study.quadratic;
  const bool up = study.aPositive;
  lesson.WriteHeading(language.signTableHeading);
  SignTable table = SignTableOf(lesson, Fx(), q.signs);
  // Names are added only for irrational roots. The four entries match the table's four bounds, the
  // two infinite ends having none.
  if (q.rootsKind == RootsKind::kTwoReal && !q.realRoots[0].IsRational()) {
    // x₁ = (−b − √Δ)/(2a), the smaller root when a > 0.
    table.names = {std::nullopt, Sub("x", up ? "1" : "2"), Sub("x", up ? "2" : "1"), std::nullopt};
  }
  lesson.WriteBlock(std::move(table));
  // With two roots the sentence gives the sign outside them. A double root allows equality, hence
  // ≥ or ≤ with the point where it occurs; with no real root the inequality is strict.
  switch (q.rootsKind) {
    case RootsKind::kTwoReal:
      lesson.WriteSentence(
          language.signOutsideRoots,
          {{"f", Fx()}, {"sign", std::string(up ? language.positive : language.negative)}});
      break;
    case RootsKind::kDouble:
      lesson.WriteSentence(language.signDoubleRoot,
                           {{"inequality", Relates(Fx(), up ? "≥" : "≤", Num(0))},
                            {"root", Equals(Sym("x"), lesson.Value(q.realRoots[0]))}});
      break;
    case RootsKind::kComplexPair:
      lesson.WriteSentence(language.signNoRoot,
                           {{"inequality", Relates(Fx(), up ? ">" : "<", Num(0))}});
      break;
  }
}

}  // namespace solveur::study::outline
