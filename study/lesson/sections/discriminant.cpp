/*
 * Writes two blocks of a second-degree lesson: the calculation of Δ from the coefficients, then
 * that of its square root. Each function builds a chain of equal formulas, lets AppendValue end it
 * with the studied value, and hands it to the lesson. Both read the quadratic study without
 * testing that it is there, so callers must have one.
 */
#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"
#include "study/numbers/decimal.h"

namespace solveur::study::outline {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

void WriteDiscriminant(LessonWriter& lesson) {
  const QuadraticStudy& q = *lesson.study().quadratic;
  const auto& [a, b, c] = *lesson.study().coefficients;
  const std::string_view mark = lesson.mark();
  lesson.WriteHeading(lesson.language().discriminantHeading);
  Formula substituted = Row(Squared(Base(b, mark)), Op("−"), Num(4), Op("×"), Factor(a, mark),
                            Op("×"), Factor(c, mark));
  Chain chain =
      ChainOf(Sym("Δ"), Row(Squared(Sym("b")), Op("−"), Product(Num(4), Sym("a"), Sym("c"))),
              std::move(substituted));
  // With b or c zero, one of the two terms vanishes and this step would only repeat the result.
  // For a = 1, b = 3, c = −2 the product is −8, so the chain shows 9 + 8 before 17.
  if (b.sign() != 0 && c.sign() != 0) {
    const Rational product = 4 * a * c;
    Continue(chain, Relation::kEquals,
             Row(CoefficientFormula(b * b, mark), Op(product.sign() > 0 ? "−" : "+"),
                 CoefficientFormula(abs(product), mark)));
  }
  lesson.AppendValue(chain, q.delta);
  lesson.WriteBlock(std::move(chain));
}

void WriteRootOfDelta(LessonWriter& lesson) {
  const QuadraticStudy& q = *lesson.study().quadratic;
  const Rational magnitude = abs(q.delta);
  // √Δ = √88 = 2√22 ≈ 9,381: the root's exact form only where it differs;
  // for decimal data an exact root at once, √Δ = 0,7.
  Chain chain = ChainOf(Root(q.delta.sign() > 0 ? Sym("Δ") : Negated(Sym("Δ"))));
  // Only this formula's kind is used, to tell whether the value will be written as a decimal;
  // AppendValue writes the value itself.
  const Formula root = lesson.Value(q.rootOfDelta);
  if (!(lesson.writing().decimals && q.rootOfDelta.IsRational() &&
        root.kind == Formula::Kind::kDecimal))
    Continue(chain, Relation::kEquals, Root(lesson.Value(magnitude)));
  lesson.AppendValue(chain, q.rootOfDelta);
  lesson.WriteBlock(std::move(chain));
}

}  // namespace solveur::study::outline
