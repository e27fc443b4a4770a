// Answers as students type them, each with the verdict a teacher gives it.
#include "study/check/check.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using solveur::study::check::CheckAnswer;
using solveur::study::check::Question;
using solveur::study::check::QuestionName;
using solveur::study::check::Verdict;
using solveur::study::check::VerdictKind;
using solveur::study::check::VerdictName;

// One row of the table: the question put on an exercise, the answer typed, and the verdict it must
// get.
struct Case {
  const char* exercise;
  Question question;
  const char* answer;
  VerdictKind kind;
  const char* message;  // the whole sentence; "" where only the verdict is held
};

// GoogleTest prints a failing parameter through this operator and would otherwise dump the
// struct's bytes. It has to stay in the namespace of Case to be found.
std::ostream& operator<<(std::ostream& os, const Case& c) {
  return os << c.exercise << " | " << QuestionName(c.question) << " | " << c.answer;
}

// Order and notation are free: (2x + 1)² = 9 means 2x + 1 = ±3, so "{1 ; -2}" and "x1 = 1 et x2 =
// -2" are the same answer.
constexpr auto kSolutions = Question::kSolutions;
// Δ is taken from the coefficients as given. For 0,5x² + x − 1 it is 1 + 4 × 0,5 = 3, whereas
// doubling the trinomial first would give 12.
constexpr auto kDelta = Question::kDelta;
// For −2x² − 8x + 10, α = −2 and β = f(−2) = −8 + 16 + 10 = 18, hence -2(x+2)^2+18. Dropping the
// −2 in front gets its own sentence.
constexpr auto kCanonical = Question::kCanonical;
// −2x² − 8x + 10 is −2(x² + 4x − 5), with roots 1 and −5, hence -2(x-1)(x+5). A double root may be
// written as a square, (x-2)².
constexpr auto kFactored = Question::kFactored;
// The vertex is (α ; f(α)): for x² + 6x − 13, f(−3) = 9 − 18 − 13 = −22. The parentheses are
// required, so "-3 ; -22" is unreadable.
constexpr auto kVertex = Question::kVertex;
// An exact decimal counts as exact: for x² + x the vertex (-0,5 ; -0,25) is as good as the
// fractions.
constexpr auto kCorrect = VerdictKind::kCorrect;
// The value is exact but can be reduced, as in 2/2 for 1, 4*22 for 88, or √88/2 for √22.
constexpr auto kNotSimplified = VerdictKind::kNotSimplified;
// The decimals must agree with the exact value to their last place. −3 + √22 is about 1,6904, so
// 1,69 and 1,7 are approximations, while 1,5 is 0,19 away and simply wrong.
constexpr auto kApproximate = VerdictKind::kApproximate;
// What is given is right but something is missing. A false value beside the right ones is kWrong
// instead: {1 ; -2 ; 3} is told that 3 is no solution.
constexpr auto kIncomplete = VerdictKind::kIncomplete;
// The expression equals the trinomial but is written in another form than the one asked for. A
// trinomial without real roots, handed back when its factored form is asked, also gets this
// verdict.
constexpr auto kNotTheForm = VerdictKind::kNotTheForm;
// The sentence names the likely slip where the value shows one. With b = 6 and −4ac = 52, the
// answer −16 is 36 − 52, a lost sign, and 58 is 6 + 52, b not squared. 87 fits neither and gets
// the general sentence.
constexpr auto kWrong = VerdictKind::kWrong;
// Kept apart from kWrong: an answer that was not understood is not judged. √2 + √3 is a real
// number, yet it falls here when Δ is asked.
constexpr auto kUnreadable = VerdictKind::kUnreadable;

// Written without "= 0", and still asked for its solutions as an equation.
constexpr const char* kF = "x² + 6x − 13";  // Δ = 88, roots −3 ± √22, S(−3 ; −22)
// (x − 1)(x − 2) is positive outside its roots, so the solution is ]−∞ ; 1[ ∪ ]2 ; +∞[, open at
// both roots because the inequality is strict.
constexpr const char* kOutside = "x² − 3x + 2 > 0";

// The trinomials are chosen for their sign as well as their roots. x² − 4x + 4 is (x − 2)², zero
// only at 2, so "> 0" holds on ℝ without 2 and plain R is wrong. x² + 1 has no real root and is
// positive on the whole of ℝ.
const Case kCases[] = {
    // Numbers as a student writes them, in either order.
    {kF, kSolutions, "S = {-3-√22 ; -3+√22}", kCorrect, "Juste."},
    {kF, kSolutions, "{-3+sqrt(22);-3-sqrt(22)}", kCorrect, "Juste."},
    {kF, kSolutions, "x = -3 - √22 ou x = -3 + √22", kCorrect, "Juste."},
    {kF, kSolutions, "𝒮 = {−3 − √22 ; −3 + √22}", kCorrect, "Juste."},
    {"(2x + 1)² = 9", kSolutions, "x1 = 1 et x2 = -2", kCorrect, "Juste."},
    {"(2x + 1)² = 9", kSolutions, "x = 1 ; x = -2", kCorrect, "Juste."},
    {kOutside, kSolutions, "x < 1 et x > 2", kUnreadable,
     "Je ne lis pas la réponse : « et » entre deux inégalités : écrivez un encadrement, par "
     "exemple 2 < x < 3 (caractère 7). On attend un ensemble, par exemple {1 ; 2} ou ]−∞ ; 3]."},
    {kF, kSolutions, "{(-6-2√22)/2 ; -3+√22}", kNotSimplified,
     "Juste, mais (−6 − 2√22)/2 se simplifie : −3 − √22."},
    {kF, kSolutions, "{-3 - √88/2 ; -3 + √22}", kNotSimplified, ""},
    {kF, kSolutions, "{-3-√22}", kIncomplete, "Il manque une solution."},
    {kF, kSolutions, "{1,69 ; -7,69}", kApproximate,
     "Ce sont des valeurs approchées ; la valeur exacte est attendue."},
    {kF, kSolutions, "{1,7 ; -7,7}", kApproximate, ""},
    {kF, kSolutions, "{1,5 ; -7,5}", kWrong, ""},  // not within its last place
    {kF, kSolutions, "{3-√22 ; 3+√22}", kWrong, "3 − √22 n'est pas une solution."},
    {kF, kSolutions, "∅", kWrong, "L'équation a des solutions réelles : calculez Δ."},
    {"x^2 - x - 1 = 0", kSolutions, "{1/2 - √5/2 ; 1/2 + √5/2}", kCorrect, "Juste."},
    {"x^2 - x - 1 = 0", kSolutions, "{(2-2√5)/4 ; (1+√5)/2}", kNotSimplified,
     "Juste, mais (2 − 2√5)/4 se simplifie : (1 − √5)/2."},
    {"(2x + 1)² = 9", kSolutions, "{1 ; -2}", kCorrect, "Juste."},
    {"(2x + 1)² = 9", kSolutions, "{2/2 ; -2}", kNotSimplified, ""},
    {"(2x + 1)² = 9", kSolutions, "{1 ; 2}", kWrong, "2 n'est pas une solution."},
    {"(2x + 1)² = 9", kSolutions, "{1 ; -2 ; 3}", kWrong, "3 n'est pas une solution."},
    // Complex roots given in ℝ.
    {"x² + x + 1 = 0", kSolutions, "{(-1-i√3)/2 ; (-1+i√3)/2}", kWrong,
     "Ce sont des solutions complexes : dans ℝ, l'équation n'a pas de solution réelle."},
    {"x² + x + 1 = 0", kSolutions, "{(-1-√-3)/2 ; (-1+√-3)/2}", kWrong, ""},
    {"x² + x + 1 = 0", kSolutions, "S = ∅", kCorrect, "Juste."},
    {"x² + x + 1 = 0", kSolutions, "{}", kCorrect, "Juste."},
    // Intervals, unions, inequalities, the brackets.
    {kOutside, kSolutions, "]-∞;1[ ∪ ]2;+∞[", kCorrect, "Juste."},
    {kOutside, kSolutions, "]2 ; +inf[ U ]-inf ; 1[", kCorrect, "Juste."},
    {kOutside, kSolutions, "x < 1 ou x > 2", kCorrect, "Juste."},
    {kOutside, kSolutions, "x ∈ ]-∞ ; 1[ ∪ ]2 ; +∞[", kCorrect, "Juste."},
    {kOutside, kSolutions, "]-∞;1] ∪ ]2;+∞[", kWrong, "Le crochet en 1 est dans le mauvais sens."},
    {kOutside, kSolutions, "[-∞;1[ ∪ ]2;+∞[", kWrong,
     "Du côté de l'infini, le crochet est toujours ouvert : ]−∞ et +∞[."},
    {kOutside, kSolutions, "]2;+∞[", kIncomplete, "Il manque une partie de l'ensemble."},
    {kOutside, kSolutions, "1 < x < 2", kWrong,
     "C'est l'ensemble où le trinôme est de l'autre signe : relisez son tableau de signes."},
    {kOutside, kSolutions, "[1;2]", kWrong, ""},
    {kOutside, kSolutions, "x = 1 ou x = 2", kWrong,
     "Ce sont les racines du trinôme ; l'inéquation demande les intervalles où il a le signe "
     "voulu."},
    {kOutside, kSolutions, "]-∞;1[ ∪ ]3;+∞[", kWrong, "La borne 3 n'est pas juste."},
    {"x² − 3x + 2 ≥ 0", kSolutions, "x ≤ 1 ou x ≥ 2", kCorrect, "Juste."},
    {"x² − 3x + 2 <= 0", kSolutions, "1 <= x <= 2", kCorrect, "Juste."},
    {"x² − 3x + 2 <= 0", kSolutions, "2 ≥ x ≥ 1", kCorrect, "Juste."},
    {"x² − 4x + 4 > 0", kSolutions, "ℝ \\ {2}", kCorrect, "Juste."},
    {"x² − 4x + 4 > 0", kSolutions, "R-{2}", kCorrect, "Juste."},
    {"x² − 4x + 4 > 0", kSolutions, "R", kWrong, ""},
    {"x² + 1 > 0", kSolutions, "R", kCorrect, "Juste."},
    {"x² + 1 > 0", kSolutions, "]-∞ ; +∞[", kCorrect, "Juste."},
    // Δ.
    {kF, kDelta, "88", kCorrect, "Juste."},
    {kF, kDelta, "Δ = 88", kCorrect, "Juste."},
    {kF, kDelta, "4*22", kNotSimplified, "Juste, mais 4 × 22 se simplifie : 88."},
    {kF, kDelta, "-16", kWrong, "Revoyez les signes : Δ = b² − 4ac."},
    {kF, kDelta, "58", kWrong, "Revoyez le carré de b : Δ = b² − 4ac, et b² n'est jamais négatif."},
    {kF, kDelta, "87", kWrong, "Ce n'est pas la valeur de Δ = b² − 4ac : refaites le calcul."},
    {"0,5x² + x − 1 = 0", kDelta, "3", kCorrect, "Juste."},
    // The canonical form.
    {kF, kCanonical, "(x+3)^2 - 22", kCorrect, "Juste."},
    {kF, kCanonical, "f(x) = (x + 3)² − 22", kCorrect, "Juste."},
    {kF, kCanonical, "x^2+6x-13", kNotTheForm,
     "C'est la forme développée ; la forme canonique s'écrit a(x − α)² + β."},
    {kF, kCanonical, "(x+3+√22)(x+3-√22)", kNotTheForm,
     "C'est la forme factorisée ; la forme canonique s'écrit a(x − α)² + β."},
    {kF, kCanonical, "(x-3)^2-22", kWrong,
     "Revoyez le signe dans la parenthèse : (x − α)² s'annule en x = α."},
    {kF, kCanonical, "(x+3)^2-13", kWrong,
     "La parenthèse est juste, mais pas la constante β = f(α)."},
    {"-2x² - 8x + 10 = 0", kCanonical, "-2(x+2)^2+18", kCorrect, "Juste."},
    {"-2x² - 8x + 10 = 0", kCanonical, "(x+2)^2+18", kWrong,
     "Il manque le coefficient a devant la parenthèse."},
    // The factored form.
    {kF, kFactored, "(x+3+√22)(x+3-√22)", kCorrect, "Juste."},
    {kF, kFactored, "(x-(-3-√22))(x-(-3+√22))", kCorrect, "Juste."},
    {kF, kFactored, "(x+3)²-22", kNotTheForm,
     "C'est la forme canonique ; la forme factorisée s'écrit a(x − x₁)(x − x₂)."},
    {"-2x² - 8x + 10 = 0", kFactored, "-2(x-1)(x+5)", kCorrect, "Juste."},
    {"-2x² - 8x + 10 = 0", kFactored, "2(x-1)(x+5)", kWrong,
     "Revoyez le signe du coefficient a devant les parenthèses."},
    {"-2x² - 8x + 10 = 0", kFactored, "(x-1)(x+5)", kWrong,
     "Il manque le coefficient a devant les parenthèses."},
    {"-2x² - 8x + 10 = 0", kFactored, "-2(x+1)(x-5)", kWrong,
     "Revoyez les signes dans les parenthèses : x − x₁ s'annule en x = x₁."},
    {"x² - 4x + 4 = 0", kFactored, "(x-2)²", kCorrect, "Juste."},
    {kF, kFactored, "(x - 1,69)(x + 7,69)", kApproximate, ""},
    {kF, kFactored, "(x - 1,5)(x + 7,5)", kWrong, ""},
    {kF, kDelta, "delta = 88", kCorrect, "Juste."},
    {"x² + x + 1 = 0", kFactored, "x² + x + 1", kNotTheForm,
     "Ce trinôme ne se factorise pas dans ℝ : il n'a pas de racine réelle."},
    // The vertex.
    {kF, kVertex, "S(-3 ; -22)", kCorrect, "Juste."},
    {kF, kVertex, "(-3;-22)", kCorrect, "Juste."},
    {kF, kVertex, "(-22 ; -3)", kWrong,
     "Les coordonnées sont inversées : l'abscisse α s'écrit en premier."},
    {kF, kVertex, "(3 ; -22)", kWrong, "Revoyez le signe de l'abscisse : α = −b/(2a)."},
    {kF, kVertex, "(-3 ; 22)", kWrong, "L'abscisse est juste, mais pas l'ordonnée : β = f(α)."},
    {"x² + x", kVertex, "(-0,5 ; -0,25)", kCorrect, "Juste."},
    {"x² + x", kVertex, "(-1/2 ; -2/8)", kNotSimplified, ""},
    // What cannot be read is not wrong.
    {kF, kSolutions, "]2;3", kUnreadable,
     "Je ne lis pas la réponse : cet intervalle n'est pas fermé (caractère 1). On attend un "
     "ensemble, par exemple {1 ; 2} ou ]−∞ ; 3]."},
    {kF, kSolutions, "{1 ; 2", kUnreadable, ""},
    {kF, kSolutions, "]3 ; 2[", kUnreadable, ""},
    {kF, kSolutions, "", kUnreadable, ""},
    {kF, kDelta, "quatre-vingt-huit", kUnreadable, ""},
    {kF, kDelta, "√2 + √3", kUnreadable, ""},
    {kF, kCanonical, "(x+3", kUnreadable, ""},
    {kF, kCanonical, "√x", kUnreadable, ""},
    {kF, kCanonical, "1/x", kUnreadable, ""},
    {kF, kVertex, "-3 ; -22", kUnreadable, ""},
};

class Verdicts : public testing::TestWithParam<Case> {};

TEST_P(Verdicts, AsATeacherGivesThem) {
  const Case& c = GetParam();
  // The comma is the decimal mark here, which is why the rows separate values with semicolons.
  const auto checked = CheckAnswer(c.exercise, c.question, c.answer, ",");
  // Stops the row before std::get, which would throw if the exercise itself had not been read.
  ASSERT_TRUE(std::holds_alternative<Verdict>(checked));
  const Verdict& verdict = std::get<Verdict>(checked);
  // Comparing names makes a failure show words instead of enum numbers, and the sentence actually
  // given is added.
  EXPECT_EQ(VerdictName(verdict.kind), VerdictName(c.kind)) << verdict.message;
  if (*c.message != '\0') {
    EXPECT_EQ(verdict.message, c.message);
  }
}

// Each row becomes a test of its own, numbered by its place in the table, so a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Answers, Verdicts, testing::ValuesIn(kCases));

// The expected answer, for a teacher's tools, as the lesson writes it.
TEST(Check, GivesTheExpectedAnswer) {
  // The texts are compared byte for byte. They use the typographic minus −, not the hyphen a
  // student types, and the lesson's spacing.
  const struct {
    const char* exercise;
    Question question;
    const char* expected;
  } kExpected[] = {
      {kF, kSolutions, "{−3 − √22 ; −3 + √22}"},
      {kOutside, kSolutions, "]−∞ ; 1[ ∪ ]2 ; +∞["},
      {kF, kDelta, "88"},
      {kF, kCanonical, "(x + 3)² − 22"},
      {kF, kFactored, "(x + 3 + √22)(x + 3 − √22)"},
      {"-2x² - 8x + 10 = 0", kFactored, "−2(x − 1)(x + 5)"},
      {kF, kVertex, "S(−3 ; −22)"},
  };
  for (const auto& e : kExpected) {
    // "0" is right for none of these rows; the expected text comes with the verdict all the same.
    const auto checked = CheckAnswer(e.exercise, e.question, "0", ",");
    ASSERT_TRUE(std::holds_alternative<Verdict>(checked)) << e.exercise;
    EXPECT_EQ(std::get<Verdict>(checked).expected, e.expected) << e.exercise;
  }
}

// The exercise itself unread, or a question it does not ask, is no verdict.
TEST(Check, RefusesAnExerciseItCannotAsk) {
  // An unclosed parenthesis, an exercise of the first degree, which has no Δ, and an empty text.
  for (const char* exercise : {"(2x + 1 = 9", "2x + 1 = 0", ""}) {
    const auto checked = CheckAnswer(exercise, Question::kDelta, "0", ",");
    // The type tells the two cases apart: an unread exercise gives a ReadError, an unread answer a
    // Verdict of kind kUnreadable.
    EXPECT_TRUE(std::holds_alternative<solveur::study::exercise::ReadError>(checked)) << exercise;
  }
}

}  // namespace

namespace {

// Text no student types: refused with a sentence, never a crash, a hang or a
// verdict on what was not read.
TEST(Check, BadInputIsUnreadNotJudged) {
  // The rows reach different limits. 5000 digits are too long, but 3000 letters pass the length
  // check and are quoted shortened. The 60 bytes E2 leave 59 malformed ones, since the last begins
  // a valid √. The nested powers of 9 make 9 to the power 16 777 216, a number of some 16 million
  // digits that must be refused without being written out.
  const struct {
    std::string answer;
    const char* says;
  } kBad[] = {
      {"{" + std::string(5000, '1') + "}", "trop longue"},
      {std::string(1000, '(') + "1" + std::string(1000, ')'), "trop de parenthèses"},
      {std::string(3000, 'x'), "« xxxxxxxxxxxxxxxxxxxx… » n'a pas sa place ici"},
      {"√" + std::string(100, '(') + "2" + std::string(100, ')'), "trop de"},
      {std::string(60, '\xE2') + "\x88\x9A" + "2", "UTF-8"},
      {"{1\x01 ; 2}", "caractère de contrôle"},
      {"{1 ;\x7F 2}", "caractère de contrôle"},
      {"((((9^64)^64)^64)^64)", "trop grand"},
      {"{(x^64)^64}", "x n'a pas sa place"},
      {"]1 ; 2[ ∪ ]", "il manque un nombre à la fin"},
  };
  // The exercise is a plain, readable one, so what is refused is the answer.
  for (const auto& bad : kBad) {
    const auto checked = CheckAnswer("x² = 4", Question::kSolutions, bad.answer, ",");
    ASSERT_TRUE(std::holds_alternative<Verdict>(checked));
    const Verdict& verdict = std::get<Verdict>(checked);
    // Only the first 40 bytes are printed, which keeps a failure on a text of thousands of
    // characters legible.
    EXPECT_EQ(verdict.kind, VerdictKind::kUnreadable) << bad.answer.substr(0, 40);
    // Only a fragment of the sentence is held, so the words around it may change.
    EXPECT_NE(verdict.message.find(bad.says), std::string::npos) << verdict.message;
  }
  // The canonical form is asked because x is allowed there, while in a solution set it is refused
  // at once. The degree would be 64 × 64 × 64 = 262 144, and it is the degree that the message
  // must name.
  const auto deep = CheckAnswer("x² = 4", Question::kCanonical, "((x^64)^64)^64", ",");
  ASSERT_TRUE(std::holds_alternative<Verdict>(deep));
  EXPECT_EQ(std::get<Verdict>(deep).kind, VerdictKind::kUnreadable);
  EXPECT_NE(std::get<Verdict>(deep).message.find("degré"), std::string::npos);
}

}  // namespace
