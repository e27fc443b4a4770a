/*
 * Writes the shortened lesson given when some coefficients have too many digits to be written out.
 * It states the equation in letters, names the coefficients concerned and gives the values of the
 * others. What follows depends on study.degree, which must be known even though not every value
 * can be shown. A remark on what the window shows closes the lesson in every case.
 */
#include <cstddef>
#include <string>

#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"
#include "study/lesson/window_remark.h"
#include "study/numbers/exact_coefficient.h"

namespace solveur::study::outline {

void WriteTooLong(LessonWriter& lesson) {
  const Study& study = lesson.study();
  const Language& language = lesson.language();
  const TooLong& tooLong = study.tooLong;
  lesson.WriteSentence(
      language.studyOfEquation,
      {{"equation", Row(Product(Sym("a"), Squared(Sym("x"))), Op("+"), Product(Sym("b"), Sym("x")),
                        Op("+"), Sym("c"), Op("="), Num(0))}});
  std::vector<Formula> names;
  for (const std::string& name : tooLong.values) names.push_back(Sym(name));
  // The wording is singular or plural according to how many coefficients are too long, not how
  // many exist.
  lesson.WriteSentence(
      tooLong.values.size() == 1 ? language.tooLongOne : language.tooLongMany,
      {{"names", Listed(std::move(names), language.listSeparator, language.lastListSeparator)},
       {"digits", std::to_string(kMaxCoefficientDigits)}});
  std::vector<Slot> known;
  for (std::size_t i = 0; i < 3; ++i) {
    // The view points into a string literal, so it stays valid inside the Slot, which keeps only a
    // view of its name.
    const std::string_view name = std::string_view("abc").substr(i, 1);
    // Every letter fills its slot, with its value when known or with the language's phrase
    // otherwise; an unfilled placeholder would show up in the sentence as written.
    if (tooLong.known[i]) {
      known.emplace_back(name,
                         Equals(Sym(name), CoefficientFormula(*tooLong.known[i], study.mark)));
    } else {
      known.emplace_back(name, Filled(language.tooLongCoefficient, {{"name", Sym(name)}}));
    }
  }
  lesson.WriteSentence(language.coefficients, std::move(known));
  if (study.degree == 2) {
    const bool up = study.aPositive;
    lesson.WriteSentence(language.tooLongSecondDegree,
                         {{"condition", Relates(Sym("a"), "≠", Num(0))},
                          {"direction", std::string(up ? language.upward : language.downward)},
                          {"extremum", std::string(up ? language.minimum : language.maximum)}});
    // `sum` is read under this test too, so it must be set whenever `axis` is. Without them the
    // sentence on the direction and the extremum stands alone.
    if (tooLong.axis) {
      Chain sum = ChainOf(Row(Sub("x", "1"), Op("+"), Sub("x", "2")), MinusOver("b", Sym("a")));
      lesson.AppendValue(sum, *tooLong.sum);
      lesson.WriteBlock(std::move(sum));
      Chain axis = ChainOf(Sym("x"), MinusOver("b", TwoA()));
      lesson.AppendValue(axis, *tooLong.axis);
      // The axis is a short chain folded into the sentence, while the sum above has a block of its
      // own.
      lesson.WriteSentence(language.tooLongAxis, {{"axis", Inline(axis)}});
    }
  } else if (study.degree == 1) {
    lesson.WriteSentence(
        language.tooLongFirstDegree,
        {{"a", Equals(Sym("a"), Num(0))}, {"root", Equals(Sym("x"), MinusOver("c", Sym("b")))}});
  } else {
    lesson.WriteSentence(language.tooLongNoSolution, {{"a", Equals(Sym("a"), Num(0))},
                                                      {"b", Equals(Sym("b"), Num(0))},
                                                      {"c", Relates(Sym("c"), "≠", Num(0))}});
  }
  lesson.WriteBlock(WindowRemark{
      FilledText(language.tooLongWindow,
                 {{"shows", WindowSays(study.window, language.windowShows, language)}})});
}

}  // namespace solveur::study::outline
