/*
 * Produces two answers in the same WindowAnswer form so that they can be compared. AskWindow runs
 * the solver on the three coefficient texts; ExactAnswer replays its steps through Run and
 * ExactSolve, but from exact values rounded once to the nearest double, so that rounding errors
 * gathered along the way show up as a difference. Field 0 holds the discriminant, field 1 the
 * sentence on the roots, fields 2 and 3 the solutions.
 */
#include "study/window_check.h"

#include "solver/number_text.h"
#include "solver/solve_equation.h"
#include "study/numbers/nearest_double.h"

namespace solveur::study {

WindowAnswer AskWindow(std::string_view a, std::string_view b, std::string_view c,
                       std::string_view mark) {
  const StringSlot coeffA{std::string(a)}, coeffB{std::string(b)}, coeffC{std::string(c)};
  std::array<StringSlot, 4> results;
  const SolveOutcome outcome = TrySolveEquation(
      {coeffA, coeffB, coeffC, results[0], results[1], results[2], results[3]}, mark);
  WindowAnswer answer;
  // Copied whatever the outcome, so that fields written before a failure are kept beside the
  // error.
  for (std::size_t i = 0; i < results.size(); ++i) answer.fields[i] = results[i].View();
  answer.error = outcome.error;
  answer.message = outcome.message;
  return answer;
}

namespace {

// The window's steps on exact values: each value stored as its nearest
// double, each field written as the window writes it; the first failure
// stops the rest, as it stops the window.
class ExactSolve {
 public:
  explicit ExactSolve(std::string_view mark) : mark_(mark) {}

  bool Store(const Real& x, double& out) {
    const std::optional<double> nearest = NearestDouble(x);
    if (!nearest) return Fail(ErrorKind::kOverflow);
    out = *nearest;
    return true;
  }
  void Write(std::size_t field, std::string_view text) { answer_.fields[field] = text; }
  void Append(std::size_t field, std::string_view tail) { answer_.fields[field] += tail; }
  bool WriteShown(std::size_t field, double value) {
    Result<std::string> shown = Show(value, mark_);
    if (shown.Failed()) return Fail(shown.error);
    answer_.fields[field] = std::move(shown.value);
    return true;
  }
  // On failure the start of the field stays, for example a real part and "+i" with no number after
  // it.
  bool AppendShown(std::size_t field, double value) {
    const Result<std::string> shown = Show(value, mark_);
    if (shown.Failed()) return Fail(shown.error);
    answer_.fields[field] += shown.value;
    return true;
  }
  WindowAnswer Answer() && { return std::move(answer_); }

 private:
  // Returns false so that a caller can record the error and stop in one statement; fields already
  // written stay in the answer.
  bool Fail(ErrorKind error) {
    answer_.error = error;
    answer_.message = ErrorMessage(error);
    return false;
  }

  // A view: the text behind it must outlive this object.
  std::string_view mark_;
  WindowAnswer answer_;
};

// The steps of the window's solve after a ≠ 0 was read, in its order.
bool Run(const QuadraticStudy& q, bool aPositive, ExactSolve& s) {
  double delta;
  // Δ is written before the roots are rounded, so a root that overflows leaves field 0 filled and
  // the others empty.
  if (!s.Store(Real(q.delta), delta) || !s.WriteShown(0, delta)) return false;
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      // The window's Racine 1 is (−b + √Δ)/(2a): the larger root when a > 0.
      const std::size_t first = aPositive ? 1 : 0;
      double x1, x2;
      // For x² − 3x + 2 the ascending roots are 1 and 2, and first = 1 puts 2 in field 2 and 1 in
      // field 3.
      if (!s.Store(q.realRoots[first], x1) || !s.Store(q.realRoots[1 - first], x2)) return false;
      s.Write(1, kTwoRealRoots);
      return s.WriteShown(2, x1) && s.WriteShown(3, x2);
    }
    case RootsKind::kComplexPair: {
      // The window's imaginary part √(−Δ)/(2a) has the sign of a.
      double re, im;
      // With a < 0, index 0 supplies the negative imaginary part, whose sign then comes after the
      // i.
      if (!s.Store(q.complexRoots[0].re, re) || !s.Store(q.complexRoots[aPositive ? 1 : 0].im, im))
        return false;
      s.Write(1, kComplexRoots);
      if (!s.WriteShown(2, re)) return false;
      s.Append(2, "+i");
      if (!s.AppendShown(2, im) || !s.WriteShown(3, re)) return false;
      s.Append(3, "-i");
      return s.AppendShown(3, im);
    }
    case RootsKind::kDouble: {
      double x0;
      if (!s.Store(q.realRoots[0], x0)) return false;
      s.Write(1, kDoubleRoot);
      return s.WriteShown(2, x0) && s.WriteShown(3, x0);
    }
  }
  return false;
}

}  // namespace

WindowAnswer ExactAnswer(const std::array<Rational, 3>& coefficients,
                         const std::optional<QuadraticStudy>& quadratic, std::string_view mark) {
  ExactSolve solve(mark);
  const auto& [a, b, c] = coefficients;
  if (!quadratic) {
    solve.Write(1, b == 0 && c == 0 ? kAllZero : kAIsZero);
  } else {
    // The returned bool can be dropped: a failure is already recorded in the answer.
    Run(*quadratic, a > 0, solve);
  }
  return std::move(solve).Answer();
}

// Messages are not compared. Two answers that stop on the same error still differ if they had
// written different fields before it.
bool WindowAgrees(const WindowAnswer& window, const WindowAnswer& exact) {
  return window.fields == exact.fields && window.error == exact.error;
}

}  // namespace solveur::study
