// Exercises as a lesson solves them: the direct method it takes first, the
// key lines of its steps, and the set of the question asked, which the
// direct method's own roots and sign table agree with.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "solver/arithmetic.h"
#include "study/exercise/method.h"
#include "study/lesson/exercise_formula.h"
#include "study/lesson/study_outline.h"
#include "study/print/settings.h"
#include "study/print/text_printer.h"
#include "study/study.h"

namespace solveur::study {
namespace {

// One exercise with what its outline must show. The lines are looked for anywhere and in no order,
// so a case can name just its key steps, or none, and still have its method and set checked.
struct ExerciseCase {
  const char* text;
  const char* method;
  std::vector<std::string> lines;  // each a whole line of the exercise's sections
  const char* set;                 // the question's set: "{−2 ; 1}", "]−3/2 ; 1[", "ℝ"
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it, a
// failing case would be shown as raw bytes.
void PrintTo(const ExerciseCase& c, std::ostream* out) { *out << c.text; }

// Reads and studies one exercise with a decimal comma, after loading the floating-point
// environment. An ASSERT macro cannot be used in a function that returns a value, so a read error
// is recorded as a failure and an empty Study is returned; the tests therefore check
// study.exercise before they dereference it.
Study Studied(const char* text) {
  fpu::LoadStartupEnvironment();
  std::variant<Study, exercise::ReadError> read = StudyExercise(text, ",");
  if (const auto* error = std::get_if<exercise::ReadError>(&read)) {
    ADD_FAILURE() << text << ": " << error->message;
    return {};
  }
  return std::get<Study>(std::move(read));
}

outline::Document Outline(const Study& study) { return outline::StudyOutline(study); }

// The exercise's own lines: those before the study of its trinomial, and
// its conclusion after it.
std::vector<std::string> ExerciseLines(const std::vector<std::string>& all) {
  std::vector<std::string> lines;
  bool study = false;
  for (const std::string& line : all) {
    // Both tests come before the push, so the "Étude d…" heading is dropped with the lines under
    // it, while "Conclusion :" itself is kept. Text with neither heading comes back whole.
    if (line.starts_with("Étude d")) study = true;
    if (line == "Conclusion :") study = false;
    if (!study) lines.push_back(line);
  }
  return lines;
}

class Exercises : public testing::TestWithParam<ExerciseCase> {};

// Checks the outline as text: the chosen method's name, each expected line, no placeholder left,
// and the final set. Past the ASSERT the checks are non-fatal, so one run reports every mismatch
// of a case.
TEST_P(Exercises, TakeTheLessonsMethodAndWriteItsSteps) {
  const ExerciseCase& c = GetParam();
  const Study study = Studied(c.text);
  ASSERT_TRUE(study.exercise);
  EXPECT_EQ(exercise::MethodName(exercise::ChooseMethod(*study.exercise).method), c.method);
  const std::vector<std::string> lines =
      ExerciseLines(OutlineLines(Outline(study), SettingsFor(study)));
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  // A line must match in full, leading spaces and column padding of the sign tables included, so a
  // change of table layout shows up here too.
  for (const std::string& expected : c.lines)
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
        << "no line « " << expected << " » in\n"
        << all;
  // Every placeholder of the language's sentences filled.
  EXPECT_FALSE(std::regex_search(all, std::regex(R"(\{[a-z]+\})"))) << all;
  // The question asked ends on its set.
  const std::string set = std::string(" = ") + c.set;
  // The " = " in front makes the whole set match, not just its tail: a line ending in "]−∞ ; −3[ ∪
  // ]1 ; +∞[" does not satisfy an expected "]1 ; +∞[". The closing full stop is optional.
  EXPECT_TRUE(std::any_of(
      lines.begin(), lines.end(),
      [&](const std::string& line) { return line.ends_with(set) || line.ends_with(set + "."); }))
      << "no set " << c.set << " in\n"
      << all;
}

// What the direct method finds by itself, its roots and its table of the
// factors' signs, is what the study of the reduced trinomial finds by Δ.
TEST_P(Exercises, AgreeWithTheStudyOfTheReducedTrinomial) {
  // Compares the structured outline, not its printed lines. Inequalities are checked through their
  // two sign tables and equations through the roots of their last step; a part that the outline
  // does not contain is skipped without failing.
  const Study study = Studied(GetParam().text);
  ASSERT_TRUE(study.exercise);
  const outline::Document document = Outline(study);
  // The table of the factors' signs, and the relation of the step it reads.
  const outline::SignTable* factors = nullptr;
  // Both pointers refer to blocks inside document, which must stay alive and unchanged while they
  // are used.
  const outline::SignTable* trinomial = nullptr;
  std::string relation, lastRelation;
  // Blocks are walked in reading order, and lastRelation is overwritten by each inequality sign
  // found directly in a row, so on reaching a table it holds the sign that ends the step above.
  // That sign can differ from the reduced one: 5 ⩽ x² + 1 reduces to −x² + 4 ≤ 0, but its step
  // ends on (x − 2)(x + 2) ≥ 0.
  for (const outline::Block& block : document.blocks) {
    if (const auto* paragraph = std::get_if<outline::Paragraph>(&block)) {
      for (const outline::Run& run : paragraph->runs)
        if (run.formula && run.formula->kind == outline::Formula::Kind::kRow)
          for (const outline::Formula& item : run.formula->children)
            if (item.kind == outline::Formula::Kind::kOperator &&
                (item.text == "<" || item.text == ">" || item.text == "≤" || item.text == "≥"))
              lastRelation = item.text;
    }
    const auto* table = std::get_if<outline::SignTable>(&block);
    if (!table) continue;
    // The first table is taken as the factors' and the second as the trinomial's; later ones are
    // ignored. With a single table, trinomial stays null and the comparison below does not run.
    if (!factors) {
      factors = table;
      relation = lastRelation;
    } else if (!trinomial) {
      trinomial = table;
    }
  }
  if (factors && trinomial) {
    EXPECT_EQ(factors->bounds, trinomial->bounds);
    EXPECT_EQ(factors->zeroAt, trinomial->zeroAt);
    // Inside each interval, the factors' product solves the step's relation
    // where the trinomial solves the reduced one.
    const auto holds = [](Sign sign, const std::string& r) {
      // Strict and wide relations count alike, since this is asked only inside the intervals; the
      // zeros at the bounds are compared through zeroAt.
      return r == "<" || r == "≤" ? sign == Sign::kNegative : sign == Sign::kPositive;
    };
    const std::string reduced(outline::RelationSymbol(study.exercise->reducedRelation));
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(factors->signs.size(), trinomial->signs.size());
    // Truth values are compared, not signs, which can be opposite. For 5 ⩽ x² + 1 and x > 2, (x −
    // 2)(x + 2) is positive under ≥ and −x² + 4 is negative under ≤: both hold.
    for (std::size_t i = 0; i < factors->signs.size(); ++i)
      EXPECT_EQ(holds(factors->signs[i], relation), holds(trinomial->signs[i], reduced))
          << "interval " << i;
  }
  // An equation's last step, x = r₁ ou x = r₂, holds the set's elements.
  if (study.exercise->reducedRelation != exercise::Relation::kEqual || !study.quadratic) return;
  std::vector<std::string> roots;
  // Only paragraphs with an operator standing as a run of its own, such as ⇔, count as steps;
  // others leave roots untouched. Each step clears what the previous one gave, so the last step
  // decides.
  for (const outline::Block& block : document.blocks) {
    const auto* paragraph = std::get_if<outline::Paragraph>(&block);
    if (!paragraph) continue;
    if (std::none_of(paragraph->runs.begin(), paragraph->runs.end(), [](const outline::Run& r) {
          return r.formula && r.formula->kind == outline::Formula::Kind::kOperator;
        }))
      continue;
    roots.clear();
    // Reads the step from its end and stops at the first formula that is not "x = …"; runs without
    // a formula, such as words, are passed over. For "x(2x + 7) = 0 ⇔ x = 0 ou 2x + 7 = 0 ⇔ x = 0
    // ou x = −7/2" it collects −7/2, then 0, and stops at the last ⇔, so the earlier x = 0 is not
    // counted twice.
    for (auto run = paragraph->runs.rbegin(); run != paragraph->runs.rend(); ++run) {
      if (!run->formula) continue;
      const std::string text = FormulaText(*run->formula);
      if (!text.starts_with("x = ")) break;
      roots.push_back(text.substr(4));
    }
  }
  // Nothing is collected when the last step ends otherwise, as x² + 4 = 0 does on x² = −4; there
  // are then no roots to compare.
  if (roots.empty()) return;
  std::vector<std::string> expected;
  for (const Real& root : study.quadratic->realRoots)
    expected.push_back(FormulaText(outline::RealFormula(root)));
  // The lesson may give the roots in another order than the study, as in "x = 1 ou x = −2". Both
  // lists are sorted as text, which is not numeric order but is the same for both.
  std::sort(roots.begin(), roots.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(roots, expected);
}

// Expected lines use the printer's characters (−, ², ≤, ⇔) even where the exercise is typed with
// -, ^2 or >=; a plain hyphen there would not match. Sets list their elements in increasing order,
// whatever order the steps find them in.
const ExerciseCase kTextbook[] = {
    {"(2x + 1)² = 9",
     "square_root",
     {"Résoudre dans ℝ l'équation (2x + 1)² = 9.",
      "(2x + 1)² = 9 ⇔ 4x² + 4x + 1 = 9 ⇔ 4x² + 4x − 8 = 0",
      "(2x + 1)² = 9 ⇔ 2x + 1 = 3 ou 2x + 1 = −3 ⇔ x = 1 ou x = −2"},
     "{−2 ; 1}"},
    {"x² = 5x",
     "common_factor",
     {"x² = 5x ⇔ x² − 5x = 0", "Le terme constant est nul : on met x en facteur.",
      "Un produit est nul si et seulement si l'un de ses facteurs est nul :",
      "x² − 5x = 0 ⇔ x(x − 5) = 0 ⇔ x = 0 ou x = 5"},
     "{0 ; 5}"},
    {"2x² + 7x = 0",
     "common_factor",
     {"2x² + 7x = 0 ⇔ x(2x + 7) = 0 ⇔ x = 0 ou 2x + 7 = 0 ⇔ x = 0 ou x = −7/2"},
     "{−7/2 ; 0}"},
    // Whole coefficients give up their common divisor with x, signed as a.
    {"−2x² − 4x = 0",
     "common_factor",
     {"Le terme constant est nul : on met −2x en facteur.",
      "−2x² − 4x = 0 ⇔ −2x(x + 2) = 0 ⇔ x = 0 ou x = −2"},
     "{−2 ; 0}"},
    {"6x² − 9x = 0",
     "common_factor",
     {"6x² − 9x = 0 ⇔ 3x(2x − 3) = 0 ⇔ x = 0 ou 2x − 3 = 0 ⇔ x = 0 ou x = 3/2"},
     "{0 ; 3/2}"},
    {"2x² ≤ 8x", "common_factor", {"2x² − 8x ≤ 0 ⇔ 2x(x − 4) ≤ 0"}, "[0 ; 4]"},
    {"4x² − 9 = 0",
     "square_root",
     {"Il n'y a pas de terme en x : on isole x².", "4x² − 9 = 0 ⇔ x² = 9/4 ⇔ x = −3/2 ou x = 3/2"},
     "{−3/2 ; 3/2}"},
    {"x² + 4 = 0",
     "square_root",
     {"x² + 4 = 0 ⇔ x² = −4",
      "Un carré est toujours positif ou nul : l'équation n'a pas de solution."},
     "∅"},
    {"3x² = 15",
     "square_root",
     {"3x² = 15 ⇔ 3x² − 15 = 0", "3x² = 15 ⇔ x² = 5 ⇔ x = −√5 ou x = √5"},
     "{−√5 ; √5}"},
    {"(x − 1)(2x + 3) = 0",
     "zero_product",
     {"(x − 1)(2x + 3) = 0 ⇔ x − 1 = 0 ou 2x + 3 = 0 ⇔ x = 1 ou x = −3/2"},
     "{−3/2 ; 1}"},
    {"(x − 1)(2x + 3) < 0",
     "zero_product",
     {"Le membre de gauche est un produit de facteurs du premier degré.",
      "  x − 1           │     −        −  0  +", "  2x + 3          │     −   0    +     +",
      "  (x − 1)(2x + 3) │     +   0    −  0  +"},
     "]−3/2 ; 1["},
    {"(x + 2)(3 − x) ≥ 0",
     "zero_product",
     {"  −x + 3         │     +      +  0  −", "  (x + 2)(3 − x) │     −  0   +  0  −"},
     "[−2 ; 3]"},
    {"-2(x + 1)(x - 4) > 0",
     "zero_product",
     {"  −2               │     −      −     −"},
     "]−1 ; 4["},
    // Two factors of one root: that root once.
    {"(2x + 1)(x + 0,5) = 0",
     "zero_product",
     {"(2x + 1)(x + 0,5) = 0 ⇔ 2x + 1 = 0 ou x + 0,5 = 0 ⇔ x = −0,5"},
     "{−0,5}"},
    {"x(2x − 1) = 0",
     "zero_product",
     {"x(2x − 1) = 0 ⇔ x = 0 ou 2x − 1 = 0 ⇔ x = 0 ou x = 1/2"},
     "{0 ; 1/2}"},
    {"(x + 1)² − 4 = 0",
     "difference_of_squares",
     {"Le membre de gauche est une différence de deux carrés : on le factorise avec A² − B² = (A − "
      "B)(A + B).",
      "(x + 1)² − 4 = 0 ⇔ (x + 1 − 2)(x + 1 + 2) = 0 ⇔ (x − 1)(x + 3) = 0 ⇔ x − 1 = 0 ou x + 3 = 0 "
      "⇔ "
      "x = 1 ou x = −3"},
     "{−3 ; 1}"},
    {"(2x − 1)² − (x + 3)² ≤ 0",
     "difference_of_squares",
     {"(2x − 1)² − (x + 3)² ≤ 0 ⇔ (2x − 1 − (x + 3))(2x − 1 + (x + 3)) ≤ 0 ⇔ (x − 4)(3x + 2) ≤ 0"},
     "[−2/3 ; 4]"},
    {"x(x − 3) ≥ 4",
     "obvious_root",
     {"x(x − 3) ≥ 4 ⇔ x² − 3x ≥ 4 ⇔ x² − 3x − 4 ≥ 0",
      "−1 est racine évidente car a − b + c = 1 + 3 − 4 = 0 ; le produit des racines vaut c/a = "
      "−4, donc l'autre racine est 4.",
      "x² − 3x − 4 ≥ 0 ⇔ (x + 1)(x − 4) ≥ 0"},
     "]−∞ ; −1] ∪ [4 ; +∞["},
    {"(x + 1)^3 − x^3 = 7",
     "obvious_root",
     {"(x + 1)³ − x³ = 7 ⇔ 3x² + 3x + 1 = 7 ⇔ 3x² + 3x − 6 = 0",
      "1 est racine évidente car a + b + c = 3 + 3 − 6 = 0 ; le produit des racines vaut c/a = "
      "−2, donc l'autre racine est −2."},
     "{−2 ; 1}"},
    {"x² − 2x + 1 ≤ 0",
     "obvious_root",
     {"1 est racine évidente car a + b + c = 1 − 2 + 1 = 0 ; le produit des racines vaut c/a = 1, "
      "donc l'autre racine est aussi 1 : c'est une racine double.",
      "x² − 2x + 1 ≤ 0 ⇔ (x − 1)² ≤ 0"},
     "{1}"},
    {"-x^2 + x + 2 >= 0", "obvious_root", {"−x² + x + 2 ≥ 0 ⇔ −(x + 1)(x − 2) ≥ 0"}, "[−1 ; 2]"},
    {"0,25x² + 0,5x − 0,75 = 0",
     "obvious_root",
     {"1 est racine évidente car a + b + c = 0,25 + 0,5 − 0,75 = 0 ; le produit des racines vaut "
      "c/a = −3, donc l'autre racine est −3."},
     "{−3 ; 1}"},
    {"3x² − 2x = x − 1",
     "discriminant",
     {"3x² − 2x = x − 1 ⇔ 3x² − 3x + 1 = 0",
      "Aucune méthode directe ne s'applique : on calcule le discriminant du trinôme, dans l'étude "
      "qui suit."},
     "∅"},
    {"x² + 6x − 13 > 0", "discriminant", {"Conclusion :"}, "]−∞ ; −3 − √22[ ∪ ]−3 + √22 ; +∞["},
    {"x² + 3x = x² − 6",
     "first_degree",
     {"x² + 3x = x² − 6 ⇔ 3x + 6 = 0",
      "C'est une équation du premier degré :", "3x + 6 = 0 ⇔ 3x = −6 ⇔ x = −2"},
     "{−2}"},
    {"−2x + 4 > 0",
     "first_degree",
     {"−2x + 4 > 0 ⇔ −2x > −4 ⇔ x < 2",
      "On divise les deux membres par −2, qui est négatif : le sens de l'inégalité change."},
     "]−∞ ; 2["},
    {"(x + 1)² = x² + 2x + 1",
     "constant",
     {"(x + 1)² = x² + 2x + 1 ⇔ x² + 2x + 1 = x² + 2x + 1 ⇔ 0 = 0"},
     "ℝ"},
    {"x² + 1 = x² − 2", "constant", {}, "∅"},
    {"5 ⩽ x² + 1",
     "square_root",
     {"−x² + 4 ≤ 0 ⇔ −x² ≤ −4 ⇔ x² ≥ 4 ⇔ x² − 4 ≥ 0 ⇔ (x − 2)(x + 2) ≥ 0",
      "On divise les deux membres par −1, qui est négatif : le sens de l'inégalité change."},
     "]−∞ ; −2] ∪ [2 ; +∞["},
    {"−3(x + 1)² < −12",
     "square_root",
     {"−3(x + 1)² < −12 ⇔ (x + 1)² > 4 ⇔ (x + 1)² − 4 > 0 ⇔ (x − 1)(x + 3) > 0"},
     "]−∞ ; −3[ ∪ ]1 ; +∞["},
    {"5 > 7", "constant", {}, "∅"},
    {"(x − 2)² > 0",
     "square_root",
     {"Un carré est toujours positif ou nul, et il n'est nul que pour x − 2 = 0, c'est-à-dire x = "
      "2."},
     "ℝ ∖ {2}"},
    {"x² < 5",
     "square_root",
     {"x² < 5 ⇔ x² − 5 < 0 ⇔ (x − √5)(x + √5) < 0", "  x − √5           │     −       −  0   +"},
     "]−√5 ; √5["},
    {"2(x − 1)² = 8",
     "square_root",
     {"2(x − 1)² = 8 ⇔ (x − 1)² = 4 ⇔ x − 1 = 2 ou x − 1 = −2 ⇔ x = 3 ou x = −1"},
     "{−1 ; 3}"},
    {"(3x + 1)^2 = 0", "square_root", {"(3x + 1)² = 0 ⇔ 3x + 1 = 0 ⇔ x = −1/3"}, "{−1/3}"},
    {"(x + 1)² ≥ −2", "square_root", {}, "ℝ"},
    // A bare expression is the equation E = 0.
    {"x^2 - 3x", "common_factor", {"Résoudre dans ℝ l'équation x² − 3x = 0."}, "{0 ; 3}"},
    {"x*2 - (1/2)x^2 = 0",
     "common_factor",
     {"Résoudre dans ℝ l'équation x × 2 − (1/2)x² = 0."},
     "{0 ; 4}"},
};
// Every row runs through both tests above, so a new exercise has its text checked and its direct
// method compared with the study.
INSTANTIATE_TEST_SUITE_P(Textbook, Exercises, testing::ValuesIn(kTextbook));

}  // namespace
}  // namespace solveur::study
