#include "study/solution_set.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "study/exact_text.h"

namespace solveur::study {
namespace {

// Every interval as it is held, with its brackets: a single point shows as
// [x₀ ; x₀], so that the test sees the data rather than a printer's forms.
std::string Held(const SolutionSet& set) {
  if (set.empty()) return "∅";
  std::string out;
  for (const Interval& i : set) {
    if (!out.empty()) out += " ∪ ";
    out += (i.fromClosed ? "[" : "]") + BoundText(i.from) + " ; " + BoundText(i.to) +
           (i.toClosed ? "]" : "[");
  }
  return out;
}

struct Case {
  const char *a, *b, *c;
  // f(x) = 0, > 0, ≥ 0, < 0, ≤ 0.
  std::array<const char*, 5> sets;
};

constexpr const char* kR = "]−∞ ; +∞[";

// Each shape of sign table and each sign of its leading coefficient.
TEST(SolutionSet, FromTheSignTable) {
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
  const Comparison comparisons[] = {Comparison::kEqual, kInequalities[0], kInequalities[1],
                                    kInequalities[2], kInequalities[3]};
  for (const Case& t : cases) {
    const StudyOutcome o = StudyTrinomial(t.a, t.b, t.c, ",");
    ASSERT_TRUE(o.Studied());
    const Study& s = o.study;
    ASSERT_TRUE(s.quadratic || s.linear);
    const std::vector<SignInterval>& signs = s.quadratic ? s.quadratic->signs : s.linear->signs;
    for (std::size_t i = 0; i < 5; ++i)
      EXPECT_EQ(Held(SolutionSetOf(signs, comparisons[i])), t.sets[i])
          << t.a << " " << t.b << " " << t.c << ", comparison " << i;
  }
}

}  // namespace
}  // namespace solveur::study
