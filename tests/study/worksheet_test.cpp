#include "study/documents/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "study/exercise/exercise.h"
#include "study/exercise/method.h"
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
    // 6 and 7 lie on either side of the length from which a sheet includes a first-degree
    // equation.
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
          // Denominators 1, 2, 5 and 10 pass, that is at most one decimal: 0,5 is 1/2 and 10 % 2 =
          // 0, but 0,25 is 1/4 and 10 % 4 = 2.
          EXPECT_EQ(10 % boost::multiprecision::denominator(c), 0) << equation;
        }
        const StudyOutcome o = StudyTrinomial(CoefficientText(e.coefficients[0], ","),
                                              CoefficientText(e.coefficients[1], ","),
                                              CoefficientText(e.coefficients[2], ","), ",");
        ASSERT_TRUE(o.Studied()) << equation;
        if (e.kind == ExerciseKind::kFirstDegree) {
          ++firstDegree;
          EXPECT_EQ(o.study.degree, 1) << equation;
          // Everything below reads the quadratic part, so the first degree leaves here; its case
          // in the switch only completes the enumeration.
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
            // Equality tests both directions: kDecimals needs a coefficient that is not whole,
            // kWholeRoots allows none. 0,5 −4,5 10 has the whole roots 4 and 5 and belongs to
            // kDecimals.
            EXPECT_EQ(e.kind == ExerciseKind::kDecimals, !IsWhole(e.coefficients[0]) ||
                                                             !IsWhole(e.coefficients[1]) ||
                                                             !IsWhole(e.coefficients[2]))
                << equation;
            break;
          case ExerciseKind::kRationalRoots:
            ASSERT_EQ(q.rootsKind, RootsKind::kTwoReal) << equation;
            EXPECT_TRUE(roots[0].IsRational() && roots[1].IsRational()) << equation;
            // One whole root is allowed, two are not: 12 −7 −12 has Δ = 625 and roots 4/3 and
            // −3/4.
            EXPECT_FALSE(IsWhole(roots[0]) && IsWhole(roots[1])) << equation;
            break;
          case ExerciseKind::kSurdRoots:
            ASSERT_EQ(q.rootsKind, RootsKind::kTwoReal) << equation;
            // One root is enough: with rational coefficients the two add up to −b/a, so both are
            // rational or neither is.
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

// ---- The statements ----

// The generator's numbers and the sheet's own mapping of them, on every
// platform and in the page's module: seed 1's sheet of twelve.
TEST(WorksheetStatements, SeedOneGivesTheSameSheetEverywhere) {
  const char* const expected[] = {
      "−2x² − 4x = 0", "2x² − 9 = 0",   "(3x + 1)² = 1",     "x(x + 6) = 4x + 8",
      "x² − 2x + 8",   "−2x² + 8x − 6", "x² + 5x − 6",       "−4x² + 6x + 10",
      "x² + 2x − 24",  "−2x² − 4x + 7", "−x² − 7x − 10 < 0", "x² − 5x + 9",
  };
  const std::vector<Statement> sheet = PickStatements(12, 1, kStatementKinds);
  std::vector<std::string> texts;
  for (const Statement& s : sheet) texts.push_back(s.text);
  EXPECT_EQ(texts, std::vector<std::string>(std::begin(expected), std::end(expected)));
}

// A sheet of twelve holds every kind, from the easiest to the hardest; a
// kind asked alone fills the sheet.
TEST(WorksheetStatements, EveryKindInTheOrderOfASheet) {
  for (const std::uint64_t seed : {0ULL, 1ULL, 2ULL, 12345ULL, 18446744073709551615ULL}) {
    const std::vector<Statement> sheet = PickStatements(12, seed, kStatementKinds);
    ASSERT_EQ(sheet.size(), 12U);
    std::set<StatementKind> kinds;
    for (const Statement& s : sheet) kinds.insert(s.kind);
    EXPECT_EQ(kinds.size(), kStatementKinds.size()) << "seed " << seed;
    EXPECT_TRUE(std::ranges::is_sorted(sheet, {}, &Statement::kind)) << "seed " << seed;
    for (const StatementKind kind : kStatementKinds) {
      const std::array one{kind};
      const std::vector<Statement> alone = PickStatements(kMaxExercises, seed, one);
      ASSERT_EQ(alone.size(), static_cast<std::size_t>(kMaxExercises)) << StatementKindName(kind);
      std::set<std::string> texts;
      for (const Statement& s : alone) {
        EXPECT_EQ(s.kind, kind);
        texts.insert(s.text);
      }
      EXPECT_EQ(texts.size(), alone.size()) << StatementKindName(kind) << " repeats a statement";
    }
  }
  // Nothing to draw from, or a count out of range: no sheet rather than a
  // made-up one.
  EXPECT_TRUE(PickStatements(12, 1, {}).empty());
  EXPECT_TRUE(PickStatements(0, 1, kStatementKinds).empty());
  EXPECT_TRUE(PickStatements(kMaxExercises + 1, 1, kStatementKinds).empty());
}

// Each statement is read back by the exercise reader, and reads as what its
// kind asks: a sheet never states what the solver does not read, nor asks a
// factorisation of a trinomial without real roots.
TEST(WorksheetStatements, EachIsReadBackAsItsKind) {
  using exercise::Method;
  for (const std::uint64_t seed : {0ULL, 1ULL, 7ULL, 99ULL}) {
    for (const StatementKind kind : kStatementKinds) {
      const std::array one{kind};
      for (const Statement& s : PickStatements(40, seed, one)) {
        const auto read = exercise::ReadExercise(s.text, ",");
        const auto* e = std::get_if<exercise::Exercise>(&read);
        ASSERT_NE(e, nullptr) << s.text;
        const Rational& a = e->reduced[0];
        const Rational& b = e->reduced[1];
        const Rational& c = e->reduced[2];
        ASSERT_NE(a, 0) << s.text;
        const Method method = exercise::ChooseMethod(*e).method;
        const bool bare = !e->right.has_value();
        const Study study = StudyCoefficients(e->reduced, ",");
        ASSERT_TRUE(study.quadratic) << s.text;
        switch (kind) {
          case StatementKind::kWithoutDiscriminant:
            EXPECT_TRUE((b == 0) != (c == 0)) << s.text;
            EXPECT_TRUE(method == Method::kCommonFactor || method == Method::kSquareRoot) << s.text;
            break;
          case StatementKind::kEquation:
            // Written otherwise than its reduced form: a side to expand.
            EXPECT_FALSE(bare) << s.text;
            EXPECT_NE(s.text.find('('), std::string::npos) << s.text;
            EXPECT_EQ(e->relation, exercise::Relation::kEqual) << s.text;
            break;
          case StatementKind::kInequality:
            EXPECT_FALSE(bare) << s.text;
            EXPECT_NE(e->relation, exercise::Relation::kEqual) << s.text;
            EXPECT_EQ(study.quadratic->rootsKind, RootsKind::kTwoReal) << s.text;
            break;
          case StatementKind::kFactorisation:
            EXPECT_TRUE(bare) << s.text;
            EXPECT_NE(study.quadratic->rootsKind, RootsKind::kComplexPair) << s.text;
            EXPECT_TRUE(study.quadratic->realRoots[0].IsRational()) << s.text;
            break;
          case StatementKind::kCanonicalForm:
            // α and β whole, as a sheet gives them.
            EXPECT_TRUE(bare) << s.text;
            EXPECT_EQ(boost::multiprecision::denominator(Rational(b / (2 * a))), 1) << s.text;
            EXPECT_EQ(boost::multiprecision::denominator(Rational(c - b * b / (4 * a))), 1)
                << s.text;
            break;
          case StatementKind::kSign:
          case StatementKind::kFullStudy:
            EXPECT_TRUE(bare) << s.text;
            break;
        }
      }
    }
  }
}

// What each correction holds: what its statement asked, the full study only
// where it was asked, and never ℂ, outside the Première programme, even for
// a trinomial without real roots.
TEST(WorksheetCorrections, AnswerWhatWasAskedWithoutComplexNumbers) {
  const std::string sheet = WorksheetLatex(40, 4, ",");
  const std::string_view key = std::string_view(sheet).substr(sheet.find("Corrigé"));
  const std::vector<Statement> statements = PickStatements(40, 4, kStatementKinds);
  ASSERT_EQ(statements.size(), 40U);
  bool withoutRealRoots = false;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    const std::string heading = "\\section*{Exercice " + std::to_string(i + 1) + "}";
    const std::size_t at = key.find(heading);
    ASSERT_NE(at, std::string_view::npos) << heading;
    const std::string_view correction =
        key.substr(at, key.find("\\section*{", at + heading.size()) - at);
    const auto has = [&](std::string_view what) {
      return correction.find(what) != std::string_view::npos;
    };
    const StatementKind kind = statements[i].kind;
    const std::string& text = statements[i].text;
    EXPECT_EQ(has("{Tableau de variations}"), kind == StatementKind::kFullStudy) << text;
    // Δ where the lesson's method is Δ: never for c = 0 or b = 0.
    const bool solved = kind == StatementKind::kWithoutDiscriminant ||
                        kind == StatementKind::kEquation || kind == StatementKind::kInequality;
    EXPECT_EQ(has("{Discriminant}"), !solved || has("Aucune méthode directe")) << text;
    EXPECT_FALSE(kind == StatementKind::kWithoutDiscriminant && has("Aucune méthode")) << text;
    EXPECT_FALSE(has("mathbb{C}") || has("z_{1}") || has("complexe")) << text;
    withoutRealRoots = withoutRealRoots || has("n'a pas de solution réelle");
    switch (kind) {
      case StatementKind::kWithoutDiscriminant:
      case StatementKind::kEquation:
      case StatementKind::kInequality:
        EXPECT_TRUE(has("mathcal{S}")) << text;  // ends on its set
        break;
      case StatementKind::kCanonicalForm:
        EXPECT_TRUE(has("{Forme canonique}") && (has("minimum") || has("maximum"))) << text;
        break;
      case StatementKind::kFactorisation:
        EXPECT_TRUE(has("{Forme factorisée}")) << text;
        break;
      case StatementKind::kSign:
        EXPECT_TRUE(has("{Tableau de signes}")) << text;
        break;
      case StatementKind::kFullStudy:
        EXPECT_TRUE(has("tikzpicture")) << text;
        break;
    }
  }
  EXPECT_TRUE(withoutRealRoots) << "no trinomial without real roots to read";
}

// The sheet handed out and the teacher's key, alone or together: the room
// for a name, a class and a date on the sheet only.
TEST(WorksheetParts, StatementsAndKeyAloneOrTogether) {
  struct Case {
    WorksheetPart part;
    bool statements, key;
  };
  for (const Case c :
       {Case{WorksheetPart::kBoth, true, true}, Case{WorksheetPart::kStatements, true, false},
        Case{WorksheetPart::kKey, false, true}}) {
    const std::string sheet = WorksheetLatex({.count = 5, .seed = 2, .part = c.part}, ",");
    const auto has = [&](std::string_view what) { return sheet.find(what) != std::string::npos; };
    EXPECT_EQ(has("\\paragraph{Exercice 5~:}"), c.statements);
    EXPECT_EQ(has("Nom~:") && has("Classe~:") && has("Date~:"), c.statements);
    EXPECT_EQ(has("\\section*{Exercice 5}"), c.key);
    EXPECT_EQ(has("\\newpage"), c.statements && c.key);
    EXPECT_TRUE(sheet.ends_with("\\end{document}\n"));
  }
  // The first line says how to write this document again.
  EXPECT_TRUE(WorksheetLatex({.count = 5,
                              .seed = 2,
                              .kinds = {StatementKind::kInequality, StatementKind::kSign},
                              .part = WorksheetPart::kKey},
                             ",")
                  .starts_with("% Écrit par solveur-cli --worksheet 5 --seed 2 --kinds "
                               "signe,inequation --key\n"));
}

}  // namespace
}  // namespace solveur::study
