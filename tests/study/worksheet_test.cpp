#include "study/documents/worksheet.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "study/numbers/decimal.h"
#include "study/study.h"

namespace solveur::study {
namespace {

std::string Equation(const Exercise& e) {
  return CoefficientText(e.coefficients[0], ",") + " " + CoefficientText(e.coefficients[1], ",") +
         " " + CoefficientText(e.coefficients[2], ",");
}

// The generator's raw numbers are fixed by the C++ standard and mapped to
// ranges by the sheet's own code: every platform draws this sheet for seed 1.
TEST(Worksheet, SeedOneGivesTheSameSheetEverywhere) {
  const char* const expected[] = {
      "12 -7 -12",   "1 -3 9",       "0,5 -4,5 10", "-6 22 -20", "1 0 -5",  "-1 8 -1", "-1 -6 -5",
      "-0,1 0,9 -2", "0,2 -0,6 0,4", "8 -6 -5",     "1 1 -6",    "3 -2 5",  "1 3 6",   "-1 -4 -3",
      "-9 18 -9",    "0 -2 -8",      "4 -20 25",    "2 6 4",     "1 10 25", "-1 4 3",
  };
  const std::vector<Exercise> sheet = PickExercises(20, 1);
  ASSERT_EQ(sheet.size(), std::size(expected));
  for (std::size_t i = 0; i < sheet.size(); ++i) EXPECT_EQ(Equation(sheet[i]), expected[i]) << i;
}

// Each exercise is of the kind it claims, as its exact study finds; the first
// degree comes at most once, and no equation twice.
TEST(Worksheet, EachExerciseIsOfItsKind) {
  for (const std::uint64_t seed : {0ULL, 1ULL, 2ULL, 12345ULL, 18446744073709551615ULL}) {
    for (const int count : {1, 6, 7, 20, kMaxExercises}) {
      const std::vector<Exercise> sheet = PickExercises(count, seed);
      ASSERT_EQ(sheet.size(), static_cast<std::size_t>(count));
      std::set<std::string> seen;
      int firstDegree = 0;
      for (const Exercise& e : sheet) {
        const std::string equation = Equation(e);
        EXPECT_TRUE(seen.insert(equation).second) << equation << " twice, seed " << seed;
        for (const Rational& c : e.coefficients) {
          EXPECT_LE(abs(c), 40) << equation;
          EXPECT_EQ(10 % boost::multiprecision::denominator(c), 0) << equation;
        }
        const StudyOutcome o = StudyTrinomial(CoefficientText(e.coefficients[0], ","),
                                              CoefficientText(e.coefficients[1], ","),
                                              CoefficientText(e.coefficients[2], ","), ",");
        ASSERT_TRUE(o.Studied()) << equation;
        if (e.kind == ExerciseKind::kFirstDegree) {
          ++firstDegree;
          EXPECT_EQ(o.study.degree, 1) << equation;
          continue;
        }
        ASSERT_TRUE(o.study.quadratic) << equation;
        const QuadraticStudy& q = *o.study.quadratic;
        const auto roots = q.realRoots;
        switch (e.kind) {
          case ExerciseKind::kWholeRoots:
          case ExerciseKind::kDecimals:
            ASSERT_EQ(q.rootsKind, RootsKind::kTwoReal) << equation;
            EXPECT_TRUE(IsWhole(roots[0]) && IsWhole(roots[1])) << equation;
            EXPECT_EQ(e.kind == ExerciseKind::kDecimals, !IsWhole(e.coefficients[0]) ||
                                                             !IsWhole(e.coefficients[1]) ||
                                                             !IsWhole(e.coefficients[2]))
                << equation;
            break;
          case ExerciseKind::kRationalRoots:
            ASSERT_EQ(q.rootsKind, RootsKind::kTwoReal) << equation;
            EXPECT_TRUE(roots[0].IsRational() && roots[1].IsRational()) << equation;
            EXPECT_FALSE(IsWhole(roots[0]) && IsWhole(roots[1])) << equation;
            break;
          case ExerciseKind::kSurdRoots:
            ASSERT_EQ(q.rootsKind, RootsKind::kTwoReal) << equation;
            EXPECT_FALSE(roots[0].IsRational()) << equation;
            break;
          case ExerciseKind::kDoubleRoot:
            EXPECT_EQ(q.rootsKind, RootsKind::kDouble) << equation;
            break;
          case ExerciseKind::kNoRealRoot:
            EXPECT_EQ(q.rootsKind, RootsKind::kComplexPair) << equation;
            break;
          case ExerciseKind::kFirstDegree:
            break;
        }
      }
      EXPECT_EQ(firstDegree, count >= 7 ? 1 : 0) << "seed " << seed;
    }
  }
}

// An exercise's heading, statement or correction, asks for the room of its
// first lines, so that it never stands alone at the foot of a page.
TEST(Worksheet, NoHeadingAloneAtTheFootOfAPage) {
  const std::string sheet = WorksheetLatex(12, 3, ",");
  EXPECT_NE(sheet.find("\\usepackage{needspace}"), std::string::npos);
  int headings = 0;
  for (const std::string_view heading : {"\\paragraph{Exercice ", "\\section*{Exercice "})
    for (std::size_t at = sheet.find(heading); at != std::string::npos;
         at = sheet.find(heading, at + 1)) {
      ++headings;
      const std::size_t line = sheet.rfind('\n', at - 2);
      EXPECT_TRUE(sheet.compare(line + 1, 10, "\\needspace") == 0) << sheet.substr(at, 40);
    }
  EXPECT_EQ(headings, 24);
}

}  // namespace
}  // namespace solveur::study
