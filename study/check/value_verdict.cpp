// The verdicts on a number and a point: Δ and the vertex S(α ; β).
#include "study/check/real_arithmetic.h"
#include "study/check/verdicts.h"
#include "study/print/exact_text.h"

namespace solveur::study::check {
namespace {

Verdict Wrong(std::string message) { return {VerdictKind::kWrong, std::move(message), {}}; }

// A degree of 0 or less means that no x is left, and the zero polynomial is included.
bool Is(const AnswerValue& typed, const Rational& q) {
  return !typed.imaginary && typed.Degree() <= 0 && typed.Constant() == Real(q);
}

Verdict Approximate() {
  return {VerdictKind::kApproximate,
          "Ce sont des valeurs approchées ; la valeur exacte est attendue.",
          {}};
}

}  // namespace

Verdict DeltaVerdict(const Expected& expected, const AnswerValue& typed) {
  const Rational& delta = expected.facts.delta;
  const auto& [a, b, c] = expected.abc;
  const std::string right = RationalText(delta);
  Verdict verdict;
  // The exact value must be tested first, since the slips below can coincide with it: when c = 0,
  // b² + 4ac equals Δ.
  if (Is(typed, delta)) {
    verdict = Right(typed, right);
  } else if (Approximates(typed, Real(delta))) {
    verdict = Approximate();
  } else if (Is(typed, b * b + 4 * a * c) || Is(typed, -delta)) {
    verdict = Wrong("Revoyez les signes : Δ = b² − 4ac.");
  } else if (Is(typed, b - 4 * a * c) || Is(typed, -b * b - 4 * a * c)) {
    verdict = Wrong("Revoyez le carré de b : Δ = b² − 4ac, et b² n'est jamais négatif.");
  } else {
    verdict = Wrong("Ce n'est pas la valeur de Δ = b² − 4ac : refaites le calcul.");
  }
  // Each branch ends here, so the expected value is given whatever the verdict.
  verdict.expected = right;
  return verdict;
}

Verdict VertexVerdict(const Expected& expected, const AnswerPoint& typed) {
  const Rational &alpha = expected.facts.vertexX, &beta = expected.facts.vertexY;
  Verdict verdict;
  if (Is(typed.x, alpha) && Is(typed.y, beta)) {
    // Right can quote a single writing, so it gets the abscissa if that is not simplest and the
    // ordinate otherwise; when neither is simplest, only the abscissa is mentioned.
    verdict =
        Right(typed.x.simplest ? typed.y : typed.x, RationalText(typed.x.simplest ? beta : alpha));
    if (verdict.kind == VerdictKind::kCorrect) verdict.message = "Juste.";
  } else if ((Is(typed.x, alpha) || Approximates(typed.x, Real(alpha))) &&
             (Is(typed.y, beta) || Approximates(typed.y, Real(beta)))) {
    verdict = Approximate();
  } else if (Is(typed.x, beta) && Is(typed.y, alpha) && alpha != beta) {
    verdict = Wrong("Les coordonnées sont inversées : l'abscisse α s'écrit en premier.");
  } else if (Is(typed.x, alpha)) {
    verdict = Wrong("L'abscisse est juste, mais pas l'ordonnée : β = f(α).");
  } else if (Is(typed.x, -alpha)) {
    verdict = Wrong("Revoyez le signe de l'abscisse : α = −b/(2a).");
  } else {
    verdict = Wrong("L'abscisse n'est pas juste : α = −b/(2a).");
  }
  // Overwrites what Right stored, which was one coordinate, with the full point.
  verdict.expected = "S(" + RationalText(alpha) + " ; " + RationalText(beta) + ")";
  return verdict;
}

}  // namespace solveur::study::check
