#include "study/study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "study/print/exact_text.h"
#include "study/print/json_printer.h"
#include "study/print/text_printer.h"
#include "tests/support/printed_study.h"

namespace solveur::study {
namespace {

// The line of the study's text that starts with `prefix`, or "" when none;
// with `after`, the first such line after the line `after`.
std::string Line(const Study& study, std::string_view prefix, std::string_view after = "") {
  bool seen = after.empty();
  for (const std::string& line : solveur::study::printed::Lines(study)) {
    if (seen && line.starts_with(prefix)) return line;
    seen = seen || line == after;
  }
  return "";
}

struct Textbook {
  const char *a, *b, *c;
  const char* delta;
  std::vector<std::string> roots;  // as RealText writes them, ascending
  const char* vertex;              // "α ; β"
  const char* canonical;
  const char* factored;
  bool windowAgrees;
};

// The lesson's classic exercises, with their exact answers; the forms show
// that signs are folded ("+ 3", never "+ −3" nor "1x").
TEST(Study, TextbookCases) {
  const Textbook cases[] = {
      {"1", "-3", "2", "1", {"1", "2"}, "3/2 ; −1/4", "(x − 3/2)² − 1/4", "(x − 1)(x − 2)", true},
      {"2",
       "-1",
       "-6",
       "49",
       {"−3/2", "2"},
       "1/4 ; −49/8",
       "2(x − 1/4)² − 49/8",
       "2(x + 3/2)(x − 2)",
       true},
      {"1",
       "6",
       "-13",
       "88",
       {"−3 − √22", "−3 + √22"},
       "−3 ; −22",
       "(x + 3)² − 22",
       "(x + 3 + √22)(x + 3 − √22)",
       true},
      {"-1",
       "3",
       "-1",
       "5",
       {"(3 − √5)/2", "(3 + √5)/2"},
       "3/2 ; 5/4",
       "−(x − 3/2)² + 5/4",
       "−(x − (3 + √5)/2)(x − (3 − √5)/2)",  // x₁, the larger root when a < 0, first
       true},
      {"3",
       "3",
       "3",
       "−27",
       {},
       "−1/2 ; 9/4",
       "3(x + 1/2)² + 9/4",
       "Δ < 0 : f(x) ne se factorise pas dans ℝ.",
       true},
      {"1", "0", "-2", "8", {"−√2", "√2"}, "0 ; −2", "x² − 2", "(x + √2)(x − √2)", true},
      {"0,5",
       "-1,5",
       "1",
       "1/4",
       {"1", "2"},
       "3/2 ; −1/8",
       "0,5(x − 1,5)² − 0,125",  // decimal data, decimal answers
       "0,5(x − 1)(x − 2)",
       true},
      {"1", "0,2", "0,01", "0", {"−1/10"}, "−1/10 ; 0", "(x + 0,1)²", "(x + 0,1)²", false},
      {"1", "-2", "1", "0", {"1"}, "1 ; 0", "(x − 1)²", "(x − 1)²", true},
      {"-2", "0", "0", "0", {"0"}, "0 ; 0", "−2x²", "−2x²", true},
      // Exponents: 10^20·x² − 1 has roots ±10^-10 (their digits grouped by
      // U+202F, a narrow no-break space); the window cannot round
      // Δ = 4·10^20 to thousandths, nor could it computing exactly.
      {"1E20",
       "0",
       "-1",
       "400\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000",
       {"−1/10\u202F000\u202F000\u202F000", "1/10\u202F000\u202F000\u202F000"},
       "0 ; −1",
       "100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000x² − 1",
       "100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000(x + "
       "1/10\u202F000\u202F000\u202F000)(x − 1/10\u202F000\u202F000\u202F000)",
       true},
      {"1e-3", "2e-3", "1E-3", "0", {"−1"}, "−1 ; 0", "0,001(x + 1)²", "0,001(x + 1)²", true},
      // A root at 0 gives the factor x, first whatever the other root.
      {"1", "3", "0", "9", {"−3", "0"}, "−3/2 ; −9/4", "(x + 3/2)² − 9/4", "x(x + 3)", true},
      {"-1", "3", "0", "9", {"0", "3"}, "3/2 ; 9/4", "−(x − 3/2)² + 9/4", "−x(x − 3)", true},
      // Roots over a denominator below their fraction bar: x + (3 + √5)/2.
      {"1",
       "3",
       "1",
       "5",
       {"(−3 − √5)/2", "(−3 + √5)/2"},
       "−3/2 ; −5/4",
       "(x + 3/2)² − 5/4",
       "(x + (3 + √5)/2)(x + (3 − √5)/2)",
       true},
  };
  for (const Textbook& t : cases) {
    SCOPED_TRACE(std::string(t.a) + " " + t.b + " " + t.c);
    const StudyOutcome o = StudyTrinomial(t.a, t.b, t.c, ",");
    ASSERT_TRUE(o.Studied());
    ASSERT_TRUE(o.study.quadratic);
    const QuadraticStudy& q = *o.study.quadratic;
    EXPECT_EQ(RationalText(q.delta), t.delta);
    std::vector<std::string> roots;
    for (const Real& x : q.realRoots) roots.push_back(RealText(x));
    EXPECT_EQ(roots, t.roots);
    EXPECT_EQ(RationalText(q.vertexX) + " ; " + RationalText(q.vertexY), t.vertex);
    const std::string canonical = Line(o.study, "f(x) = ", "Forme canonique :");
    EXPECT_TRUE(canonical.ends_with(std::string(" = ") + t.canonical)) << canonical;
    const std::string factored = Line(o.study, "", "Forme factorisée :");
    EXPECT_TRUE(factored.ends_with(t.factored)) << factored;
    EXPECT_EQ(o.study.windowAgrees, t.windowAgrees);
    EXPECT_EQ(q.sum, -(*o.study.coefficients)[1] / (*o.study.coefficients)[0]);
    EXPECT_EQ(q.product, (*o.study.coefficients)[2] / (*o.study.coefficients)[0]);
  }
}

// Each step as the lesson writes it: the substitutions, "=" before an exact
// decimal and "≈" with three places before a rounded one, the roots named by
// their formula whatever the sign of a, the sign's conclusion in words.
TEST(Study, WritesEachStepAsTheLesson) {
  struct Said {
    const char *a, *b, *c;
    const char* line;
    bool present;
  } const cases[] = {
      {"1", "6", "-13", "Δ = b² − 4ac = 6² − 4 × 1 × (−13) = 36 + 52 = 88", true},
      {"1", "6", "-13", "x₁ = (−b − √Δ)/(2a) = (−6 − 2√22)/2 = −3 − √22 ≈ −7,690", true},
      {"1", "6", "-13", "α = −b/(2a) = −6/2 = −3", true},
      {"1", "6", "-13", "β = −Δ/(4a) = −88/4 = −22", true},
      {"1", "6", "-13",
       "a > 0 : la parabole est tournée vers le haut ; f admet un minimum égal à −22, atteint en "
       "x = −3.",
       true},
      {"1", "6", "-13", "Les valeurs précédées de ≈ sont arrondies au millième.", true},
      {"1", "-5", "6", "Δ = b² − 4ac = (−5)² − 4 × 1 × 6 = 25 − 24 = 1", true},
      {"1", "-3", "2", "β = −Δ/(4a) = −1/4 = −0,25", true},
      {"1", "-3", "2", "Les valeurs précédées de ≈ sont arrondies au millième.", false},
      {"2", "-1", "-6", "x₁ = (−b − √Δ)/(2a) = (1 − 7)/4 = −3/2 = −1,5", true},
      {"2", "-1", "-6", "x₁ + x₂ = −b/a = 1/2 = 0,5", true},
      {"-1", "3", "-1", "x₁ = (−b − √Δ)/(2a) = (−3 − √5)/(−2) = (3 + √5)/2 ≈ 2,618", true},
      {"-1", "3", "-1",
       "f(x) est du signe de a (négatif) à l'extérieur des racines et du signe contraire entre "
       "elles.",
       true},
      // A coefficient of more places than a student types stays a fraction,
      // in brackets as a factor.
      {"1E-11", "1", "1",
       "Δ = b² − 4ac = 1² − 4 × (1/100\u202F000\u202F000\u202F000) × 1 = 1 − "
       "1/25\u202F000\u202F000\u202F000 = "
       "24\u202F999\u202F999\u202F999/25\u202F000\u202F000\u202F000 ≈ 1,000",
       true},
      {"0,1", "0,3", "-0,4", "Étude du trinôme f(x) = 0,1x² + 0,3x − 0,4 et de l'équation f(x) = 0",
       true},
      {"0,1", "0,3", "-0,4", "Δ = b² − 4ac = 0,3² − 4 × 0,1 × (−0,4) = 0,09 + 0,16 = 0,25", true},
      {"3", "0", "-12", "f(x) = a(x − α)² + β = 3x² − 12", true},
      {"3", "3", "3",
       "Δ < 0 : l'équation n'a pas de solution réelle, et f(x) est du signe de a, positif, pour "
       "tout réel x.",
       true},
      {"3", "3", "3", "z₁ = (−b − i√(−Δ))/(2a) = (−3 − 3i√3)/6 = −1/2 − i√3/2 ≈ −0,5 − 0,866i",
       true},
      {"3", "3", "3", "z₁ × z₂ = c/a = 3/3 = 1", true},
      // Each part of a complex decimal as itself: the real part exact.
      {"1", "-1", "1", "z₂ = (−b + i√(−Δ))/(2a) = (1 + i√3)/2 = 1/2 + i√3/2 ≈ 0,5 + 0,866i", true},
      {"3", "3", "3", "f(x) > 0 pour tout réel x.", true},
      {"-1", "0", "-1", "f(x) < 0 pour tout réel x.", true},
      {"4", "-12", "9", "f(x) ≥ 0 pour tout réel x, nul seulement en x = 3/2.", true},
      {"0", "-3", "7", "−3x + 7 > 0 pour x < 7/3 et −3x + 7 < 0 pour x > 7/3.", true},
      {"0", "-3", "7", "x = −c/b = −7/(−3) = 7/3 ≈ 2,333", true},
  };
  for (const Said& t : cases) {
    SCOPED_TRACE(std::string(t.a) + " " + t.b + " " + t.c);
    const std::vector<std::string> lines =
        solveur::study::printed::Lines(StudyTrinomial(t.a, t.b, t.c, ",").study);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), t.line) != lines.end(), t.present) << t.line;
  }
}

TEST(Study, ComplexRootsHaveTheNegativeImaginaryPartFirst) {
  const QuadraticStudy q = *StudyTrinomial("1", "1", "1", ".").study.quadratic;
  EXPECT_EQ(q.rootsKind, RootsKind::kComplexPair);
  EXPECT_EQ(q.complexRoots[0], (Complex{Rational(-1, 2), Real(0, Rational(-1, 2), 3)}));
  EXPECT_EQ(q.complexRoots[1], (Complex{Rational(-1, 2), Real(0, Rational(1, 2), 3)}));
  // z₁ = (−b − i√(−Δ))/(2a) whatever the sign of a.
  EXPECT_EQ(Line(StudyTrinomial("-1", "0", "-4", ".").study, "z₁"),
            "z₁ = (−b − i√(−Δ))/(2a) = −4i/(−2) = 2i");
}

// The sign table follows a: outside the roots the sign of a, between them
// the other.
TEST(Study, SignTablesFollowTheSignOfA) {
  const QuadraticStudy up = *StudyTrinomial("1", "-3", "2", ",").study.quadratic;
  ASSERT_EQ(up.signs.size(), 3u);
  EXPECT_EQ(up.signs[0].sign, Sign::kPositive);
  EXPECT_EQ(up.signs[1].sign, Sign::kNegative);
  EXPECT_EQ(up.signs[1].from, Bound::At(Rational(1)));
  EXPECT_EQ(up.signs[2].to, Bound::PlusInfinity());
  const QuadraticStudy down = *StudyTrinomial("-1", "0", "-1", ",").study.quadratic;
  ASSERT_EQ(down.signs.size(), 1u);
  EXPECT_EQ(down.signs[0].sign, Sign::kNegative);
}

struct LinearCase {
  const char *a, *b, *c;
  int degree;
  LinearStudy::Solutions solutions;
  Rational root;
  std::vector<Sign> signs;  // of b·x + c, from −∞ to +∞
  const char* sentence;     // the start of the study's third line
};

TEST(Study, WithoutTheSecondDegree) {
  const LinearCase cases[] = {
      {"0",
       "2",
       "3",
       1,
       LinearStudy::Solutions::kOne,
       Rational(-3, 2),
       {Sign::kNegative, Sign::kPositive},
       "a = 0 : l'équation n'est pas du second degré ; c'est l'équation du premier degré 2x + 3 = "
       "0."},
      {"-0",
       "0,5",
       "0",
       1,
       LinearStudy::Solutions::kOne,
       0,
       {Sign::kNegative, Sign::kPositive},
       "a = 0 : l'équation n'est pas"},
      // b < 0: positive before the root.
      {"0",
       "-3",
       "6",
       1,
       LinearStudy::Solutions::kOne,
       2,
       {Sign::kPositive, Sign::kNegative},
       "a = 0 : l'équation n'est pas du second degré ; c'est l'équation du premier degré −3x + 6 "
       "= 0."},
      {"0",
       "0",
       "0",
       0,
       LinearStudy::Solutions::kAll,
       0,
       {Sign::kZero},
       "a = 0 et b = 0 : l'équation n'est pas du second degré ; elle se réduit à 0 = 0"},
      {"0",
       "0",
       "-5",
       0,
       LinearStudy::Solutions::kNone,
       0,
       {Sign::kNegative},
       "a = 0 et b = 0 : l'équation n'est pas du second degré ; elle se réduit à −5 = 0"},
  };
  for (const LinearCase& t : cases) {
    SCOPED_TRACE(std::string(t.a) + " " + t.b + " " + t.c);
    const StudyOutcome o = StudyTrinomial(t.a, t.b, t.c, ",");
    ASSERT_TRUE(o.Studied());
    EXPECT_EQ(o.study.degree, t.degree);
    ASSERT_TRUE(o.study.linear);
    EXPECT_EQ(o.study.linear->solutions, t.solutions);
    if (t.solutions == LinearStudy::Solutions::kOne) {
      EXPECT_EQ(o.study.linear->root, t.root);
    }
    std::vector<Sign> signs;
    for (const SignInterval& interval : o.study.linear->signs) signs.push_back(interval.sign);
    EXPECT_EQ(signs, t.signs);
    EXPECT_TRUE(solveur::study::printed::Lines(o.study)[2].starts_with(t.sentence))
        << solveur::study::printed::Lines(o.study)[2];
    EXPECT_EQ(o.study.windowAgrees, true);
  }
  // The window's a is the double nearest to 10^-400, which is 0.
  const StudyOutcome tiny = StudyTrinomial("1E-400", "1", "1", ",");
  EXPECT_EQ(tiny.study.degree, 2);
  EXPECT_EQ(tiny.study.window.fields[1], "Le coefficient a = 0 !");
  EXPECT_EQ(tiny.study.windowAgrees, false);
}

// Whatever the window rejects is rejected with its own error, and nothing
// else; the same text with the other mark is accepted.
TEST(Study, RejectsWhatTheWindowRejects) {
  struct Rejected {
    const char *a, *b, *c;
    ErrorKind error;
    const char* message;
  } const cases[] = {
      {"1", "x", "2", ErrorKind::kConvertError,
       "'x' n'est pas une valeur en virgule flottante correcte"},
      {"1.5", "1", "1", ErrorKind::kConvertError,
       "'1.5' n'est pas une valeur en virgule flottante correcte"},
      {"1", "1", "1E309", ErrorKind::kOverflow, "Débordement en virgule flottante"},
      {"", "1", "1", ErrorKind::kConvertError,
       "'' n'est pas une valeur en virgule flottante correcte"},
      {"1", "1 ", "1E5000", ErrorKind::kConvertError,
       "'1E5000' n'est pas une valeur en virgule flottante correcte"},
  };
  for (const Rejected& t : cases) {
    const StudyOutcome o = StudyTrinomial(t.a, t.b, t.c, ",");
    EXPECT_EQ(o.error, t.error) << t.message;
    EXPECT_EQ(o.message, t.message);
  }
  EXPECT_TRUE(StudyTrinomial("1.5", "1", "1", ".").Studied());
  EXPECT_EQ(ErrorJson(ErrorKind::kConvertError, "'\"\x01' n'est pas"),
            R"({"error": {"kind": "EConvertError", "message": "'\"\u0001' n'est pas."}})");
}

// A pasted megabyte that the window accepts (it reads as a tiny number) is
// studied at once: a sentence says which value is too long, and the study
// gives what it can.
TEST(Study, TooLongValuesAreSaidSo) {
  const std::string tiny = "0," + std::string(1'000'000, '0') + "1";
  const StudyOutcome o = StudyTrinomial("-2", "1", tiny, ",");
  ASSERT_TRUE(o.Studied());
  EXPECT_TRUE(o.study.tooLong.Any());
  EXPECT_EQ(o.study.tooLong.values, std::vector<std::string>{"c"});
  EXPECT_FALSE(o.study.coefficients);
  EXPECT_EQ(o.study.windowAgrees, std::nullopt);
  const std::vector<std::string> lines = solveur::study::printed::Lines(o.study);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_TRUE(lines[1].starts_with("La valeur de c est trop longue")) << lines[1];
  EXPECT_EQ(lines[2], "a = −2 ; b = 1 ; c : trop longue");
  EXPECT_NE(Line(o.study, "a ≠ 0 :").find("maximum"), std::string::npos);
  EXPECT_EQ(Line(o.study, "L'axe"),
            "L'axe de symétrie de la parabole est la droite d'équation x = −b/(2a) = 1/4 = 0,25.");
  EXPECT_EQ(lines.back(), "La fenêtre affiche « Δ = 1 ; Il existe 2 racines réelles ; 0 ; 0,5 ».");
  // Where the window fails, its error is quoted.
  const StudyOutcome failed =
      StudyTrinomial("1E300", "1E300", "0," + std::string(1200, '0') + "1", ",");
  ASSERT_TRUE(failed.Studied());
  EXPECT_EQ(solveur::study::printed::Lines(failed.study).back(),
            "La fenêtre s'arrête sur l'erreur « Débordement en virgule flottante. ».");
  const std::string json = solveur::study::printed::Json(o.study);
  EXPECT_TRUE(json.find("\"too_long\": [\"c\"]") != std::string::npos);
  EXPECT_TRUE(json.find("\"window_agrees\": null") != std::string::npos);
  EXPECT_TRUE(json.starts_with(R"({"a": "-2", "b": "1", "degree": 2, "sum": "1/2", )"
                               R"("vertex": {"x": "1/4"}, "extremum": "maximum", )"))
      << json.substr(0, 200);
}

}  // namespace
}  // namespace solveur::study
