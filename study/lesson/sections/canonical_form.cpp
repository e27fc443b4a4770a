/*
 * Writes the lesson's sections on the form a(x − α)² + β and on the vertex it reveals. Both take α
 * and β from the quadratic study's vertexX and vertexY, so the form, the vertex and the extremum
 * agree. The quadratic part must be present, and the canonical form needs the coefficients too.
 */
#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"

namespace solveur::study::outline {

// Leaves out the parts that vanish: 2x² − 4x + 5 has α = 1 and β = 3 and gives 2(x − 1)² + 3,
// while α = 0 gives x² instead of (x − 0)².
Formula CanonicalFormula(const LessonWriter& lesson) {
  const QuadraticStudy& q = *lesson.study().quadratic;
  const Rational& a = (*lesson.study().coefficients)[0];
  std::vector<Formula> square = {
      q.vertexX.sign() == 0 ? Squared(Sym("x"))
                            : Squared(Brackets(XMinus(Real(q.vertexX), lesson.writing())))};
  Formula canonical = Row();
  Append(canonical, TimesCoefficient(a, std::move(square), lesson.mark()));
  // The sign of β becomes the operator and its absolute value the term, so −22 reads "− 22" and
  // not "+ −22". A zero β adds nothing.
  if (q.vertexY.sign() != 0) {
    canonical.children.push_back(Op(q.vertexY.sign() < 0 ? "−" : "+"));
    Append(canonical, lesson.Value(abs(q.vertexY)));
  }
  // A row with a single child is unwrapped, so the caller gets that formula itself.
  if (canonical.children.size() == 1) return Formula(canonical.children.front());
  return canonical;
}

void WriteCanonicalForm(LessonWriter& lesson) {
  const QuadraticStudy& q = *lesson.study().quadratic;
  const auto& [a, b, c] = *lesson.study().coefficients;
  lesson.WriteHeading(lesson.language().canonicalHeading);
  // Goes from letters to numbers to the result. For 2x² − 4x + 5, α = 4/4 = 1, then with Δ = −24,
  // β = 24/8 = 3. Each value is appended before its chain is moved into the block.
  Chain alpha = ChainOf(Sym("α"), MinusOver("b", TwoA()), Ratio(-b, 2 * a, lesson.mark()));
  lesson.AppendValue(alpha, q.vertexX);
  lesson.WriteBlock(std::move(alpha));
  Chain beta = ChainOf(Sym("β"), MinusOver("Δ", Product(Num(4), Sym("a"))),
                       Ratio(-q.delta, 4 * a, lesson.mark()));
  lesson.AppendValue(beta, q.vertexY);
  lesson.WriteBlock(std::move(beta));
  lesson.WriteBlock(
      ChainOf(Fx(),
              Row(Product(Sym("a"), Squared(Brackets(Row(Sym("x"), Op("−"), Sym("α"))))), Op("+"),
                  Sym("β")),
              CanonicalFormula(lesson)));
}

void WriteVertex(LessonWriter& lesson) {
  const Study& study = lesson.study();
  const Language& language = lesson.language();
  const QuadraticStudy& q = *study.quadratic;
  lesson.WriteHeading(language.vertexHeading);
  lesson.WriteSentence(
      language.vertex,
      {{"vertex", Apply("S", Row(lesson.Value(q.vertexX), Op(";"), lesson.Value(q.vertexY)))},
       {"axis", Equals(Sym("x"), lesson.Value(q.vertexX))}});
  // One flag picks the inequality, the direction and the kind of extremum, so they cannot
  // disagree. Not positive means a < 0 here, since a is nonzero in degree 2.
  const bool up = study.aPositive;
  lesson.WriteSentence(language.extremum,
                       {{"condition", Relates(Sym("a"), up ? ">" : "<", Num(0))},
                        {"direction", std::string(up ? language.upward : language.downward)},
                        {"extremum", std::string(up ? language.minimum : language.maximum)},
                        {"value", lesson.Value(q.vertexY)},
                        {"at", Equals(Sym("x"), lesson.Value(q.vertexX))}});
}

}  // namespace solveur::study::outline
