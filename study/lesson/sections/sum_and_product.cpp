/*
 * Writes the sum and product of the roots, each as a chain from the names to −b/a or c/a and then
 * to the value. The names are parameters, so the same working serves real, double and complex
 * roots.
 */
#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"

namespace solveur::study::outline {

void WriteRootsSumAndProduct(LessonWriter& lesson) {
  lesson.WriteHeading(lesson.language().sumAndProductHeading);
  // The double root's sum and product are 2x₀ and x₀², not x₀ + x₀.
  if (lesson.study().quadratic->rootsKind == RootsKind::kDouble) {
    WriteSumAndProduct(lesson, Product(Num(2), Sub("x", "0")), Squared(Sub("x", "0")));
  } else {
    WriteSumAndProduct(lesson, Row(Sub("x", "1"), Op("+"), Sub("x", "2")),
                       Row(Sub("x", "1"), Op("×"), Sub("x", "2")));
  }
}

void WriteSumAndProduct(LessonWriter& lesson, Formula sumName, Formula productName) {
  const QuadraticStudy& q = *lesson.study().quadratic;
  const auto& [a, b, c] = *lesson.study().coefficients;
  Chain sum = ChainOf(std::move(sumName), MinusOver("b", Sym("a")));
  // Over a = 1 the ratio would only repeat the value. With a = 2, b = −6 and c = 4, the sum goes
  // through 6/2 to 3 and the product through 4/2 to 2.
  if (a != 1) Continue(sum, Relation::kEquals, Ratio(-b, a, lesson.mark()));
  lesson.AppendValue(sum, q.sum);
  lesson.WriteBlock(std::move(sum));
  Chain product = ChainOf(std::move(productName), Over(Sym("c"), Sym("a")));
  if (a != 1) Continue(product, Relation::kEquals, Ratio(c, a, lesson.mark()));
  lesson.AppendValue(product, q.product);
  lesson.WriteBlock(std::move(product));
}

}  // namespace solveur::study::outline
