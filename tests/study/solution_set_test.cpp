/*
 * Checks the solution sets of f(x) = 0 and of its four inequalities at two levels. Both tests pass
 * coefficient texts with a decimal comma to StudyTrinomial. The first hands the study's sign
 * intervals to SolutionSetOf and compares the result, written as a union of intervals. The second
 * looks for the same kind of answers as whole French sentences in the printed lesson, where their
 * order counts too.
 */
#include "study/solution_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "study/print/exact_text.h"
#include "study/print/text_printer.h"
#include "tests/support/held_set.h"
#include "tests/support/printed_study.h"

namespace solveur::study {
namespace {

// A position in sets is the only link between an expected text and its comparison, so it must
// follow the comparisons array of the test below. A single solution is written as a closed
// interval with equal ends, as in [3/2 ; 3/2].
struct Case {
  const char *a, *b, *c;
  // f(x) = 0, > 0, ≥ 0, < 0, ≤ 0.
  std::array<const char*, 5> sets;
};

constexpr const char* kR = "]−∞ ; +∞[";

// Each shape of sign table and each sign of its leading coefficient.
TEST(SolutionSet, FromTheSignTable) {
  // For 4, −12, 9, Δ = 144 − 144 = 0 and the root is 12/8 = 3/2. "> 0" leaves that point out and
  // gives two open pieces, while "≥ 0" must join both sides and the point into one interval, kR.
  // "< 0" is empty and "≤ 0" keeps the point alone.
  const Case cases[] = {
      {"1",
       "6",
       "-13",
       {"[−3 − √22 ; −3 − √22] ∪ [−3 + √22 ; −3 + √22]", "]−∞ ; −3 − √22[ ∪ ]−3 + √22 ; +∞[",
        "]−∞ ; −3 − √22] ∪ [−3 + √22 ; +∞[", "]−3 − √22 ; −3 + √22[", "[−3 − √22 ; −3 + √22]"}},
      {"-1",
       "1",
       "1",
       {"[(1 − √5)/2 ; (1 − √5)/2] ∪ [(1 + √5)/2 ; (1 + √5)/2]", "](1 − √5)/2 ; (1 + √5)/2[",
        "[(1 − √5)/2 ; (1 + √5)/2]", "]−∞ ; (1 − √5)/2[ ∪ ](1 + √5)/2 ; +∞[",
        "]−∞ ; (1 − √5)/2] ∪ [(1 + √5)/2 ; +∞["}},
      {"4", "-12", "9", {"[3/2 ; 3/2]", "]−∞ ; 3/2[ ∪ ]3/2 ; +∞[", kR, "∅", "[3/2 ; 3/2]"}},
      {"-2", "4", "-2", {"[1 ; 1]", "∅", "[1 ; 1]", "]−∞ ; 1[ ∪ ]1 ; +∞[", kR}},
      {"1", "1", "1", {"∅", kR, kR, "∅", "∅"}},
      {"-1", "0", "-1", {"∅", "∅", "∅", kR, kR}},
      {"0", "2", "-3", {"[3/2 ; 3/2]", "]3/2 ; +∞[", "[3/2 ; +∞[", "]−∞ ; 3/2[", "]−∞ ; 3/2]"}},
      {"0", "-2", "3", {"[3/2 ; 3/2]", "]−∞ ; 3/2[", "]−∞ ; 3/2]", "]3/2 ; +∞[", "[3/2 ; +∞["}},
      {"0", "0", "0", {kR, "∅", kR, "∅", kR}},
      {"0", "0", "5", {"∅", kR, kR, "∅", "∅"}},
      {"0", "0", "-5", {"∅", "∅", "∅", kR, kR}},
  };
  // Equality comes first, then kInequalities in its own order. The expected texts rely on that
  // order being >, ≥, <, ≤.
  const Comparison comparisons[] = {Comparison::kEqual, kInequalities[0], kInequalities[1],
                                    kInequalities[2], kInequalities[3]};
  for (const Case& t : cases) {
    const StudyOutcome o = StudyTrinomial(t.a, t.b, t.c, ",");
    ASSERT_TRUE(o.Studied());
    const Study& s = o.study;
    // With a = 0 the signs come from the linear part. This check must precede the next line, which
    // dereferences linear whenever quadratic is absent.
    ASSERT_TRUE(s.quadratic || s.linear);
    const std::vector<SignInterval>& signs = s.quadratic ? s.quadratic->signs : s.linear->signs;
    for (std::size_t i = 0; i < 5; ++i)
      EXPECT_EQ(Held(SolutionSetOf(signs, comparisons[i])), t.sets[i])
          << t.a << " " << t.b << " " << t.c << ", comparison " << i;
  }
}

// Each expected text is compared with a whole printed line, not with its start.
struct Said {
  const char *a, *b, *c;
  // The equation's set, then the four inequalities in the lesson's order.
  std::array<const char*, 5> lines;
};

// The lesson states each set as it writes them: 𝒮 after the equation's
// part, the inequalities after the sign table, in that order, each ending on
// its set; an empty set and ℝ in words, one point or all reals but one as a
// condition on x; fractions as the text writes them, decimals for decimal
// data.
TEST(SolutionSet, TheLessonSaysThem) {
  // For 1, −0,3, 0,0225, Δ = 0,09 − 0,09 = 0 and the root is 0,3/2, expected as 0,15 and not 3/20.
  // The whole-number data 4, −12, 9 keep 3/2.
  const Said cases[] = {
      {"-1",
       "1",
       "1",
       {"𝒮 = {(1 − √5)/2 ; (1 + √5)/2}", "f(x) > 0 ⇔ x ∈ ](1 − √5)/2 ; (1 + √5)/2[",
        "f(x) ≥ 0 ⇔ x ∈ [(1 − √5)/2 ; (1 + √5)/2]",
        "f(x) < 0 ⇔ x ∈ ]−∞ ; (1 − √5)/2[ ∪ ](1 + √5)/2 ; +∞[",
        "f(x) ≤ 0 ⇔ x ∈ ]−∞ ; (1 − √5)/2] ∪ [(1 + √5)/2 ; +∞["}},
      {"4",
       "-12",
       "9",
       {"𝒮 = {3/2}", "f(x) > 0 ⇔ x ≠ 3/2 : 𝒮 = ℝ ∖ {3/2}",
        "f(x) ≥ 0 est vraie pour tout réel x : 𝒮 = ℝ",
        "l'inéquation f(x) < 0 n'a pas de solution : 𝒮 = ∅", "f(x) ≤ 0 ⇔ x = 3/2 : 𝒮 = {3/2}"}},
      {"-1",
       "0",
       "-1",
       {"𝒮 = ∅", "l'inéquation f(x) > 0 n'a pas de solution : 𝒮 = ∅",
        "l'inéquation f(x) ≥ 0 n'a pas de solution : 𝒮 = ∅",
        "f(x) < 0 est vraie pour tout réel x : 𝒮 = ℝ",
        "f(x) ≤ 0 est vraie pour tout réel x : 𝒮 = ℝ"}},
      {"0,5",
       "-1,5",
       "1",
       {"𝒮 = {1 ; 2}", "f(x) > 0 ⇔ x ∈ ]−∞ ; 1[ ∪ ]2 ; +∞[", "f(x) ≥ 0 ⇔ x ∈ ]−∞ ; 1] ∪ [2 ; +∞[",
        "f(x) < 0 ⇔ x ∈ ]1 ; 2[", "f(x) ≤ 0 ⇔ x ∈ [1 ; 2]"}},
      {"0",
       "-2",
       "3",
       {"𝒮 = {3/2}", "−2x + 3 > 0 ⇔ x ∈ ]−∞ ; 3/2[", "−2x + 3 ≥ 0 ⇔ x ∈ ]−∞ ; 3/2]",
        "−2x + 3 < 0 ⇔ x ∈ ]3/2 ; +∞[", "−2x + 3 ≤ 0 ⇔ x ∈ [3/2 ; +∞["}},
      {"0",
       "0",
       "0",
       {"𝒮 = ℝ", "l'inéquation 0 > 0 n'a pas de solution : 𝒮 = ∅",
        "0 ≥ 0 est vraie pour tout réel x : 𝒮 = ℝ",
        "l'inéquation 0 < 0 n'a pas de solution : 𝒮 = ∅",
        "0 ≤ 0 est vraie pour tout réel x : 𝒮 = ℝ"}},
      {"0",
       "0",
       "2,5",
       {"𝒮 = ∅", "2,5 > 0 est vraie pour tout réel x : 𝒮 = ℝ",
        "2,5 ≥ 0 est vraie pour tout réel x : 𝒮 = ℝ",
        "l'inéquation 2,5 < 0 n'a pas de solution : 𝒮 = ∅",
        "l'inéquation 2,5 ≤ 0 n'a pas de solution : 𝒮 = ∅"}},
      {"1",
       "-0,3",
       "0,0225",
       {"𝒮 = {0,15}", "f(x) > 0 ⇔ x ≠ 0,15 : 𝒮 = ℝ ∖ {0,15}",
        "f(x) ≥ 0 est vraie pour tout réel x : 𝒮 = ℝ",
        "l'inéquation f(x) < 0 n'a pas de solution : 𝒮 = ∅", "f(x) ≤ 0 ⇔ x = 0,15 : 𝒮 = {0,15}"}},
  };
  for (const Said& t : cases) {
    const StudyOutcome o = StudyTrinomial(t.a, t.b, t.c, ",");
    ASSERT_TRUE(o.Studied());
    const std::vector<std::string> lines = solveur::study::printed::Lines(o.study);
    // Each search starts just after the previous match, so a sentence printed too early counts as
    // missing. Other lines may stand in between.
    auto at = lines.begin();
    for (const char* expected : t.lines) {
      const auto found = std::find(at, lines.end(), expected);
      EXPECT_NE(found, lines.end()) << t.a << " " << t.b << " " << t.c << ": " << expected;
      // After a miss the position stays put, so the remaining sentences are still looked for and
      // nothing steps past the end.
      if (found != lines.end()) at = found + 1;
    }
  }
  // Where the sets stand: 𝒮 after the roots, the inequalities after the sign
  // table's sentence and before the variations.
  const std::vector<std::string> lines =
      solveur::study::printed::Lines(StudyTrinomial("1", "-3", "2", ",").study);
  // Index of the first line with this start, or lines.size() when there is none.
  const auto line = [&](std::string_view start) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.starts_with(start); }) -
           lines.begin();
  };
  // The + 1 asks for direct neighbours, so a line printed between the two would fail the test.
  // Here Δ = 9 − 8 = 1 and the roots are (3 ∓ 1)/2, that is 1 and 2.
  EXPECT_EQ(line("𝒮 = {1 ; 2}"), line("x₂ = ") + 1);
  EXPECT_EQ(line("Inéquations"), line("f(x) est du signe de a") + 1);
  EXPECT_EQ(line("Tableau de variations"), line("f(x) ≤ 0 ⇔") + 1);
}

}  // namespace
}  // namespace solveur::study
