// The writing a teacher would mark, each fault with the equation that showed
// it: the text's line as the lesson writes it, and what it must no longer
// write.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "study/documents/latex_document.h"
#include "study/print/text_printer.h"
#include "study/study.h"
#include "tests/support/printed_study.h"

namespace solveur::study {
namespace {

struct Writing {
  const char *a, *b, *c;
  std::string_view written;  // a line holds it
  std::string_view never;    // no line holds it; empty for none
};

void PrintTo(const Writing& w, std::ostream* out) {
  *out << w.a << " " << w.b << " " << w.c << ": " << w.written;
}

class LessonWriting : public testing::TestWithParam<Writing> {};

TEST_P(LessonWriting, AsATeacherWritesIt) {
  const Writing& w = GetParam();
  const StudyOutcome outcome = StudyTrinomial(w.a, w.b, w.c, ",");
  ASSERT_TRUE(outcome.Studied());
  const std::vector<std::string> lines = printed::Lines(outcome.study);
  const auto holds = [&](std::string_view part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != line.npos; });
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  EXPECT_TRUE(holds(w.written)) << text;
  if (!w.never.empty()) {
    EXPECT_FALSE(holds(w.never)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LessonWriting,
    testing::Values(
        // An exact decimal in full after "=", up to ten places; "≈ 0,000"
        // never hides a value nor its sign.
        Writing{"0,25", "41,1", "2,0075", "= 1687,2025", "≈ 1687,202"},
        Writing{"1", "0", "-0,0625", "= −0,0625", "≈ −0,062"},
        Writing{"1000", "1", "1", "α = −b/(2a) = −1/2000 = −0,0005", "≈ 0,000"},
        Writing{"100", "-1", "0,0025", "= 0,000025", "≈ 0,000"},
        Writing{"1", "-2E10", "1", "x₁ = (−b − √Δ)/(2a)", "≈ 0,000"},
        Writing{"-590000000000", "-26,69", "4",
                "α = −b/(2a) = 26,69/(−1\u202F180\u202F000\u202F000\u202F000)", "≈ 0,000"},
        // The note on rounding says how the smallest values were rounded.
        Writing{"-590000000000", "-26,69", "4",
                "arrondies au millième, ou à trois chiffres significatifs quand elles sont plus "
                "petites.",
                ""},
        Writing{"1", "6", "-13", "Les valeurs précédées de ≈ sont arrondies au millième.",
                "significatifs"},
        // Digits grouped by three, with a narrow no-break space.
        Writing{"1000000", "-3000000", "2000000",
                "= 9\u202F000\u202F000\u202F000\u202F000 − 8\u202F000\u202F000\u202F000\u202F000",
                "9000000000000"},
        Writing{"1000000", "-3000000", "2000000", "β = −Δ/(4a) = ", "−250000"},
        Writing{"1000000", "-3000000", "2000000", "−250\u202F000", ""},
        // Decimal data gets decimal answers where they are exact; integer
        // data keeps its fractions.
        Writing{"0,5", "-1", "-4", "f(x) = a(x − α)² + β = 0,5(x − 1)² − 4,5", "(x − 1)² − 9/2"},
        Writing{"-1,2", "3,6", "4,8", "= −1,2(x − 1,5)² + 7,5", "15/2"},
        Writing{"1", "-0,3", "0,0225", "𝒮 = {0,15}", "3/20"},
        Writing{"0,5", "0,3", "-0,2", "Δ = b² − 4ac = 0,3² − 4 × 0,5 × (−0,2) = 0,09 + 0,4 = 0,49",
                "49/100"},
        Writing{"0,5", "0,3", "-0,2", "√Δ = 0,7", "√(49/100)"},
        Writing{"2", "-1", "-6", "α = −b/(2a) = 1/4 = 0,25", "S(0,25"},
        // No division by 1, no member said twice.
        Writing{"0,5", "-1", "-4", "x₁ = (−b − √Δ)/(2a) = 1 − 3 = −2", "/1 "},
        Writing{"0,25", "41,1", "2,0075", "β = −Δ/(4a) = −1687,2025", "/1 "},
        Writing{"7", "13", "-29", "x₁ = (−b − √Δ)/(2a) = (−13 − 3√109)/14 ≈ −3,166",
                "(−13 − 3√109)/14 = (−13 − 3√109)/14"},
        // A double root's sum and product.
        Writing{"1", "-6", "9", "2x₀ = −b/a = 6", "x₀ + x₀"},
        Writing{"1", "-6", "9", "x₀² = c/a = 9", "x₀ × x₀"},
        // Each inequality ends on its set, said in words where it is empty or
        // every real, as a condition on x where it is one point.
        Writing{"1", "-6", "9", "l'inéquation f(x) < 0 n'a pas de solution : 𝒮 = ∅", "x ∈ ∅"},
        Writing{"1", "-6", "9", "f(x) ≤ 0 ⇔ x = 3 : 𝒮 = {3}", "x ∈ {3}"},
        Writing{"1", "-6", "9", "f(x) > 0 ⇔ x ≠ 3 : 𝒮 = ℝ ∖ {3}", "x ∈ ℝ ∖"},
        Writing{"0", "0", "3", "3 > 0 est vraie pour tout réel x : 𝒮 = ℝ", "x ∈ ℝ"},
        // The roots named as the lesson defines them, x₁ = (−b − √Δ)/(2a),
        // and the factored form in that order.
        Writing{"-1", "4", "0", "x₁ = (−b − √Δ)/(2a) = (−4 − 4)/(−2) = 4", ""},
        Writing{"-1", "4", "0", "f(x) = a(x − x₁)(x − x₂) = −(x − 4)(x − 0) = −x(x − 4)", ""},
        Writing{"-1", "3", "-1", "= −(x − (3 + √5)/2)(x − (3 − √5)/2)", ""},
        // 𝒮 for the set, S for the vertex.
        Writing{"1", "-5", "6", "𝒮 = {2 ; 3}", "S = {"},
        Writing{"1", "-5", "6", "Le sommet de la parabole est S(5/2 ; −1/4)", ""}));

// The sign table's roots too long for a cell are named as the text and the
// picture name them: x₁ = (−b − √Δ)/(2a), the larger root when a < 0, stands
// on the right.
TEST(LessonWriting, TheLatexTableNamesTheRootsAsTheLesson) {
  const StudyOutcome outcome = StudyTrinomial("-1", "1234567890123456789012345", "1", ",");
  ASSERT_TRUE(outcome.Studied());
  const std::string latex = printed::LatexBody(outcome.study);
  EXPECT_NE(latex.find("{$- \\infty$, $x_{2}$, $x_{1}$, $+ \\infty$}"), std::string::npos) << latex;
}

}  // namespace
}  // namespace solveur::study
