/*
 * Opens the lesson by stating what is studied, then the values of a, b and c, and adds a remark
 * when the window's answer differs from the lesson's.
 */
#include <string>
#include <utility>

#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"
#include "study/lesson/window_remark.h"

namespace solveur::study::outline {

void WriteStatement(LessonWriter& lesson) {
  const Study& study = lesson.study();
  const Language& language = lesson.language();
  const std::string_view mark = lesson.mark();
  const auto& [a, b, c] = *study.coefficients;
  // Built once, then moved into whichever sentence is written; the branches exclude each other, so
  // it is used a single time.
  Formula trinomial = TrinomialFormula(a, b, c, mark);
  if (study.degree == 2) {
    lesson.WriteSentence(
        language.studyOfTrinomial,
        {{"trinomial", Equals(Fx(), std::move(trinomial))}, {"equation", Equals(Fx(), Num(0))}});
  } else {
    lesson.WriteSentence(language.studyOfEquation,
                         {{"equation", Equals(std::move(trinomial), Num(0))}});
  }
  // Each coefficient gets its own slot, zero ones included.
  lesson.WriteSentence(language.coefficients,
                       {{"a", Equals(Sym("a"), CoefficientFormula(a, mark))},
                        {"b", Equals(Sym("b"), CoefficientFormula(b, mark))},
                        {"c", Equals(Sym("c"), CoefficientFormula(c, mark))}});
  // An empty string means there is nothing to point out, and no remark block is written.
  if (std::string differs = WindowDiffers(study, language); !differs.empty())
    lesson.WriteBlock(WindowRemark{std::move(differs)});
}

}  // namespace solveur::study::outline
