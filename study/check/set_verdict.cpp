// The verdict on a solution set: equal as sets, or which part is wrong.
#include <algorithm>

#include "study/check/real_arithmetic.h"
#include "study/check/verdicts.h"
#include "study/print/exact_text.h"

namespace solveur::study::check {
namespace {

// Turns the direction but keeps the strictness: > becomes <, not ≤. Together with Complement it
// covers both ways of bracketing the set of the other sign.
Comparison Opposite(Comparison c) {
  switch (c) {
    case Comparison::kGreater:
      return Comparison::kLess;
    case Comparison::kGreaterOrEqual:
      return Comparison::kLessOrEqual;
    case Comparison::kLess:
      return Comparison::kGreater;
    case Comparison::kLessOrEqual:
      return Comparison::kGreaterOrEqual;
    case Comparison::kEqual:
      return Comparison::kEqual;
  }
  return c;
}

// The comparison that holds exactly where `c` does not.
Comparison Complement(Comparison c) {
  switch (c) {
    case Comparison::kGreater:
      return Comparison::kLessOrEqual;
    case Comparison::kGreaterOrEqual:
      return Comparison::kLess;
    case Comparison::kLess:
      return Comparison::kGreaterOrEqual;
    case Comparison::kLessOrEqual:
      return Comparison::kGreater;
    // There is no comparison for "different from", so equality maps to itself; Judge asks for a
    // complement only when the exercise is an inequation.
    case Comparison::kEqual:
      return Comparison::kEqual;
  }
  return c;
}

// The finite ends of a set, in order, each once per side.
std::vector<Real> Ends(const SolutionSet& set) {
  // Looking at the last end alone is enough because the set is in order: ]−∞ ; 1[ ∪ ]1 ; +∞[ gives
  // 1 once, and a single point, whose two bounds are equal, also gives one end.
  std::vector<Real> ends;
  for (const Interval& i : set)
    for (const Bound* b : {&i.from, &i.to})
      if (b->kind == Bound::Kind::kFinite && (ends.empty() || !(ends.back() == b->value)))
        ends.push_back(b->value);
  return ends;
}

bool Among(const std::vector<Real>& values, const Real& x) {
  return std::find(values.begin(), values.end(), x) != values.end();
}

// Whether the answer's ends are the right ones rounded: the same intervals,
// each end equal or within its last typed place.
bool Rounded(const SolutionSet& typed, const SolutionSet& right, const AnswerSet& answer) {
  // An equal set is not a rounded one, and the index-by-index comparison below needs equal sizes.
  if (typed.size() != right.size() || typed == right) return false;
  const auto close = [&](const Bound& t, const Bound& r) {
    if (t.kind != r.kind) return false;
    if (t.kind != Bound::Kind::kFinite || t.value == r.value) return true;
    // A bound carries no count of decimals, so the end is looked up among the typed values, which
    // do: 1,41 for √2 is judged at its own two places.
    return std::any_of(answer.values.begin(), answer.values.end(), [&](const AnswerValue& v) {
      return v.Constant() == t.value && Approximates(v, r.value);
    });
  };
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const Interval &t = typed[i], &r = right[i];
    // Brackets must be right as well; rounded ends with a turned bracket are not called
    // approximate.
    if (t.fromClosed != r.fromClosed || t.toClosed != r.toClosed || !close(t.from, r.from) ||
        !close(t.to, r.to))
      return false;
  }
  return true;
}

Verdict Wrong(std::string message) { return {VerdictKind::kWrong, std::move(message), {}}; }

// The tests run from the most precise diagnosis to the most general, and the first match returns.
// Several later ones rely on the earlier ones having failed, so moving one changes the messages.
Verdict Judge(const Expected& expected, const std::vector<SignInterval>& signs,
              const AnswerSet& answer) {
  const SolutionSet& right = expected.solutions;
  const SolutionSet& typed = answer.set;
  const bool equation = expected.comparison == Comparison::kEqual;
  const bool complexRoots = expected.facts.rootsKind == RootsKind::kComplexPair;
  // Complex values are dealt with before any comparison of sets, which concerns real numbers only.
  // The message depends on whether the trinomial does have complex roots.
  if (std::any_of(answer.values.begin(), answer.values.end(),
                  [](const AnswerValue& v) { return v.imaginary; })) {
    if (!complexRoots)
      return Wrong("Les solutions cherchées sont réelles : un nombre complexe n'en est pas une.");
    return Wrong(equation
                     ? "Ce sont des solutions complexes : dans ℝ, l'équation n'a pas de "
                       "solution réelle."
                     : "Ce sont des nombres complexes : dans ℝ, le trinôme n'a pas de racine.");
  }
  if (typed == right) {
    // Comes before the check on simplification: a bracket closed at infinity makes the answer
    // wrong even though the sets compare equal.
    if (answer.closedAtInfinity)
      return Wrong("Du côté de l'infini, le crochet est toujours ouvert : ]−∞ et +∞[.");
    // Only the first value not in simplest form is quoted, with its own simplified writing.
    const auto unsimplified = std::find_if(answer.values.begin(), answer.values.end(),
                                           [](const AnswerValue& v) { return !v.simplest; });
    if (unsimplified == answer.values.end()) return {VerdictKind::kCorrect, "Juste.", {}};
    return Right(*unsimplified, RealText(unsimplified->Constant()));
  }
  if (Rounded(typed, right, answer))
    return {VerdictKind::kApproximate,
            "Ce sont des valeurs approchées ; la valeur exacte est attendue.",
            {}};
  // The same ends: a bracket turned.
  if (typed.size() == right.size()) {
    for (std::size_t i = 0; i < typed.size(); ++i) {
      const Interval &t = typed[i], &r = right[i];
      // An interval with other ends stops the search without a verdict, and the later tests take
      // over. Intervals before it had both ends and both brackets right.
      if (!(t.from == r.from && t.to == r.to)) break;
      // If both brackets are turned, the left one is named: ]1 ; 2[ for [1 ; 2] reports the
      // bracket at 1.
      const Bound* turned = t.fromClosed != r.fromClosed ? &t.from
                            : t.toClosed != r.toClosed   ? &t.to
                                                         : nullptr;
      if (turned)
        return Wrong("Le crochet en " + BoundText(*turned) + " est dans le mauvais sens.");
    }
  }
  // Some of the right intervals or solutions, not all.
  if (!typed.empty() && std::all_of(typed.begin(), typed.end(), [&](const Interval& i) {
        return std::find(right.begin(), right.end(), i) != right.end();
      }))
    return {VerdictKind::kIncomplete,
            equation ? (right.size() - typed.size() == 1 ? "Il manque une solution."
                                                         : "Il manque des solutions.")
                     : "Il manque une partie de l'ensemble.",
            {}};
  // Applies only to an answer given as a list of values: {1 ; 2} for x² − 3x + 2 > 0 names the
  // roots, not the intervals.
  if (!equation && answer.listed && !typed.empty() &&
      typed == SolutionSetOf(signs, Comparison::kEqual))
    return Wrong(
        "Ce sont les racines du trinôme ; l'inéquation demande les intervalles où il a le "
        "signe voulu.");
  // For x² − 3x + 2 > 0, ]1 ; 2[ matches the opposite and [1 ; 2] the complement; both show the
  // same misreading of the sign.
  if (!equation && (typed == SolutionSetOf(signs, Opposite(expected.comparison)) ||
                    typed == SolutionSetOf(signs, Complement(expected.comparison))))
    return Wrong(
        "C'est l'ensemble où le trinôme est de l'autre signe : relisez son tableau de signes.");
  // The right set cannot be empty here, or the two would have been equal. This stays after the
  // sign test because the set of the other sign may itself be empty: ∅ for x² + 1 > 0 gets the
  // message on signs.
  if (typed.empty())
    return Wrong(equation ? "L'équation a des solutions réelles : calculez Δ."
                          : "L'ensemble des solutions n'est pas vide.");
  const std::vector<Real> rightEnds = Ends(right);
  // Names the first wrong end in the order of the set, and leaves any others unsaid.
  for (const Real& end : Ends(typed))
    if (!Among(rightEnds, end))
      return Wrong(equation ? RealText(end) + " n'est pas une solution."
                            : "La borne " + RealText(end) + " n'est pas juste.");
  // Reached when the ends are all solutions but the set is not, such as the interval [1 ; 3] for
  // {1 ; 3}.
  if (equation) return Wrong("Ce n'est pas l'ensemble des solutions.");
  return Wrong("Les bornes sont justes, mais pas les intervalles : relisez le tableau de signes.");
}

}  // namespace

Verdict SolutionsVerdict(const Expected& expected, const std::vector<SignInterval>& signs,
                         const AnswerSet& answer) {
  Verdict verdict = Judge(expected, signs, answer);
  // Replaces the expected text from Judge, which is empty or holds a single simplified value, with
  // the whole set.
  verdict.expected = SetText(expected.solutions);
  return verdict;
}

}  // namespace solveur::study::check
