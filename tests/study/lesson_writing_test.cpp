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
        // Digits grouped by three, with a narrow no-break space.
        Writing{"1000000", "-3000000", "2000000",
                "= 9\u202F000\u202F000\u202F000\u202F000 − 8\u202F000\u202F000\u202F000\u202F000",
                "9000000000000"},
        Writing{"1000000", "-3000000", "2000000", "β = −Δ/(4a) = ", "−250000"},
        Writing{"1000000", "-3000000", "2000000", "−250\u202F000", ""},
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
