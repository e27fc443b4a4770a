/*
 * Writes the whole lesson for a study in which a = 0. One function branches on whether bx + c = 0
 * has one solution, every real or none, and in each case ends with the equation's set and the
 * inequalities, both read from the linear study's signs.
 */
#include <string>

#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"

namespace solveur::study::outline {

// Needs both the coefficients and the linear study, which it dereferences without a test.
void WriteFirstDegree(LessonWriter& lesson) {
  const Study& study = lesson.study();
  const Language& language = lesson.language();
  const std::string_view mark = lesson.mark();
  const auto& [a, b, c] = *study.coefficients;
  const LinearStudy& l = *study.linear;
  const Formula binomial = TrinomialFormula(0, b, c, mark);
  switch (l.solutions) {
    case LinearStudy::Solutions::kOne: {
      lesson.WriteSentence(language.firstDegree, {{"a", Equals(Sym("a"), Num(0))},
                                                  {"equation", Equals(binomial, Num(0))}});
      lesson.WriteHeading(language.solutionHeading);
      // Builds x = −c/b in letters, then with the numbers, then as the value: for −2x + 6 = 0 it
      // ends on 3.
      Chain chain = ChainOf(Sym("x"), MinusOver("c", Sym("b")), Ratio(-c, b, mark));
      lesson.AppendValue(chain, l.root);
      lesson.WriteBlock(std::move(chain));
      WriteEquationSet(lesson, l.signs);
      lesson.WriteHeading(language.signTableHeading);
      lesson.WriteBlock(SignTableOf(lesson, binomial, l.signs));
      // The sign of b tells on which side of the root the binomial is negative. With −2x + 6 it is
      // false, so the sentence gives > 0 for x < 3 and < 0 for x > 3.
      const bool up = b.sign() > 0;
      const Formula root = lesson.Value(l.root);
      lesson.WriteSentence(language.firstDegreeSigns,
                           {{"below", Relates(binomial, up ? "<" : ">", Num(0))},
                            {"left", Relates(Sym("x"), "<", root)},
                            {"above", Relates(binomial, up ? ">" : "<", Num(0))},
                            {"right", Relates(Sym("x"), ">", root)}});
      WriteInequalities(lesson, binomial, l.signs);
      break;
    }
    case LinearStudy::Solutions::kAll:
      lesson.WriteSentence(language.everyReal, {{"a", Equals(Sym("a"), Num(0))},
                                                {"b", Equals(Sym("b"), Num(0))},
                                                {"reduced", Equals(Num(0), Num(0))}});
      WriteEquationSet(lesson, l.signs);
      // With b and c both zero the expression is 0 itself, so the inequalities compare 0 with 0.
      WriteInequalities(lesson, Num(0), l.signs);
      break;
    case LinearStudy::Solutions::kNone:
      lesson.WriteSentence(language.noSolution,
                           {{"a", Equals(Sym("a"), Num(0))},
                            {"b", Equals(Sym("b"), Num(0))},
                            {"reduced", Equals(CoefficientFormula(c, mark), Num(0))}});
      // No x remains: c is a nonzero constant, so the set has no solution and each inequality
      // below is decided by the sign of c alone.
      WriteEquationSet(lesson, l.signs);
      WriteInequalities(lesson, CoefficientFormula(c, mark), l.signs);
      break;
  }
}

}  // namespace solveur::study::outline
