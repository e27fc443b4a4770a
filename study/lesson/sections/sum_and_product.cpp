#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"

namespace solveur::study::outline {

void WriteRootsSumAndProduct(LessonWriter& lesson) {
  lesson.WriteHeading(lesson.language().sumAndProductHeading);
  if (lesson.study().quadratic->rootsKind == RootsKind::kDouble) {
    WriteSumAndProduct(lesson, "x", "0", "0");
  } else {
    WriteSumAndProduct(lesson, "x", "1", "2");
  }
}

void WriteSumAndProduct(LessonWriter& lesson, std::string_view name, std::string_view first,
                        std::string_view second) {
  const QuadraticStudy& q = *lesson.study().quadratic;
  const auto& [a, b, c] = *lesson.study().coefficients;
  Chain sum = ChainOf(Row(Sub(name, first), Op("+"), Sub(name, second)), MinusOver("b", Sym("a")));
  if (a != 1) Continue(sum, Relation::kEquals, Ratio(-b, a, lesson.mark()));
  lesson.AppendValue(sum, q.sum);
  lesson.WriteBlock(std::move(sum));
  Chain product =
      ChainOf(Row(Sub(name, first), Op("×"), Sub(name, second)), Over(Sym("c"), Sym("a")));
  if (a != 1) Continue(product, Relation::kEquals, Ratio(c, a, lesson.mark()));
  lesson.AppendValue(product, q.product);
  lesson.WriteBlock(std::move(product));
}

}  // namespace solveur::study::outline
