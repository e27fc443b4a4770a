// Random exercises, each with its right answer written in several
// equivalent ways, which must all be judged right, and perturbed (a bracket
// turned, a sign changed, a value left out), which must never be.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "study/check/check.h"
#include "study/check/real_arithmetic.h"
#include "study/numbers/decimal.h"
#include "study/print/exact_text.h"
#include "study/solution_set.h"
#include "study/study.h"

namespace {

using namespace solveur::study;
using check::Question;
using check::VerdictKind;

// x as a student may write it: as the lesson does, √ not simplified
// (−3 − √88/2... as p − √(q²r)), or as its decimal where that is exact.
std::string Written(const Real& x, int style) {
  // The square loses the sign of sqrtFactor, so the sign is written in front of the root. With the
  // factor −1/2 and 5 under the root, the square is 1/4 × 5 = 5/4, and 1/2 − √5/2 becomes 1/2 -
  // sqrt(5/4).
  if (style == 1 && !x.IsRational()) {
    const Rational square = x.sqrtFactor * x.sqrtFactor * Rational(x.sqrtOf);
    return "(" + RationalText(x.rational) + (x.sqrtFactor > 0 ? " + " : " - ") + "sqrt(" +
           RationalText(square) + "))";
  }
  // A value such as 1/3 has no finite decimal, so it falls through to the lesson's own writing, as
  // irrational values do.
  if (style == 2 && x.IsRational())
    if (std::optional<std::string> d = ExactDecimal(x.rational, ",")) return *d;
  return RealText(x);
}

// Reads only the lower bound of each interval, so the set must consist of isolated points, as an
// equation's solutions do.
std::string Listed(const SolutionSet& set, int style, bool reversed, bool asEqualities) {
  std::vector<std::string> items;
  for (const Interval& i : set) items.push_back(Written(i.from.value, style));
  if (reversed) std::reverse(items.begin(), items.end());
  if (items.empty()) return asEqualities ? "∅" : "{}";
  std::string text;
  for (const std::string& item : items) {
    if (asEqualities) {
      text += (text.empty() ? "x = " : " ou x = ") + item;
    } else {
      text += (text.empty() ? "{" : " ; ") + item;
    }
  }
  return asEqualities ? text : text + "}";
}

// The infinities are tested first because they have no finite value to write. One is spelled in
// ASCII and the other with the symbol, so a set that has both tries both spellings.
std::string BoundWritten(const Bound& b, int style) {
  if (b.kind == Bound::Kind::kMinusInfinity) return "-inf";
  if (b.kind == Bound::Kind::kPlusInfinity) return "+∞";
  return Written(b.value, style);
}

// An open end has its bracket turned outwards, so x < 1 or x > 2 gives "]-inf ; 1[ U ]2 ; +∞[". An
// interval whose two bounds are equal is written as a set of one number.
std::string Intervals(const SolutionSet& set, int style, bool reversed) {
  if (set.empty()) return "∅";
  std::vector<std::string> items;
  for (const Interval& i : set)
    items.push_back(i.from == i.to
                        ? "{" + Written(i.from.value, style) + "}"
                        : std::string(i.fromClosed ? "[" : "]") + BoundWritten(i.from, style) +
                              " ; " + BoundWritten(i.to, style) + (i.toClosed ? "]" : "["));
  if (reversed) std::reverse(items.begin(), items.end());
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : " U ") + item;
  return text;
}

// x < 1 ou x > 2, 1 ≤ x ≤ 2; none for ℝ or ∅.
std::optional<std::string> Inequalities(const SolutionSet& set, int style) {
  if (set.empty()) return std::nullopt;
  std::string text;
  for (const Interval& i : set) {
    const bool low = i.from.kind == Bound::Kind::kFinite, high = i.to.kind == Bound::Kind::kFinite;
    // An interval without a finite bound has no inequality to write, so the whole set is given up.
    if (!low && !high) return std::nullopt;
    std::string part;
    // Must come before the case of two finite bounds, which a single point also meets: {2} would
    // otherwise come out as 2 ≤ x ≤ 2.
    if (i.from == i.to) {
      part = "x = " + Written(i.from.value, style);
    } else if (low && high) {
      part = Written(i.from.value, style) + (i.fromClosed ? " ≤ x " : " < x ") +
             (i.toClosed ? "≤ " : "< ") + Written(i.to.value, style);
    } else if (low) {
      part = std::string(i.fromClosed ? "x >= " : "x > ") + Written(i.from.value, style);
    } else {
      part = std::string(i.toClosed ? "x <= " : "x < ") + Written(i.to.value, style);
    }
    text += (text.empty() ? "" : " ou ") + part;
  }
  return text;
}

// The return value rules out ASSERT_TRUE, which needs a void function. An exercise that was not
// read therefore fails the test here and gives kUnreadable, which Right refuses.
VerdictKind KindOf(const std::string& exercise, Question question, const std::string& answer) {
  const auto checked = check::CheckAnswer(exercise, question, answer, ",");
  EXPECT_TRUE(std::holds_alternative<check::Verdict>(checked)) << exercise;
  if (!std::holds_alternative<check::Verdict>(checked)) return VerdictKind::kUnreadable;
  return std::get<check::Verdict>(checked).kind;
}

// An unreduced value is still the right value, and style 1 writes such values on purpose, for
// example sqrt(20) for 2√5.
bool Right(VerdictKind kind) {
  return kind == VerdictKind::kCorrect || kind == VerdictKind::kNotSimplified;
}

// "+ 3", "- 3".
std::string Signed(int n) { return (n < 0 ? "- " : "+ ") + std::to_string(n < 0 ? -n : n); }

constexpr const char* kRelations[] = {"=", "<", ">", "<=", ">="};

TEST(CheckDifferential, EquivalentAnswersAreRightAndPerturbedOnesAreNot) {
  // The fixed seed repeats the same exercises from run to run. The standard leaves the
  // distribution's algorithm open, so another standard library may draw different ones.
  std::mt19937 random(20270103);
  std::uniform_int_distribution<int> coefficient(-9, 9), relation(0, 4);
  for (int n = 0; n < 200; ++n) {
    // Zero is drawn again, since without x² there is no trinomial to study.
    int a = 0;
    while (a == 0) a = coefficient(random);
    const int b = coefficient(random), c = coefficient(random);
    // For −2, −8 and 10 this gives "-2x² - 8x + 10". A zero b stays visible as "+ 0x".
    const std::string developed = std::to_string(a) + "x² " + Signed(b) + "x " + Signed(c);
    const std::string exercise = developed + " " + kRelations[relation(random)] + " 0";
    const auto studied = StudyExercise(exercise, ",");
    ASSERT_TRUE(std::holds_alternative<Study>(studied)) << exercise;
    const SolutionSet set = ExerciseSolutions(std::get<Study>(studied));
    // The space before the sign matters: " <= 0" contains "= 0" but not " = 0".
    const bool equation = exercise.find(" = 0") != std::string::npos;
    SCOPED_TRACE(exercise);

    // For an equation, reversed also chooses the notation: braces in ascending order, "x = …"
    // equalities in descending order.
    std::vector<std::string> right;
    for (int style = 0; style < 3; ++style) {
      for (bool reversed : {false, true}) {
        right.push_back(equation ? Listed(set, style, reversed, reversed)
                                 : Intervals(set, style, reversed));
      }
      if (std::optional<std::string> inequalities = Inequalities(set, style);
          !equation && inequalities)
        right.push_back(*inequalities);
    }
    for (const std::string& answer : right)
      EXPECT_TRUE(Right(KindOf(exercise, Question::kSolutions, answer))) << answer;

    std::vector<SolutionSet> perturbed;
    // Leaves out the first solution or interval. A set of one becomes empty.
    if (!set.empty()) perturbed.push_back(SolutionSet(set.begin() + 1, set.end()));
    for (std::size_t i = 0; i < set.size(); ++i) {
      // Zero is passed over because it is its own negation and would leave the answer right.
      if (set[i].from.kind == Bound::Kind::kFinite && !(set[i].from.value == Real())) {
        SolutionSet s = set;
        s[i].from.value = check::Negated(s[i].from.value);
        if (s[i].from == s[i].to || s[i].to.kind != Bound::Kind::kFinite) {
          s[i].to = s[i].from;
        }
        if (!(s == set)) perturbed.push_back(s);
      }
      // Turns the bracket at a finite upper end, so ]−∞ ; 1[ becomes ]−∞ ; 1]. A single point has
      // no bracket to turn, and at infinity the bracket is not a choice.
      if (!(set[i].from == set[i].to) && set[i].to.kind == Bound::Kind::kFinite) {
        SolutionSet s = set;
        s[i].toClosed = !s[i].toClosed;
        perturbed.push_back(s);
      }
    }
    for (const SolutionSet& s : perturbed) {
      // Style 0 is the plainest writing, so a refusal comes from the changed set and not from how
      // its numbers are written.
      const std::string answer = equation ? Listed(s, 0, false, false) : Intervals(s, 0, false);
      EXPECT_FALSE(Right(KindOf(exercise, Question::kSolutions, answer))) << answer;
    }

    // The forms: the lesson's own are right, in either order of the factors.
    const auto form = [&](Question q) {
      // The answer "0" is only a filler: the verdict carries the expected text whatever was
      // answered.
      const auto checked = check::CheckAnswer(exercise, q, "0", ",");
      return std::get<check::Verdict>(checked).expected;
    };
    EXPECT_EQ(KindOf(exercise, Question::kCanonical, form(Question::kCanonical)),
              VerdictKind::kCorrect)
        << form(Question::kCanonical);
    // With b = 0 the developed form ax² + c is already a(x − 0)² + c, so nothing is claimed about
    // it.
    if (b != 0) {
      EXPECT_NE(KindOf(exercise, Question::kCanonical, developed), VerdictKind::kCorrect)
          << developed;
    }
    // An empty text means there is no factored form to try, as for x² + x + 1, which has no real
    // root.
    if (const std::string factored = form(Question::kFactored); !factored.empty()) {
      EXPECT_EQ(KindOf(exercise, Question::kFactored, factored), VerdictKind::kCorrect) << factored;
    }
  }
}

}  // namespace
