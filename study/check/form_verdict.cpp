// The verdicts on f(x) in canonical or factored form: equal as polynomials,
// then written in the form asked.
#include <array>
#include <optional>

#include "study/check/real_arithmetic.h"
#include "study/check/verdicts.h"
#include "study/print/exact_text.h"

namespace solveur::study::check {
namespace {

Verdict Wrong(std::string message) { return {VerdictKind::kWrong, std::move(message), {}}; }

// Whether p is k·(a x² + s·b x + c) for the trinomial's a, b, c.
bool Is(const AnswerValue& p, const std::array<Rational, 3>& abc, const Rational& k, int s = 1) {
  // Fields are compared in ascending order, so c comes first. For 2x² − 4x + 1 with k = 1/2 and s
  // = −1, the array is {1/2, 2, 1}, that is x² + 2x + 1/2.
  const auto& [a, b, c] = abc;
  const std::array<Rational, 3> ascending = {k * c, k * b * s, k * a};
  // The loop below looks at three coefficients only, so a higher degree has to be refused here.
  if (p.imaginary || p.Degree() > 2) return false;
  // A coefficient that p does not hold counts as zero; a constant or an x-term alone can thus be
  // compared without reading past the end.
  for (std::size_t i = 0; i < 3; ++i)
    if (!((i < p.coefficients.size() ? p.coefficients[i] : Real()) == Real(ascending[i])))
      return false;
  return true;
}

// "(x − 3)", "x" for 0, "(x + 3 + √22)" for −3 − √22, "(x − (3 + √5)/2)".
std::string Factor(const Real& root) {
  using boost::multiprecision::denominator;
  // Zero goes first: the branch below would write "(x)", having no term to add.
  if (root == Real()) return "x";
  // Whole p and q can be spread out as separate terms. With a denominator in either, the root is
  // kept in one piece and goes to the end of the function.
  if (denominator(root.rational) == 1 && denominator(root.sqrtFactor) == 1) {
    // Term by term, as x − x₀ expands: x + 3 − √22.
    const Real minus = Negated(root);
    std::string text = "(x";
    if (minus.rational != 0)
      text += (minus.rational > 0 ? " + " : " − ") + RationalText(abs(minus.rational));
    // The sign is written by hand with its spaces, so RealText gets the absolute value; the root 3
    // − √22 gives "(x − 3 + √22)".
    if (!minus.IsRational())
      text += (minus.sqrtFactor > 0 ? " + " : " − ") +
              RealText(Real(0, abs(minus.sqrtFactor), minus.sqrtOf));
    return text + ")";
  }
  const std::string written = RealText(root);
  // Avoids a double minus: for −1/2 the text starts with the minus sign, and the negated root
  // gives "(x + 1/2)".
  if (written.starts_with(kMinus)) return "(x + " + RealText(Negated(root)) + ")";
  return "(x − " + written + ")";
}

std::string Leading(const Rational& a) {
  // A coefficient of 1 is left out and −1 leaves only its sign; this text is meant to stand before
  // x or a parenthesis, never alone.
  if (a == 1) return "";
  if (a == -1) return std::string(kMinus);
  return RationalText(a);
}

// The trinomial's α and β, from the answer's own coefficients.
std::optional<std::array<Real, 2>> VertexOf(const AnswerValue& p) {
  // Besides having no vertex, a lower degree would make the reads of coefficients[2] below go out
  // of range.
  if (p.Degree() != 2) return std::nullopt;
  // α = −b/(2a): a times 2 stays in its field.
  const Real twice = RealOf(2 * p.coefficients[2].rational, 2 * p.coefficients[2].sqrtFactor,
                            p.coefficients[2].sqrtOf);
  // None when the coefficients mix square roots that cannot be joined, such as b = √3 with a = 1 +
  // √2.
  const std::optional<Real> alpha = Quotient(Negated(p.coefficients[1]), twice);
  if (!alpha) return std::nullopt;
  // β is the value at α: 2x² − 4x + 5 has α = 1 and β = 2 − 4 + 5 = 3.
  const std::optional<Real> beta = ValueAt(p.coefficients, *alpha);
  if (!beta) return std::nullopt;
  return std::array<Real, 2>{*alpha, *beta};
}

Verdict Approximate() {
  return {VerdictKind::kApproximate,
          "Ce sont des valeurs approchées ; la valeur exacte est attendue.",
          {}};
}

// Whether p is a(x − r₁)(x − r₂) with each r the rounding of a root:
// (x − 1,69)(x + 7,69).
bool RoundedRoots(const Expected& e, const AnswerValue& p) {
  // The degree is tested before coefficients[2] is read, and the leading coefficient must be
  // exact: only the roots may be rounded.
  if (p.decimals <= 0 || p.Degree() != 2 || !(p.coefficients[2] == Real(e.abc[0])) ||
      e.facts.realRoots.size() != 2)
    return false;
  // StudyQuadratic gets the rational parts alone, so a coefficient with a square root would be
  // studied as another polynomial.
  for (const Real& c : p.coefficients)
    if (!c.IsRational()) return false;
  // The answer arrives expanded, so its roots are found again by solving it: (x − 1,69)(x + 7,69)
  // is x² + 6x − 12,9961, whose roots 1,69 and −7,69 are set against −3 ± √22.
  const QuadraticStudy typed = StudyQuadratic(
      p.coefficients[2].rational, p.coefficients[1].rational, p.coefficients[0].rational);
  if (typed.realRoots.size() != 2) return false;
  // Roots are paired by index, which relies on both studies listing theirs in the same order.
  for (std::size_t i = 0; i < 2; ++i)
    if (!Approximates(typed.realRoots[i], p.decimals, e.facts.realRoots[i])) return false;
  return true;
}

// Equality as polynomials is settled first, and only then the shape. What is not equal runs
// through the known slips, and the first that fits gives the message, so the order of the tests
// decides what the student reads.
Verdict Canonical(const Expected& e, const AnswerValue& p) {
  const Rational& a = e.abc[0];
  if (Is(p, e.abc, 1)) {
    // A bare square is the canonical form with β = 0. With b = 0 the developed form is canonical
    // too: 2x² + 3 is 2(x − 0)² + 3.
    if (p.shape == Shape::kCanonical || p.shape == Shape::kSquare ||
        (e.abc[1] == 0 && p.shape == Shape::kDeveloped))
      return Right(p, CanonicalText(e));
    return {VerdictKind::kNotTheForm,
            p.shape == Shape::kDeveloped
                ? "C'est la forme développée ; la forme canonique s'écrit a(x − α)² + β."
            : p.shape == Shape::kFactored
                ? "C'est la forme factorisée ; la forme canonique s'écrit a(x − α)² + β."
                : "Ce n'est pas la forme canonique, qui s'écrit a(x − α)² + β.",
            {}};
  }
  const std::optional<std::array<Real, 2>> vertex = VertexOf(p);
  const Real alpha(e.facts.vertexX), beta(e.facts.vertexY);
  // The vertex is tested before coefficients[2] is read, since having one proves degree 2. β gets
  // one decimal place less than α: with 2 decimals, α may be off by 0,01 and β by 0,1. With 1
  // decimal, β's tolerance has 0 places, which Approximates refuses, so β must then be exact.
  if (vertex && p.coefficients[2] == Real(a) && p.decimals > 0 &&
      ((*vertex)[0] == alpha || Approximates((*vertex)[0], p.decimals, alpha)) &&
      ((*vertex)[1] == beta || Approximates((*vertex)[1], p.decimals - 1, beta)))
    return Approximate();
  if (Is(p, e.abc, -1)) return Wrong("Revoyez le signe du coefficient a devant la parenthèse.");
  // Must stay ahead of the tests below, which dereference the vertex and read coefficients[2].
  if (!vertex) return Wrong("Ce n'est pas f(x) : la forme canonique s'écrit a(x − α)² + β.");
  // If a is 1, a leading 1 passes this test, so the message on a missing coefficient appears only
  // when a differs from 1.
  if (!(p.coefficients[2] == Real(a)))
    return Wrong(p.coefficients[2] == Real(1)
                     ? "Il manque le coefficient a devant la parenthèse."
                     : "Le coefficient devant la parenthèse n'est pas juste : c'est a.");
  // 2(x + 1)² + 3 typed for 2(x − 1)² + 3 has −α for α. Zero is its own opposite, so α = 0 is left
  // to the next test, where the parenthesis is right.
  if ((*vertex)[0] == Negated(alpha) && !(alpha == Real()))
    return Wrong("Revoyez le signe dans la parenthèse : (x − α)² s'annule en x = α.");
  // The leading coefficient and α are both right by now, so the constant is the only thing left
  // that can differ.
  if ((*vertex)[0] == alpha)
    return Wrong("La parenthèse est juste, mais pas la constante β = f(α).");
  return Wrong("La valeur de α n'est pas juste : α = −b/(2a).");
}

Verdict Factored(const Expected& e, const AnswerValue& p) {
  const Rational& a = e.abc[0];
  // Without real roots there is no factored form to compare with, so each path in this block
  // returns. Typing f(x) itself in another form is told apart from typing some other polynomial.
  if (e.facts.rootsKind == RootsKind::kComplexPair) {
    if (Is(p, e.abc, 1))
      return {VerdictKind::kNotTheForm,
              "Ce trinôme ne se factorise pas dans ℝ : il n'a pas de racine réelle.",
              {}};
    return Wrong("Ce trinôme n'a pas de racine réelle : il ne se factorise pas dans ℝ.");
  }
  // A square is accepted because a double root is written a(x − x₀)².
  if (Is(p, e.abc, 1)) {
    // a·x² is its own factored form.
    if (p.shape == Shape::kFactored || p.shape == Shape::kSquare ||
        (e.abc[1] == 0 && e.abc[2] == 0 && p.shape == Shape::kDeveloped))
      return Right(p, FactoredText(e));
    return {VerdictKind::kNotTheForm,
            p.shape == Shape::kDeveloped
                ? "C'est la forme développée ; la forme factorisée s'écrit a(x − x₁)(x − x₂)."
            : p.shape == Shape::kCanonical
                ? "C'est la forme canonique ; la forme factorisée s'écrit a(x − x₁)(x − x₂)."
                : "Ce n'est pas la forme factorisée, qui s'écrit a(x − x₁)(x − x₂).",
            {}};
  }
  if (RoundedRoots(e, p)) return Approximate();
  if (Is(p, e.abc, -1)) return Wrong("Revoyez le signe du coefficient a devant les parenthèses.");
  // k = 1/a is the product without its leading coefficient: (x − 1)(x − 3) for 2x² − 8x + 6
  // matches {3, −4, 1}. With a = 1 this would only repeat the equality test that has already
  // failed.
  if (a != 1 && Is(p, e.abc, 1 / a))
    return Wrong("Il manque le coefficient a devant les parenthèses.");
  // Changing the sign of b changes the sign of both roots. The three tests allow for a right,
  // negated or left out: (x + 1)(x + 3) for 2(x − 1)(x − 3) is caught by the last, as {3, 4, 1}.
  if (Is(p, e.abc, 1, -1) || Is(p, e.abc, -1, -1) || (a != 1 && Is(p, e.abc, 1 / a, -1)))
    return Wrong("Revoyez les signes dans les parenthèses : x − x₁ s'annule en x = x₁.");
  return Wrong("Ce n'est pas f(x) : développez votre réponse pour la comparer.");
}

}  // namespace

// With a = 2, α = 1 and β = 3 this gives "2(x − 1)² + 3"; with α = β = 0 it gives "2x²".
std::string CanonicalText(const Expected& e) {
  const Rational& beta = e.facts.vertexY;
  std::string text = Leading(e.abc[0]) + Factor(Real(e.facts.vertexX));
  if (text.back() == 'x') text = Leading(e.abc[0]) + "x";
  text += "²";
  if (beta != 0) text += (beta > 0 ? " + " : " − ") + RationalText(abs(beta));
  return text;
}

std::string FactoredText(const Expected& e) {
  // An empty text stands for "no factored form"; FormVerdict then leaves the expected answer
  // empty.
  if (e.facts.rootsKind == RootsKind::kComplexPair) return {};
  const std::string lead = Leading(e.abc[0]);
  if (e.facts.rootsKind == RootsKind::kDouble) {
    const std::string f = Factor(e.facts.realRoots[0]);
    // A double root at 0 is written x² without parentheses; any other one squares its parenthesis,
    // as in "(x − 1)²".
    return lead + (f == "x" ? "x²" : f + "²");
  }
  const Real& first = RootByName(e.facts, e.aPositive, true);
  const Real& second = RootByName(e.facts, e.aPositive, false);
  return lead + Factor(first) + Factor(second);
}

// Any question other than kCanonical is judged as the factored form, so the caller has to pass one
// of those two.
Verdict FormVerdict(const Expected& expected, Question question, const AnswerValue& answer) {
  Verdict verdict =
      question == Question::kCanonical ? Canonical(expected, answer) : Factored(expected, answer);
  // Set here for each outcome, because most branches above leave the expected text empty.
  verdict.expected =
      question == Question::kCanonical ? CanonicalText(expected) : FactoredText(expected);
  return verdict;
}

}  // namespace solveur::study::check
