#include "study/study.h"

#include <utility>

#include "solver/number_text.h"
#include "study/numbers/exact_coefficient.h"
#include "study/window_check.h"

namespace solveur::study {

StudyOutcome StudyTrinomial(std::string_view a, std::string_view b, std::string_view c,
                            std::string_view mark) {
  StudyOutcome outcome;
  const std::array<std::string_view, 3> texts = {a, b, c};
  // What the window rejects is rejected here, with the window's own error.
  for (std::string_view text : texts) {
    const Result<double> parsed = ParseCoefficient(text, mark);
    if (parsed.Failed()) {
      outcome.error = parsed.error;
      outcome.message = ErrorMessage(parsed.error, text);
      return outcome;
    }
  }

  Study& study = outcome.study;
  study.mark = mark;
  std::array<ExactCoefficient, 3> exact;
  for (std::size_t i = 0; i < 3; ++i) {
    study.texts[i] = texts[i];
    exact[i] = ReadExactCoefficient(texts[i], mark);
    if (exact[i].tooLong) study.tooLong.values.push_back(std::string(1, "abc"[i]));
  }
  study.degree = !exact[0].zero ? 2 : !exact[1].zero ? 1 : 0;
  study.aPositive = !exact[0].negative;
  study.window = AskWindow(a, b, c, mark);

  if (study.tooLong.Any()) {
    TooLong& partial = study.tooLong;
    for (std::size_t i = 0; i < 3; ++i)
      if (!exact[i].tooLong) partial.known[i] = exact[i].value;
    if (study.degree == 2 && partial.known[0] && partial.known[1]) {
      partial.sum = -*partial.known[1] / *partial.known[0];
      partial.axis = *partial.sum / 2;
    }
  } else {
    study.coefficients = {exact[0].value, exact[1].value, exact[2].value};
    const auto& [ea, eb, ec] = *study.coefficients;
    if (study.degree == 2) {
      study.quadratic = StudyQuadratic(ea, eb, ec);
    } else {
      study.linear = StudyLinear(eb, ec);
    }
  }
  if (study.coefficients) {
    study.exactAnswer = ExactAnswer(*study.coefficients, study.quadratic, mark);
    study.windowAgrees = WindowAgrees(study.window, *study.exactAnswer);
  }
  return outcome;
}

}  // namespace solveur::study
