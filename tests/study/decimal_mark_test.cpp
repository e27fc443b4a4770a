// The study under a decimal mark that the window's grammar reads as part of
// a number (a digit, a sign, an "e") or that cannot be seen. solveur-cli
// refuses such a mark, but the window takes whatever the locale gives, and
// the study must then write its decimals with it rather than abort.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "study/documents/latex_document.h"
#include "study/documents/worksheet.h"
#include "study/numbers/decimal.h"
#include "study/picture/svg_printer.h"
#include "study/picture/tikz_printer.h"
#include "study/print/json_printer.h"
#include "study/print/mathml_printer.h"
#include "study/print/text_printer.h"
#include "study/study.h"
#include "tests/support/printed_study.h"

namespace solveur::study {
namespace {

// The places are counted on the digits: looked for in the written text, a
// mark that is a digit was found among the whole part's digits, and the
// padding's length went below zero.
TEST(DecimalMark, ThreePlacesCountTheDigitsNotTheText) {
  const struct {
    Real x;
    const char* mark;
    std::string text;
  } cases[] = {
      {Real(-3, -1, 22), "1", "-71690"},
      {Real(Rational(-1, 2), Rational(1, 2), 3), "3", "03366"},
      {Rational(1, 3), "3", "03333"},
      {Rational(-1, 10000), "0", "-000001"},  // exact, in full
      {Rational(1499, 3000), "E", "0E500"},   // not taken for an exponent
      {Real(0, 1, 2), "-", "1-414"},
      {Rational(2, 3), " ", "0 667"},
      {Rational(Integer("1234567890123456789"), 10), "1", "1123456789012346E17"},
  };
  for (const auto& c : cases) EXPECT_EQ(ThreePlaces(c.x, c.mark), c.text) << c.text;
}

struct Equation {
  const char *a, *b, *c;
};

class AnyMark : public testing::TestWithParam<std::tuple<const char*, Equation>> {};

// The study and every printer of it: each gives something, or the study
// returns the window's error.
TEST_P(AnyMark, StudiesOrSaysTheWindowsError) {
  const auto& [mark, e] = GetParam();
  const StudyOutcome outcome = StudyTrinomial(e.a, e.b, e.c, mark);
  if (!outcome.Studied()) {
    EXPECT_FALSE(outcome.message.empty());
    return;
  }
  const Study& study = outcome.study;
  EXPECT_FALSE(printed::Lines(study).empty());
  EXPECT_FALSE(printed::Json(study).empty());
  EXPECT_FALSE(printed::MathMl(study).empty());
  EXPECT_FALSE(printed::LatexBody(study).empty());
  EXPECT_FALSE(printed::Svg(study).empty());
  EXPECT_FALSE(printed::Tikz(study).empty());
}

// The inputs that aborted, and texts that the window reads as a decimal
// only under such a mark ("1e5" is 1,5 when the mark is "e").
INSTANTIATE_TEST_SUITE_P(
    Marks, AnyMark,
    testing::Combine(testing::Values("0", "1", "6", "7", "9", "e", "E", "-", "+", " ", "\t", "\x01",
                                     "\x7F", "\u00A0"),
                     testing::Values(Equation{"1", "1", "1"}, Equation{"141", "1", "784"},
                                     Equation{"1e-310", "1", "0123456789012345"},
                                     Equation{"2", "1e5", "-1-5"}, Equation{"0,5", "1", "1"})));

TEST(DecimalMark, ADigitMarkStandsWhereTheDecimalsBegin) {
  const StudyOutcome outcome = StudyTrinomial("1", "1", "1", "1");
  ASSERT_TRUE(outcome.Studied());
  bool seen = false;
  for (const std::string& line : printed::Lines(outcome.study))
    if (line.starts_with("√(−Δ)")) {
      EXPECT_TRUE(line.ends_with("≈ 11732")) << line;
      seen = true;
    }
  EXPECT_TRUE(seen);
}

// The text of `sheet` from `from` up to the next `to`, or to its end.
std::string_view Between(std::string_view sheet, const std::string& from, std::string_view to) {
  const std::size_t start = sheet.find(from);
  if (start == std::string_view::npos) return {};
  const std::string_view rest = sheet.substr(start + from.size());
  return rest.substr(0, rest.find(to));
}

// Each correction studies the trinomial its statement gives, whatever the
// mark: the sheet's decimal coefficients were written back with the mark and
// read again, and under a digit 0,5 came back as 15. A sheet of full studies,
// whose corrections name their trinomial.
TEST(DecimalMark, TheWorksheetCorrectsItsOwnEquations) {
  constexpr std::string_view kTrinomial = "On considère le trinôme $f(x) = ";
  for (const char* mark : {",", "1", "0", "5", "e", "E", "-", " "}) {
    const std::string sheet =
        WorksheetLatex({.count = 20, .seed = 1, .kinds = {StatementKind::kFullStudy}}, mark);
    int checked = 0;
    for (int i = 1; i <= 20; ++i) {
      const std::string number = std::to_string(i);
      const std::string_view statement =
          Between(sheet, "\\paragraph{Exercice " + number + "~:}", "\\paragraph");
      const std::size_t at = statement.find(kTrinomial);
      if (at == std::string_view::npos) continue;
      const std::string_view rest = statement.substr(at + kTrinomial.size());
      const std::string equation = "$f(x) = " + std::string(rest.substr(0, rest.find('$'))) + "$";
      EXPECT_NE(Between(sheet, "\\section*{Exercice " + number + "}", "\\section*{").find(equation),
                std::string_view::npos)
          << "mark " << mark << ", exercise " << i << ": " << equation;
      ++checked;
    }
    EXPECT_GE(checked, 15) << mark;
  }
}

// An exercise is studied as it reads, whatever the mark: its reduced form's
// decimals went to the window as texts in the mark, which under a digit read
// back as other numbers (0.5 as 15).
TEST(DecimalMark, AnExerciseIsStudiedAsItReads) {
  for (const char* mark : {",", ".", "1", "0", "7", "e", "E", "-", "+"})
    for (const char* text : {"0.5x^2 - 2 = 0", "x^2 = 0.25x + 1.5", "0.1x + 0.02 = 0"}) {
      const auto studied = StudyExercise(text, mark);
      const Study* study = std::get_if<Study>(&studied);
      ASSERT_NE(study, nullptr) << text << ", mark " << mark;
      ASSERT_TRUE(study->coefficients && study->exercise) << text;
      EXPECT_EQ(*study->coefficients, study->exercise->reduced) << text << ", mark " << mark;
    }
}

}  // namespace
}  // namespace solveur::study
