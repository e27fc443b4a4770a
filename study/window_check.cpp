#include "study/window_check.h"

#include "solver/solve_equation.h"
#include "study/decimal.h"

namespace solveur::study {

WindowAnswer AskWindow(std::string_view a, std::string_view b, std::string_view c,
                       std::string_view mark) {
  const StringSlot coeffA{std::string(a)}, coeffB{std::string(b)}, coeffC{std::string(c)};
  std::array<StringSlot, 4> results;
  const SolveOutcome outcome = TrySolveEquation(
      {coeffA, coeffB, coeffC, results[0], results[1], results[2], results[3]}, mark);
  WindowAnswer answer;
  for (std::size_t i = 0; i < results.size(); ++i) answer.fields[i] = results[i].View();
  answer.error = outcome.error;
  answer.message = outcome.message;
  return answer;
}

std::array<std::string, 4> ExactFields(const Study& study) {
  const std::string_view mark = study.mark;
  if (study.degree < 2) {
    const auto& [a, b, c] = *study.coefficients;
    return {"", std::string(b == 0 && c == 0 ? kAllZero : kAIsZero), "", ""};
  }
  const QuadraticStudy& q = *study.quadratic;
  const std::string delta = Decimal(q.delta, mark);
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      // The window's X1 is (−b + √Δ)/(2a): the larger root when a > 0.
      const std::size_t first = study.aPositive ? 1 : 0;
      return {delta, std::string(kTwoRealRoots), Decimal(q.realRoots[first], mark),
              Decimal(q.realRoots[1 - first], mark)};
    }
    case RootsKind::kDouble: {
      const std::string x0 = Decimal(q.realRoots[0], mark);
      return {delta, std::string(kDoubleRoot), x0, x0};
    }
    case RootsKind::kComplexPair: {
      // The window's imaginary part √|Δ|/(2a) has the sign of a.
      const std::string re = Decimal(q.complexRoots[0].re, mark);
      const std::string im = Decimal(q.complexRoots[study.aPositive ? 1 : 0].im, mark);
      return {delta, std::string(kComplexRoots), re + "+i" + im, re + "-i" + im};
    }
  }
  return {};
}

std::optional<bool> WindowAgrees(const Study& study) {
  if (!study.coefficients) return std::nullopt;
  return study.window.error == ErrorKind::kNone && study.window.fields == ExactFields(study);
}

}  // namespace solveur::study
