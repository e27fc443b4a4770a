/*
 * Builds the exact study of a trinomial from typed coefficients, exact fractions or an exercise's
 * text. The entries stack: an exercise is read and its reduced form passed on as fractions, which
 * are written as decimals where possible and studied as if typed. Otherwise the study is made from
 * the fractions alone, without the window. Either way degree 2 gets a quadratic study, and degrees
 * 1 and 0 a linear one.
 */
#include "study/study.h"

#include <algorithm>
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
    // The first rejected text, in the order a, b, c, ends the work before any of the study is
    // filled.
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
  // The zero and negative flags serve even for a coefficient that is too long, so degree and sign
  // never wait for its value.
  study.degree = !exact[0].zero ? 2 : !exact[1].zero ? 1 : 0;
  study.aPositive = !exact[0].negative;
  study.window = AskWindow(a, b, c, mark);

  if (study.tooLong.Any()) {
    TooLong& partial = study.tooLong;
    for (std::size_t i = 0; i < 3; ++i)
      if (!exact[i].tooLong) partial.known[i] = exact[i].value;
    if (study.degree == 2 && partial.known[0] && partial.known[1]) {
      // Only a and b are needed: with a = 2, b = −6 and c too long, S = 3 and the axis is x = 3/2.
      // Degree 2 rules out division by zero.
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
    // Must follow the branch above, as it takes the quadratic study, which is empty below degree
    // 2.
    study.exactAnswer = ExactAnswer(*study.coefficients, study.quadratic, mark);
    study.windowAgrees = WindowAgrees(study.window, *study.exactAnswer);
  }
  return outcome;
}

Study StudyCoefficients(const std::array<Rational, 3>& coefficients, std::string_view mark) {
  std::array<std::optional<std::string>, 3> texts;
  for (std::size_t i = 0; i < 3; ++i) texts[i] = ExactCoefficientText(coefficients[i], mark);
  // A single coefficient without a decimal text, such as 1/3, sends all three to the study without
  // the window.
  if (texts[0] && texts[1] && texts[2]) {
    StudyOutcome outcome = StudyTrinomial(*texts[0], *texts[1], *texts[2], mark);
    // The window refuses a value beyond its range, and a mark that the
    // number's grammar reads otherwise gives other values: studied without it.
    if (outcome.Studied() && outcome.study.coefficients == coefficients)
      return std::move(outcome.study);
  }
  // Starts afresh, so no text, error or window answer from the attempt above is carried over.
  Study study;
  study.mark = mark;
  study.windowAsked = false;
  study.coefficients = coefficients;
  const auto& [a, b, c] = coefficients;
  study.degree = a != 0 ? 2 : b != 0 ? 1 : 0;
  study.aPositive = a >= 0;
  if (study.degree == 2) {
    study.quadratic = StudyQuadratic(a, b, c);
  } else {
    study.linear = StudyLinear(b, c);
  }
  return study;
}

std::variant<Study, exercise::ReadError> StudyExercise(std::string_view text,
                                                       std::string_view mark) {
  auto read = exercise::ReadExercise(text, mark);
  if (auto* error = std::get_if<exercise::ReadError>(&read)) return std::move(*error);
  exercise::Exercise& exercise = std::get<exercise::Exercise>(read);
  // Must come before the move below, which gives the exercise and its reduced form away.
  Study study = StudyCoefficients(exercise.reduced, mark);
  study.exercise = std::move(exercise);
  return study;
}

}  // namespace solveur::study
