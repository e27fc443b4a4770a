#include "study/picture/svg_printer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/study/xml_reader.h"
#include "tests/support/printed_study.h"

namespace solveur::study {
namespace {

// Walks the tree depth first, parent before children, so matches come in document order, on which
// ScaleOf and the comparison of roots depend. The attribute is compared whole: an element with two
// classes in it matches neither name alone.
void Collect(const Node& node, const std::string& cls, std::vector<const Node*>& found) {
  const auto it = node.attributes.find("class");
  if (it != node.attributes.end() && it->second == cls) found.push_back(&node);
  for (const Node& child : node.children) Collect(child, cls, found);
}
// The pointers lead into the tree under root, which must outlive them: keep the parsed document in
// a variable, not in a temporary.
std::vector<const Node*> All(const Node& root, const std::string& cls) {
  std::vector<const Node*> found;
  Collect(root, cls, found);
  return found;
}
double Number(const Node& node, const std::string& attribute) {
  return std::stod(node.attributes.at(attribute));
}

// A tick label read back: the mark as a point, "−1,5E20" as -1.5e20.
double LabelValue(std::string text, const std::string& mark) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), ".");
  // std::stod knows only the ASCII hyphen, so both signs of "−2,5E−7" are replaced, in the
  // mantissa and in the exponent.
  for (std::size_t minus; (minus = text.find("−")) != std::string::npos;)
    text.replace(minus, std::string("−").size(), "-");
  return std::stod(text);
}

// The picture's scale on one axis, read from its labelled ticks: the value
// at a coordinate, by the line through the two labelled ticks farthest apart.
struct Scale {
  double at1 = 0, value1 = 0, at2 = 0, value2 = 0;
  // With ticks at 100 for −2 and 300 for 2, the coordinate 150 gives −2 + 50 · 4/200 = −1, and
  // Unit is 0.02. The two coordinates must differ.
  double ValueAt(double at) const { return value1 + (at - at1) * (value2 - value1) / (at2 - at1); }
  // Absolute, because SVG's y grows downwards while values grow upwards, which makes the slope
  // negative on that axis.
  double Unit() const { return std::abs((value2 - value1) / (at2 - at1)); }  // value per unit
};
Scale ScaleOf(const Node& svg, const std::string& cls, const std::string& coordinate,
              const std::string& mark) {
  std::vector<std::pair<double, double>> ticks;  // coordinate, value
  for (const Node* tick : All(svg, cls)) {
    const Node* line = nullptr;
    const Node* label = nullptr;
    for (const Node& child : tick->children) {
      if (child.name == "line") line = &child;
      if (child.name == "text") label = &child;  // a value, or the origin's 0
    }
    if (line && label) ticks.emplace_back(Number(*line, coordinate), LabelValue(label->text, mark));
  }
  EXPECT_GE(ticks.size(), 2u) << "labelled ticks on " << cls;
  // EXPECT_GE records the failure but does not return. This scale, where value equals coordinate,
  // keeps front and back off an empty list and ValueAt from dividing by zero.
  if (ticks.size() < 2) return {0, 0, 1, 1};
  // The list is not sorted: first and last are the farthest apart as long as the ticks are written
  // in order along the axis.
  return {ticks.front().first, ticks.front().second, ticks.back().first, ticks.back().second};
}

struct Case {
  const char *a, *b, *c;
  std::vector<double> roots;  // ascending
  double vertexX, vertexY;
  std::vector<std::string> described;  // in the description
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of Case; a
// failing case is then shown by its coefficients.
void PrintTo(const Case& c, std::ostream* out) { *out << c.a << " " << c.b << " " << c.c; }

class ParabolaSvgTest : public testing::TestWithParam<Case> {};

// The root marks sit where the axis's labels put the roots, the vertex
// where both put it; every mark is inside the frame, with some room.
TEST_P(ParabolaSvgTest, MarksWhereTheTicksPutThem) {
  const Case& c = GetParam();
  const StudyOutcome outcome = StudyTrinomial(c.a, c.b, c.c, ",");
  ASSERT_TRUE(outcome.Studied());
  const std::string svg = solveur::study::printed::Svg(outcome.study);
  ASSERT_EQ(svg.find("nan"), std::string::npos) << svg;
  ASSERT_EQ(svg.find("inf"), std::string::npos) << svg;
  const Node root = Reader(svg).Document();
  ASSERT_EQ(root.name, "svg");
  EXPECT_EQ(root.attributes.at("xmlns"), "http://www.w3.org/2000/svg");
  const double width = Number(root, "width"), height = Number(root, "height");

  const Scale x = ScaleOf(root, "tick-x", "x1", ",");
  const Scale y = ScaleOf(root, "tick-y", "y1", ",");
  const std::vector<const Node*> roots = All(root, "root");
  ASSERT_EQ(roots.size(), c.roots.size());
  for (std::size_t i = 0; i < roots.size(); ++i) {
    // To half a unit of the picture.
    EXPECT_NEAR(x.ValueAt(Number(*roots[i], "cx")), c.roots[i], x.Unit() * 0.5) << "root " << i;
    EXPECT_NEAR(y.ValueAt(Number(*roots[i], "cy")), 0, y.Unit() * 0.5) << "root " << i;
  }
  const std::vector<const Node*> vertex = All(root, "vertex");
  ASSERT_EQ(vertex.size(), 1u);
  EXPECT_NEAR(x.ValueAt(Number(*vertex[0], "cx")), c.vertexX, x.Unit() * 0.5);
  EXPECT_NEAR(y.ValueAt(Number(*vertex[0], "cy")), c.vertexY, y.Unit() * 0.5);
  for (const Node* mark : [&] {
         auto marks = roots;
         marks.push_back(vertex[0]);
         return marks;
       }()) {
    EXPECT_GE(Number(*mark, "cx"), width * 0.05);
    EXPECT_LE(Number(*mark, "cx"), width * 0.95);
    EXPECT_GE(Number(*mark, "cy"), height * 0.05);
    EXPECT_LE(Number(*mark, "cy"), height * 0.95);
  }
  const std::vector<const Node*> axis = All(root, "axis-of-symmetry");
  ASSERT_EQ(axis.size(), 1u);
  EXPECT_DOUBLE_EQ(Number(*axis[0], "x1"), Number(*vertex[0], "cx"));

  // The text alternative, which a screen reader reads in place of the picture.
  ASSERT_GE(root.children.size(), 2u);
  EXPECT_EQ(root.children[0].name, "title");
  EXPECT_EQ(root.children[0].text.rfind("Parabole d'équation y = ", 0), 0u)
      << root.children[0].text;
  EXPECT_EQ(root.children[1].name, "desc");
  for (const std::string& words : c.described)
    EXPECT_NE(root.children[1].text.find(words), std::string::npos) << root.children[1].text;
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, ParabolaSvgTest,
    testing::Values(
        Case{"1",
             "6",
             "-13",
             {-3 - std::sqrt(22.0), -3 + std::sqrt(22.0)},
             -3,
             -22,
             {"vers le haut", "S(−3 ; −22)", "x₁ ≈ −7,690 et x₂ ≈ 1,690", "x = −3"}},
        // "=" where the decimal is the value itself.
        Case{"2", "-1", "-6", {-1.5, 2}, 0.25, -6.125, {"x₁ = −1,5 et x₂ = 2", "(0 ; −6)"}},
        // x₁ = (−b − √Δ)/(2a), the higher root when a < 0.
        Case{"-1",
             "3",
             "-1",
             {(3 - std::sqrt(5.0)) / 2, (3 + std::sqrt(5.0)) / 2},
             1.5,
             1.25,
             {"vers le bas", "le plus haut", "x₁ ≈ 2,618 et x₂ ≈ 0,382"}},
        Case{"3", "3", "3", {}, -0.5, 2.25, {"ne coupe pas"}},
        Case{"1", "0,2", "0,01", {-0.1}, -0.1, 0, {"un seul point", "x₀ = −0,1"}},
        Case{"0,5", "-1,5", "1", {1, 2}, 1.5, -0.125, {"x₁ = 1 et x₂ = 2"}},
        // "≈" before what the picture rounds; the vertex and the axis exactly.
        Case{"3",
             "-2",
             "0",
             {0, 2.0 / 3},
             1.0 / 3,
             -1.0 / 3,
             {"S(1/3 ; −1/3)", "x = 1/3", "x₁ = 0 et x₂ ≈ 0,667"}},
        // Far from the origin, tiny and huge: the frame follows the parabola.
        Case{"1", "-20", "99", {9, 11}, 10, -1, {}},
        Case{"1E-300", "1", "0", {-1e300, 0}, -5e299, -2.5e299, {"S(−5E299 ; −2,5E299)"}},
        Case{"1", "-2E10", "1", {5e-11, 2e10}, 1e10, -1e20, {}},
        Case{"1E-7", "0", "1E-7", {}, 0, 1e-7, {}}));

TEST(ParabolaSvg, EscapesTheDecimalMark) {
  const StudyOutcome outcome = StudyTrinomial("2", "-1", "-6", "&");
  ASSERT_TRUE(outcome.Studied());
  const std::string svg = solveur::study::printed::Svg(outcome.study);
  const Node root = Reader(svg).Document();
  EXPECT_NE(root.children[1].text.find("x₁ = −1&5"), std::string::npos) << root.children[1].text;
  EXPECT_EQ(root.children[0].text, "Parabole d'équation y = 2x² − x − 6");
}

// The title writes the coefficients as the student typed them.
TEST(ParabolaSvg, TitledWithTheCoefficientsAsTyped) {
  for (const auto& [mark, a, b, c, title] :
       {std::array<std::string, 5>{",", "0,1", "0,3", "-0,4",
                                   "Parabole d'équation y = 0,1x² + 0,3x − 0,4"},
        std::array<std::string, 5>{".", "0.1", "0.3", "-0.4",
                                   "Parabole d'équation y = 0.1x² + 0.3x − 0.4"},
        std::array<std::string, 5>{",", "0", "0,5", "-2", "Droite d'équation y = 0,5x − 2"}}) {
    const StudyOutcome outcome = StudyTrinomial(a, b, c, mark);
    ASSERT_TRUE(outcome.Studied());
    EXPECT_EQ(Reader(solveur::study::printed::Svg(outcome.study)).Document().children[0].text,
              title);
  }
}

// For a = 0 the straight line y = bx + c, titled and described as one.
TEST(ParabolaSvg, TheLineBelowTheSecondDegree) {
  struct Line {
    const char *b, *c, *title, *described;
  };
  for (const Line& line :
       {Line{"2", "-5", "Droite d'équation y = 2x − 5", "coupe l'axe des abscisses en x = 2,5"},
        Line{"0", "3", "Droite d'équation y = 3", "parallèle"},
        Line{"0", "0", "Droite d'équation y = 0", "chaque réel est solution"}}) {
    const StudyOutcome outcome = StudyTrinomial("0", line.b, line.c, ",");
    ASSERT_TRUE(outcome.Studied());
    const Node root = Reader(solveur::study::printed::Svg(outcome.study)).Document();
    EXPECT_EQ(root.children[0].text, line.title);
    EXPECT_NE(root.children[1].text.find(line.described), std::string::npos)
        << root.children[1].text;
    const std::vector<const Node*> curve = All(root, "curve");
    ASSERT_EQ(curve.size(), 1u) << line.b << " " << line.c;
    EXPECT_EQ(curve[0]->name, "line");
    EXPECT_TRUE(All(root, "axis-of-symmetry").empty());
    EXPECT_TRUE(All(root, "vertex").empty());
  }
}

}  // namespace
}  // namespace solveur::study
