// The exercise reader: textbook exercises to their reduced form and set, and
// what it refuses, with the sentence and the column.
#include "study/exercise/exercise.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "solver/utf8.h"
#include "study/exercise/method.h"
#include "study/print/exact_text.h"
#include "study/solution_set.h"
#include "study/study.h"
#include "tests/support/held_set.h"

namespace solveur::study::exercise {
namespace {

// Checks the exercise reader through two tables and a few texts built in code. Each textbook row
// goes through StudyExercise, and its coefficients, relation, solution set and method are
// compared, as text, with what the row holds. Each refused row goes to ReadExercise, which must
// answer with a ReadError of that exact message and column. The tests after the tables cover the
// decimal mark, the flag on typed decimals, and the limits on nesting, text length and number
// length, mostly with one input on each side of the limit.
struct Textbook {
  const char* text;
  const char* mark;
  const char* a;
  const char* b;
  const char* c;
  const char* relation;  // of the reduced form, as the JSON names it
  const char* set;
  const char* method;  // the way the lesson takes first, as the JSON names it
};

// Those of a Première chapter on the second degree, and the shapes the reader
// must take: products without a sign, powers of every writing, both marks,
// sides of any degree that cancel; each with its set and the lesson's method.
const Textbook kTextbook[] = {
    {"(2x + 1)² = 9", ",", "4", "4", "-8", "=", "[−2 ; −2] ∪ [1 ; 1]", "square_root"},
    {"x² = 5x", ",", "1", "-5", "0", "=", "[0 ; 0] ∪ [5 ; 5]", "common_factor"},
    {"3x² − 2x = x − 1", ",", "3", "-3", "1", "=", "∅", "discriminant"},
    {"x(x − 3) ≥ 4", ",", "1", "-3", "-4", ">=", "]−∞ ; −1] ∪ [4 ; +∞[", "obvious_root"},
    {"(x − 1)(2x + 3) < 0", ",", "2", "1", "-3", "<", "]−3/2 ; 1[", "zero_product"},
    {"(x + 1)^3 − x^3 = 7", ",", "3", "3", "-6", "=", "[−2 ; −2] ∪ [1 ; 1]", "obvious_root"},
    {"x² + 3x = x² − 6", ",", "0", "3", "6", "=", "[−2 ; −2]", "first_degree"},
    {"(x + 1)² = x² + 2x + 1", ",", "0", "0", "0", "=", "]−∞ ; +∞[", "constant"},
    {"x² − 5x = 0", ",", "1", "-5", "0", "=", "[0 ; 0] ∪ [5 ; 5]", "common_factor"},
    {"4x² − 9 = 0", ",", "4", "0", "-9", "=", "[−3/2 ; −3/2] ∪ [3/2 ; 3/2]", "square_root"},
    {"x² + 1 = 0", ",", "1", "0", "1", "=", "∅", "square_root"},
    {"2x² − x − 6", ",", "2", "-1", "-6", "=", "[−3/2 ; −3/2] ∪ [2 ; 2]", "discriminant"},
    {"x² - 4x + 4 = 0", ",", "1", "-4", "4", "=", "[2 ; 2]", "discriminant"},
    {"x² + x - 2 > 0", ",", "1", "1", "-2", ">", "]−∞ ; −2[ ∪ ]1 ; +∞[", "obvious_root"},
    {"0,5x² − 1,5x + 1 = 0", ",", "1/2", "-3/2", "1", "=", "[1 ; 1] ∪ [2 ; 2]", "obvious_root"},
    {"0.5x^2 - 1.5x + 1 <= 0", ".", "1/2", "-3/2", "1", "<=", "[1 ; 2]", "obvious_root"},
    {"0.5x^2 - 1,5x + 1 <= 0", ",", "1/2", "-3/2", "1", "<=", "[1 ; 2]", "obvious_root"},
    {"(1/2)x² + x = 0", ",", "1/2", "1", "0", "=", "[−2 ; −2] ∪ [0 ; 0]", "common_factor"},
    {"x²  -  2 = 0", ",", "1", "0", "-2", "=", "[−√2 ; −√2] ∪ [√2 ; √2]", "square_root"},
    {"(x − 2)² − 9 = 0", ",", "1", "-4", "-5", "=", "[−1 ; −1] ∪ [5 ; 5]", "difference_of_squares"},
    {"(3x − 1)² − (x + 2)² = 0", ",", "8", "-10", "-3", "=", "[−1/4 ; −1/4] ∪ [3/2 ; 3/2]",
     "difference_of_squares"},
    {"2(x − 1)^2 = 8", ",", "2", "-4", "-6", "=", "[−1 ; −1] ∪ [3 ; 3]", "square_root"},
    {"−x² + 4 ≥ 0", ",", "-1", "0", "4", ">=", "[−2 ; 2]", "square_root"},
    {"x² + 6x − 13 = 0", ",", "1", "6", "-13", "=", "[−3 − √22 ; −3 − √22] ∪ [−3 + √22 ; −3 + √22]",
     "discriminant"},
    {"x(x + 3) = 2x + 4", ",", "1", "1", "-4", "=",
     "[(−1 − √17)/2 ; (−1 − √17)/2] ∪ [(−1 + √17)/2 ; (−1 + √17)/2]", "discriminant"},
    {"(2x − 1)² = 9", ",", "4", "-4", "-8", "=", "[−1 ; −1] ∪ [2 ; 2]", "square_root"},
    {"x² > 0", ",", "1", "0", "0", ">", "]−∞ ; 0[ ∪ ]0 ; +∞[", "square_root"},
    {"x² ≤ 0", ",", "1", "0", "0", "<=", "[0 ; 0]", "square_root"},
    {"3(x + 1) = 0", ",", "0", "3", "3", "=", "[−1 ; −1]", "first_degree"},
    {"2x + 1 < 3x - 4", ",", "0", "-1", "5", "<", "]5 ; +∞[", "first_degree"},
    {"x² + x + 1 < 0", ",", "1", "1", "1", "<", "∅", "discriminant"},
    {"1 > 2", ",", "0", "0", "-1", ">", "∅", "constant"},
    {"5 ⩽ x² + 1", ",", "-1", "0", "4", "<=", "]−∞ ; −2] ∪ [2 ; +∞[", "square_root"},
    {"x^2 ⩾ 2x", ",", "1", "-2", "0", ">=", "]−∞ ; 0] ∪ [2 ; +∞[", "common_factor"},
    {"(x+1)(x-2) = (x+1)(2x+3)", ",", "-1", "-6", "-5", "=", "[−5 ; −5] ∪ [−1 ; −1]",
     "obvious_root"},
    {"x/2 + x²/4 = 2", ",", "1/4", "1/2", "-2", "=", "[−4 ; −4] ∪ [2 ; 2]", "discriminant"},
    {"1,2x² = 0,3x", ",", "6/5", "-3/10", "0", "=", "[0 ; 0] ∪ [1/4 ; 1/4]", "common_factor"},
    {"x·(x−1)×2 = 0", ",", "2", "-2", "0", "=", "[0 ; 0] ∪ [1 ; 1]", "zero_product"},
    {"(x)^2 = 2*x - 1", ",", "1", "-2", "1", "=", "[1 ; 1]", "obvious_root"},
    {"x³ − (x − 1)³ > 1", ",", "3", "-3", "0", ">", "]−∞ ; 0[ ∪ ]1 ; +∞[", "common_factor"},
    {"2*-x + x^(2) = 0", ",", "1", "-2", "0", "=", "[0 ; 0] ∪ [2 ; 2]", "common_factor"},
    {"x² − 2x + 1 ≥ 0", ",", "1", "-2", "1", ">=", "]−∞ ; +∞[", "obvious_root"},
    {"x² + 2x + 1 > 0", ",", "1", "2", "1", ">", "]−∞ ; −1[ ∪ ]−1 ; +∞[", "obvious_root"},
    {"x(2 − x) < x − 2", ",", "-1", "1", "2", "<", "]−∞ ; −1[ ∪ ]2 ; +∞[", "obvious_root"},
    {"f(x) = x² + 6x − 13", ",", "1", "6", "-13", "=",
     "[−3 − √22 ; −3 − √22] ∪ [−3 + √22 ; −3 + √22]", "discriminant"},
    // A mark that the window's grammar reads as a digit: studied without it.
    {"x² + x/5 = 0", "3", "1", "1/5", "0", "=", "[−1/5 ; −1/5] ∪ [0 ; 0]", "common_factor"},
};

// GoogleTest runs the body once per row as a test of its own, so a row that fails does not hide
// the rows after it.
class TextbookExercise : public testing::TestWithParam<Textbook> {};

// The reduced form is the left side minus the right, with no change of sign or scale. "(2x + 1)² =
// 9" gives 4x² + 4x + 1 − 9, so 4, 4, −8, not 1, 1, −2. "5 ⩽ x² + 1" gives −x² + 4 and keeps its
// relation, so a stays at −1. A new row must be worked out the same way.
TEST_P(TextbookExercise, ReducesAndSolves) {
  const Textbook& t = GetParam();
  const auto studied = StudyExercise(t.text, t.mark);
  // The assertion has to end the test here, since std::get on the other alternative would throw.
  // The ReadError in the message is only fetched when the assertion fails, which is when the
  // variant holds one.
  ASSERT_TRUE(std::holds_alternative<Study>(studied))
      << t.text << ": " << std::get<ReadError>(studied).message;
  // These references point into `studied`, which lives until the end of the test, so nothing is
  // copied.
  const Study& study = std::get<Study>(studied);
  // Must hold before the dereference on the next line.
  ASSERT_TRUE(study.exercise);
  const Exercise& e = *study.exercise;
  // The text is kept as typed, down to the doubled spaces of "x²  -  2 = 0".
  EXPECT_EQ(e.text, t.text);
  // Index 0 is the coefficient of x², 1 that of x, 2 the constant. They are exact fractions in
  // lowest terms: 1,2 is expected as "6/5" and −0,3 as "-3/10", so a rounded value would fail. The
  // minus here is the ASCII hyphen, unlike the one in the sets.
  EXPECT_EQ(JsonRational(e.reduced[0]), t.a) << t.text;
  EXPECT_EQ(JsonRational(e.reduced[1]), t.b) << t.text;
  EXPECT_EQ(JsonRational(e.reduced[2]), t.c) << t.text;
  // Several writings lead to one name: ≥ and ⩾ both give ">=". A text with no relation, such as
  // "2x² − x − 6", is studied as equal to zero, and so is "f(x) = x² + 6x − 13", whose left side
  // only names the function.
  EXPECT_EQ(RelationName(e.reducedRelation), t.relation) << t.text;
  // Held writes an isolated solution as an interval with equal ends, so the root 1 reads "[1 ;
  // 1]". The expected sets use the typographic minus (U+2212); a hyphen typed in a new row would
  // not match.
  EXPECT_EQ(Held(ExerciseSolutions(study)), t.set) << t.text;
  // The method depends on how the exercise is written, so the whole exercise is passed, not just
  // its coefficients. "(2x + 1)² = 9" and "(x + 1)^3 − x^3 = 7" reduce to 4, 4, −8 and 3, 3, −6,
  // which are proportional and have the same roots −2 and 1. The first is still expected to take
  // "square_root" and the second "obvious_root".
  EXPECT_EQ(MethodName(ChooseMethod(e).method), t.method) << t.text;
  // The study is that of the reduced trinomial itself.
  ASSERT_TRUE(study.coefficients);
  EXPECT_EQ(*study.coefficients, e.reduced);
}

// Without this line the table would never be run. Tests are numbered by the row's position from 0,
// so a row inserted in the middle renumbers those below it; the text streamed by the checks
// identifies the row better.
INSTANTIATE_TEST_SUITE_P(Exercise, TextbookExercise, testing::ValuesIn(kTextbook));

struct Refused {
  const char* text;
  const char* message;
  // Counted from 1 in code points, not bytes: the ⁴ of "(x² + 1)² − x⁴" is at 14, though it starts
  // at byte 18. It is 0 when the fault belongs to the text as a whole, as with an empty text or a
  // degree that is too high. Something missing at the end points one past the last character: "x²
  // + 1 =" has 8 characters and reports 9.
  std::size_t column;
};

// Each refusal names what is wrong and points at it.
const Refused kRefused[] = {
    {"", "Le texte est vide : écrivez une équation, par exemple (2x + 1)² = 9", 0},
    {"   ", "Le texte est vide : écrivez une équation, par exemple (2x + 1)² = 9", 0},
    {"x^3 = 1",
     "L'équation est de degré 3 une fois développée et réduite : seul le second degré "
     "est étudié",
     0},
    {"x³ + x > 0",
     "L'inéquation est de degré 3 une fois développée et réduite : seul le second "
     "degré est étudié",
     0},
    {"(x + 1)^4",
     "L'expression est de degré 4 une fois développée et réduite : seul le second "
     "degré est étudié",
     0},
    {"x^99999999 = 1", "L'exposant 99999999 est trop grand : 64 au plus", 3},
    {"(x^8)^9 = 1", "En développant, le degré dépasserait 64 : l'étude se limite au second degré",
     1},
    {"1/x = 2", "x au dénominateur : seuls les polynômes en x sont étudiés", 3},
    {"3/(x − 1) = 2", "x au dénominateur : seuls les polynômes en x sont étudiés", 3},
    {"x^-1 = 2",
     "Les puissances négatives ne sont pas acceptées : x ne peut pas être au "
     "dénominateur",
     3},
    {"x^(−2) = 2",
     "Les puissances négatives ne sont pas acceptées : x ne peut pas être au "
     "dénominateur",
     4},
    {"x^0,5 = 2", "L'exposant après « ^ » doit être un nombre entier, par exemple x^2", 3},
    {"√2x = 1",
     "Les racines carrées ne sont pas acceptées : l'étude exacte demande des "
     "coefficients rationnels",
     1},
    {"sqrt(x) = 1",
     "Les racines carrées ne sont pas acceptées : l'étude exacte demande des "
     "coefficients rationnels",
     1},
    {"f(x) =", "Le membre de droite est vide", 7},
    {"f(x) > 0",
     "Les fonctions comme « f » ne sont pas acceptées : seuls les polynômes en x sont "
     "étudiés",
     1},
    {"2cos(x) = 1",
     "Les fonctions comme « cos » ne sont pas acceptées : seuls les polynômes en "
     "x sont étudiés",
     2},
    {"x + y = 1", "La lettre « y » n'est pas acceptée : la seule inconnue est x", 5},
    {"2ax = 1", "La lettre « a » n'est pas acceptée : la seule inconnue est x", 2},
    {"(x² + 1)² − x⁴", "Le caractère « ⁴ » n'est pas accepté", 14},
    {"= 3", "Le membre de gauche est vide", 1},
    {"x² + 1 =", "Le membre de droite est vide", 9},
    {"1 < x < 2",
     "Deux signes de relation : une seule équation ou inéquation à la fois ; "
     "1 < x < 2 se résout comme 1 < x et x < 2",
     7},
    {"x < = 2", "Il manque un membre entre « < » et « = »", 5},
    {"x == 1", "« == » n'est pas un signe de relation : écrivez « = »", 3},
    {"x =< 1", "« =< » n'est pas un signe de relation : écrivez « <= »", 3},
    {"(2x + 1² = 9", "Cette parenthèse n'est pas fermée", 1},
    {"2(x(x + 1) = 0", "Cette parenthèse n'est pas fermée", 2},
    {"2x) = 1", "Cette parenthèse fermante n'a pas de parenthèse ouvrante", 3},
    {"() = 1", "Les parenthèses sont vides", 1},
    {"(2x + ) = 1", "Il manque une expression avant « ) »", 7},
    {"x/0 = 1", "Division par zéro", 3},
    {"x/(1 − 1) = 1", "Division par zéro", 3},
    {"x @ 1", "Le caractère « @ » n'est pas accepté", 3},
    {"x\t= 1", "Un caractère de contrôle (U+0009) n'a pas sa place ici", 2},
    {"x = 1\x7f", "Un caractère de contrôle (U+007F) n'a pas sa place ici", 6},
    {"x = \xc2\x85", "Un caractère de contrôle (U+0085) n'a pas sa place ici", 5},
    {"x = \xff", "Le texte n'est pas écrit en UTF-8 valide", 5},
    {"2x + = 1", "Il manque un terme avant « = »", 6},
    {"2x +", "Il manque un terme à la fin du texte", 5},
    {"2 3x = 1", "Il manque un signe d'opération avant « 3 »", 3},
    {"(x + 1)2 = 1", "Il manque un signe d'opération avant « 2 »", 8},
    {"x − −3 = 0", "Deux signes de suite : écrivez par exemple x − (−3)", 5},
    {"x^2^2 = 1", "Deux puissances de suite : mettez des parenthèses, par exemple (x²)³", 4},
    {"xx = 1", "Écrivez x² ou x × x plutôt que « xx »", 1},
    {"1,2,3x = 0", "Ce nombre a deux séparateurs décimaux", 4},
    {"x [ 2", "« [ » n'a pas sa place dans une équation", 3},
};

// A fixture is tied to one parameter type, so the refusals need a class apart from
// TextbookExercise.
class RefusedExercise : public testing::TestWithParam<Refused> {};

// Calls the reader directly, because these refusals must come from reading and reducing the text,
// before there is a trinomial to study.
TEST_P(RefusedExercise, SaysWhatAndWhere) {
  const Refused& r = GetParam();
  // The rows count on the comma as the mark. It makes "0,5" in "x^0,5" one number that is not an
  // integer, and the second comma of "1,2,3x" a second separator, reported at column 4.
  const auto read = ReadExercise(r.text, ",");
  // A text that is wrongly accepted stops here, before std::get could throw, and is named in the
  // output.
  ASSERT_TRUE(std::holds_alternative<ReadError>(read)) << r.text;
  const ReadError& error = std::get<ReadError>(read);
  // The whole sentence is compared, so the parts filled in from the text are checked too: for a
  // degree that is too high it opens with "L'équation", "L'inéquation" or "L'expression",
  // according to the relation typed.
  EXPECT_EQ(error.message, r.message) << r.text;
  // The column tells which symbol is blamed. In "2(x(x + 1) = 0" the single closing parenthesis
  // pairs with the inner opening at column 4, so the one left open is the outer, at column 2.
  EXPECT_EQ(error.column, r.column) << r.text;
}

INSTANTIATE_TEST_SUITE_P(Exercise, RefusedExercise, testing::ValuesIn(kRefused));

// The decimal mark of the run, and "." beside it; the comma elsewhere is a
// mistake said as such.
TEST(ExerciseMark, CommaOutsideItsMarkIsNamed) {
  // The same number is accepted when the mark is the comma; only the second argument makes it a
  // mistake here.
  const auto read = ReadExercise("2,5x = 1", ".");
  ASSERT_TRUE(std::holds_alternative<ReadError>(read));
  EXPECT_EQ(std::get<ReadError>(read).message,
            "La virgule n'est pas le séparateur décimal choisi : écrivez par exemple 0.5");
  // Points at the comma itself, not at the start of the number.
  EXPECT_EQ(std::get<ReadError>(read).column, 2u);
}

TEST(ExerciseMark, TypedDecimalsAreKnown) {
  // 0,5 and 1/2 have the same value once read, so only a flag on the number can still tell how
  // each was typed.
  const auto read = ReadExercise("0,5x + 1/2 = 0", ",");
  ASSERT_TRUE(std::holds_alternative<Exercise>(read));
  // A reference into `read`, which must stay a named variable: taken from a temporary result, it
  // would dangle.
  const Expression& sum = std::get<Exercise>(read).left;
  // The kind and the number of operands are asserted first because the lines below index into the
  // tree without a check of their own.
  ASSERT_EQ(sum.kind, Expression::Kind::kSum);
  ASSERT_EQ(sum.operands.size(), 2u);
  // Each term of the sum is itself a node with operands: the first of "0,5x" is the number 0,5,
  // and the first of "1/2" is the number 1.
  EXPECT_TRUE(sum.operands[0].operands[0].typedAsDecimal);
  EXPECT_FALSE(sum.operands[1].operands[0].typedAsDecimal);
  // A term starts at its first character, here the 1 of "1/2" at column 8, not at the plus sign at
  // column 6.
  EXPECT_EQ(sum.operands[1].column, 8u);
}

// Lengths at the edges: nothing exhausts the stack or runs long.
TEST(ExerciseBounds, DeepAndLongTextsAreAnswered) {
  // With 30,000 levels, a reader that made a nested call for each parenthesis without a limit
  // could run out of stack instead of answering.
  const std::string deep = std::string(30000, '(') + "x" + std::string(30000, ')') + " = 1";
  const auto refused = ReadExercise(deep, ",");
  ASSERT_TRUE(std::holds_alternative<ReadError>(refused));
  EXPECT_EQ(std::get<ReadError>(refused).message,
            "Trop de parenthèses les unes dans les autres : 20 au plus");
  // The first parenthesis past the 20 allowed is the one reported.
  EXPECT_EQ(std::get<ReadError>(refused).column, 21u);

  // Exactly 20 levels, the deepest text accepted, with a power on the outermost group so that the
  // result is still of the second degree.
  const std::string nested = std::string(20, '(') + "x" + std::string(20, ')') + "² = 4";
  EXPECT_TRUE(std::holds_alternative<Exercise>(ReadExercise(nested, ",")));

  // 10,000 characters of terms that cancel but for x² − 1.
  std::string sum = "x² − 1";
  while (sum.size() < 10000) sum += " + (x + 1)² − x² − 2x − 1";
  // Each piece added is worth zero: (x + 1)² − x² − 2x − 1 expands to nothing. It takes 33 bytes,
  // so the loop stops after 303 pieces, at 10,008 bytes.
  const auto read = ReadExercise(sum + " = 0", ",");
  ASSERT_TRUE(std::holds_alternative<Exercise>(read));
  // The constant is what would show a term lost or counted twice, since each piece adds 1 and
  // takes 1 away.
  EXPECT_EQ(JsonRational(std::get<Exercise>(read).reduced[2]), "-1");
}

TEST(ExerciseBounds, APageIsTheLongestText) {
  std::string text = "x² = 1";
  // The limit counts code points. "x² = 1" has 6 of them but 7 bytes, so padding by size() would
  // stop one short and the extra space below would still fit.
  text += std::string(kMaxExerciseLength - CodePoints(text), ' ');
  EXPECT_TRUE(std::holds_alternative<Exercise>(ReadExercise(text, ",")));
  // One character past the limit is refused even though it is only a space.
  const auto refused = ReadExercise(text + " ", ",");
  ASSERT_TRUE(std::holds_alternative<ReadError>(refused));
  // The number is grouped with U+202F, the narrow no-break space; an ordinary space in the
  // expected text would fail.
  EXPECT_EQ(std::get<ReadError>(refused).message,
            "Le texte est trop long pour un exercice : 100\u202F000 caractères au plus");
}

TEST(ExerciseBounds, NumbersPastTheStudysLengthAreRefused) {
  // A 1 and 999 zeros make 1000 digits, the longest number accepted. The extra 0 below makes 1001.
  const std::string longest = "1" + std::string(999, '0');
  EXPECT_TRUE(std::holds_alternative<Exercise>(ReadExercise(longest + "x = 1", ",")));
  const auto typed = ReadExercise(longest + "0x = 1", ",");
  ASSERT_TRUE(std::holds_alternative<ReadError>(typed));
  // A number that is too long is reported where it starts.
  EXPECT_EQ(std::get<ReadError>(typed).column, 1u);
  // Each typed number is short, their product is not.
  std::string product = "x²";
  // Forty factors of 90 nines multiply to a number of 3600 digits, past the 1000 allowed, though
  // none of them comes near that alone.
  for (int i = 0; i < 40; ++i) product += " × " + std::string(90, '9');
  const auto grown = ReadExercise(product + " = 1", ",");
  ASSERT_TRUE(std::holds_alternative<ReadError>(grown));
  EXPECT_EQ(std::get<ReadError>(grown).message,
            "Un coefficient de la forme réduite est trop long pour une étude exacte : plus de "
            "1000 chiffres");
  // Each power has 90 × 64 = 5760 digits, and the three together about 17,000. This is stopped
  // with another sentence, about the expansion and not about a coefficient of the reduced form, so
  // both messages need a test.
  const auto power = ReadExercise(std::string(90, '9') + "^64 × " + std::string(90, '9') +
                                      "^64 × " + std::string(90, '9') + "^64 × x = 1",
                                  ",");
  ASSERT_TRUE(std::holds_alternative<ReadError>(power));
  EXPECT_EQ(std::get<ReadError>(power).message,
            "Un nombre devient trop long en développant cette expression");
}

}  // namespace
}  // namespace solveur::study::exercise
