#include "study/picture/parabola_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "study/picture/svg_printer.h"
#include "study/picture/tikz_printer.h"
#include "study/print/text_printer.h"
#include "tests/study/xml_reader.h"
#include "tests/support/printed_study.h"

namespace solveur::study {
namespace {

struct Case {
  const char *a, *b, *c;
  int degree;
  std::vector<std::string> roots;  // the root labels' numbers, x₁ then x₂ (or x₀)
  bool intercept;                  // (0 ; c) marked apart from the roots and the vertex
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.a << " " << c.b << " " << c.c; }

std::vector<const FrameLabel*> AllLabels(const ParabolaFrame& frame) {
  std::vector<const FrameLabel*> all;
  for (const FrameLabel& label : frame.labels) all.push_back(&label);
  for (const auto* ticks : {&frame.xTicks, &frame.yTicks})
    for (const FrameTick& tick : *ticks)
      if (tick.label) all.push_back(&*tick.label);
  return all;
}

std::string Describe(const FrameLabel& label) {
  return label.words.empty() ? FormulaText(label.formula) : label.words;
}

// A line of the picture as the box it covers.
PictureBox Thin(const Segment& s) {
  return {std::fmin(s.from.x, s.to.x) - 0.5, std::fmin(s.from.y, s.to.y) - 0.5,
          std::fmax(s.from.x, s.to.x) + 0.5, std::fmax(s.from.y, s.to.y) + 0.5};
}

class ParabolaFrameTest : public testing::TestWithParam<Case> {};

// Every label stands clear of what it could be read with or hidden by: the
// dots, the axes, the axis of symmetry, the ticks and the other labels.
TEST_P(ParabolaFrameTest, LabelsCoverNothing) {
  const Case& c = GetParam();
  const StudyOutcome outcome = StudyTrinomial(c.a, c.b, c.c, ",");
  ASSERT_TRUE(outcome.Studied());
  const std::optional<ParabolaFrame> frame = FrameOf(outcome.study);
  ASSERT_TRUE(frame);
  const std::vector<const FrameLabel*> labels = AllLabels(*frame);

  std::vector<std::pair<PictureBox, std::string>> lines = {{Thin(frame->xAxis), "the x-axis"},
                                                           {Thin(frame->yScale), "the y scale"}};
  if (frame->axisOfSymmetry) lines.push_back({Thin(*frame->axisOfSymmetry), "the axis"});
  for (const auto* ticks : {&frame->xTicks, &frame->yTicks})
    for (const FrameTick& tick : *ticks) lines.push_back({Thin(tick.mark), "a tick"});
  for (const FrameMark& m : frame->marks) {
    const double r = kMarkRadius;
    lines.push_back({{m.at.x - r, m.at.y - r, m.at.x + r, m.at.y + r}, "a dot"});
  }

  std::optional<PictureBox> yName;
  for (const FrameLabel* label : labels)
    if (label->role == LabelRole::kAxisName && Describe(*label) == "y") yName = label->box;

  for (std::size_t i = 0; i < labels.size(); ++i) {
    const PictureBox& box = labels[i]->box;
    const std::string name = Describe(*labels[i]);
    EXPECT_GE(box.left, 0) << name;
    EXPECT_GE(box.top, 0) << name;
    EXPECT_LE(box.right, kPictureWidth) << name;
    EXPECT_LE(box.bottom, kPictureHeight) << name;
    // An axis's value stands over the dashed axis of symmetry on its white
    // ground, as the value where the axis passes must.
    const bool value = labels[i]->role == LabelRole::kTick || labels[i]->role == LabelRole::kOrigin;
    for (const auto& [line, what] : lines)
      EXPECT_FALSE(box.Meets(line) && !(value && what == "the axis")) << name << " on " << what;
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(box.Meets(labels[j]->box)) << name << " on " << Describe(*labels[j]);
    // An axis's value clear of a root's dot on its tick, white ring and all.
    if (value) {
      for (const FrameMark& m : frame->marks) {
        const double r = kMarkRadius + 3;
        EXPECT_FALSE(m.kind == MarkKind::kRoot &&
                     box.Meets({m.at.x - r, m.at.y - r, m.at.x + r, m.at.y + r}))
            << name << " under a root's dot";
      }
    }
    // The y-axis's name shares its height with no value, either side.
    if (value && yName) {
      EXPECT_FALSE(box.top < yName->bottom && yName->top < box.bottom) << name << " beside y";
    }
    // A tick's stroke just before a number at its height reads as a minus.
    for (const FrameTick& tick : frame->yTicks) {
      const double end = std::fmax(tick.mark.from.x, tick.mark.to.x);
      const double y = tick.mark.from.y;
      EXPECT_FALSE(box.top < y && y < box.bottom && end <= box.left && box.left - end < 4)
          << name << " just after a tick";
    }
  }
}

// The marks are where the study puts them, named as the lesson names them.
TEST_P(ParabolaFrameTest, MarksTheRootsTheVertexAndTheIntercept) {
  const Case& c = GetParam();
  const StudyOutcome outcome = StudyTrinomial(c.a, c.b, c.c, ",");
  ASSERT_TRUE(outcome.Studied());
  const std::optional<ParabolaFrame> frame = FrameOf(outcome.study);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->degree, c.degree);

  std::vector<std::string> roots;
  for (const FrameLabel& label : frame->labels) {
    if (label.role != LabelRole::kRoot) continue;
    // x₁ and x₂, x₀ for the double root, x alone for a line's; then its
    // value, as the window writes it.
    const std::string name = c.degree < 2          ? "x"
                             : c.roots.size() == 1 ? "x₀"
                             : roots.empty()       ? "x₁"
                                                   : "x₂";
    const std::string text = Describe(label);
    EXPECT_TRUE(text.starts_with(name + " ")) << text;
    std::string value = text.substr(text.rfind(' ') + 1);
    if (value.starts_with("−")) value.replace(0, std::string("−").size(), "-");
    // Digits grouped by a narrow no-break space.
    for (std::size_t at; (at = value.find("\u202F")) != std::string::npos;)
      value.erase(at, std::string("\u202F").size());
    roots.push_back(value);
  }
  EXPECT_EQ(roots, c.roots);

  const double y0 = frame->xAxis.from.y;
  int vertices = 0, intercepts = 0, rootMarks = 0;
  for (const FrameMark& m : frame->marks) {
    if (m.kind == MarkKind::kRoot) {
      ++rootMarks;
      EXPECT_DOUBLE_EQ(m.at.y, y0);
    }
    if (m.kind == MarkKind::kVertex) {
      ++vertices;
      ASSERT_TRUE(frame->axisOfSymmetry);
      EXPECT_DOUBLE_EQ(m.at.x, frame->axisOfSymmetry->from.x);
    }
    if (m.kind == MarkKind::kIntercept) {
      ++intercepts;
      ASSERT_TRUE(frame->yAxis);
      EXPECT_DOUBLE_EQ(m.at.x, frame->yAxis->from.x);
    }
  }
  EXPECT_EQ(rootMarks, static_cast<int>(c.roots.size()));
  EXPECT_EQ(vertices, c.degree == 2 ? 1 : 0);
  EXPECT_EQ(intercepts, c.intercept ? 1 : 0);
  EXPECT_EQ(frame->axisOfSymmetry.has_value(), c.degree == 2);

  // A straight line runs through its root and the point (0 ; c).
  if (c.degree < 2) {
    const PicturePoint from = frame->curve.from, to = frame->curve.to;
    for (const FrameMark& m : frame->marks) {
      const double cross =
          (to.x - from.x) * (m.at.y - from.y) - (to.y - from.y) * (m.at.x - from.x);
      EXPECT_NEAR(cross / std::hypot(to.x - from.x, to.y - from.y), 0, 0.5);
    }
    if (c.degree == 0) {
      EXPECT_DOUBLE_EQ(from.y, to.y);
    }
  }
  // Wide labels or not, a bounded count of ticks.
  EXPECT_LE(frame->xTicks.size(), 21u);
  EXPECT_LE(frame->yTicks.size(), 21u);
}

// The SVG and the TikZ picture draw the same labels at the same places, and
// the same dots.
TEST_P(ParabolaFrameTest, SvgAndTikzDrawTheSameFrame) {
  const Case& c = GetParam();
  const StudyOutcome outcome = StudyTrinomial(c.a, c.b, c.c, ",");
  ASSERT_TRUE(outcome.Studied());
  const std::string svg = solveur::study::printed::Svg(outcome.study),
                    tikz = solveur::study::printed::Tikz(outcome.study);

  std::vector<std::string> svgTexts, svgDots, tikzTexts, tikzDots;
  const Node root = Reader(svg).Document();
  const auto walk = [&](const Node& node, const auto& self) -> void {
    if (node.name == "text")
      svgTexts.push_back(node.attributes.at("x") + "," + node.attributes.at("y"));
    if (node.name == "circle")
      svgDots.push_back(node.attributes.at("cx") + "," + node.attributes.at("cy"));
    for (const Node& child : node.children) self(child, self);
  };
  walk(root, walk);
  const std::regex node(R"(\\node\[anchor=[a-z ]+\] at \(([-0-9.]+,[-0-9.]+)\) \{\$[^$]+\$\};)");
  for (std::sregex_iterator it(tikz.begin(), tikz.end(), node), end; it != end; ++it)
    tikzTexts.push_back((*it)[1]);
  const std::regex dot(R"(\(([-0-9.]+,[-0-9.]+)\) circle\[radius=)");
  for (std::sregex_iterator it(tikz.begin(), tikz.end(), dot), end; it != end; ++it)
    tikzDots.push_back((*it)[1]);

  EXPECT_FALSE(svgTexts.empty());
  EXPECT_EQ(svgTexts, tikzTexts);
  EXPECT_EQ(svgDots, tikzDots);
  EXPECT_EQ(svg.find("axis-of-symmetry") != std::string::npos,
            tikz.find("dash pattern") != std::string::npos);
  EXPECT_TRUE(tikz.starts_with("\\begin{tikzpicture}")) << tikz.substr(0, 80);
  EXPECT_TRUE(tikz.ends_with("\\end{tikzpicture}\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, ParabolaFrameTest,
    testing::Values(
        Case{"1", "6", "-13", 2, {"-7,690", "1,690"}, true},
        // a < 0: x₁ = (−b − √Δ)/(2a) is the higher root.
        Case{"-1", "1", "1", 2, {"1,618", "-0,618"}, true}, Case{"1", "-2", "1", 2, {"1"}, true},
        // b = 0: (0 ; c) is the vertex.
        Case{"3", "0", "-12", 2, {"-2", "2"}, false},
        Case{"0,1", "0,3", "-0,4", 2, {"-4", "1"}, true}, Case{"2", "0", "1", 2, {}, false},
        // c = 0: (0 ; c) is a root and the vertex.
        Case{"1", "0", "0", 2, {"0"}, false}, Case{"1E6", "0", "-3", 2, {"-0,002", "0,002"}, false},
        // The vertex next to the y-axis, and far from it.
        Case{"1", "0,2", "0,01", 2, {"-0,1"}, true}, Case{"1", "-20", "99", 2, {"9", "11"}, false},
        Case{"-0,5", "3", "-4", 2, {"4", "2"}, true},
        // Labels of hundreds of digits: one tick left.
        Case{"1", "-2E50", "1E100", 2, {"1E50"}, false},
        Case{"1E-300", "1", "0", 2, {"-1E300", "0"}, false},
        // (0 ; 1) would hide under x₁'s dot.
        Case{"1", "-2E10", "1", 2, {"5,00E-11", "20000000000,000"}, false},
        // a = 0: the straight line.
        // A root on a tick; the top value at the y-axis's name.
        Case{"2", "-3", "-2", 2, {"-0,5", "2"}, true}, Case{"1", "-10", "0", 2, {"0", "10"}, false},
        Case{"0", "2", "-5", 1, {"2,5"}, true}, Case{"0", "-3", "0", 1, {"0"}, false},
        Case{"0", "1E-6", "1", 1, {"-1000000"}, true}, Case{"0", "0", "3", 0, {}, true},
        Case{"0", "0", "0", 0, {}, false}));

// What a teacher checks on the picture: the x-axis's value where the axis
// of symmetry passes, kept; the axis's equation exact; the curve named; the
// y-axis said where the window leaves it out; the roots named as the lesson names them, x₁ = (−b −
// √Δ)/(2a) the larger when a < 0.
TEST(ParabolaFrame, LabelsATeacherLooksFor) {
  struct Expected {
    const char *a, *b, *c;
    LabelRole role;
    std::string text;
  };
  for (const Expected& e :
       {Expected{"1", "-2", "-1", LabelRole::kTick, "1"},
        Expected{"-1", "2", "-5", LabelRole::kTick, "1"},
        Expected{"6", "10", "1", LabelRole::kAxisOfSymmetry, "x = −5/6"},
        Expected{"3", "-2", "0", LabelRole::kAxisOfSymmetry, "x = 1/3"},
        Expected{"1", "6", "-13", LabelRole::kCurveName, "𝒞_f"},
        Expected{"-1", "1", "1", LabelRole::kCurveName, "𝒞_f"},
        Expected{"1", "-20", "99", LabelRole::kYAxisAway, "axe des ordonnées à gauche"},
        Expected{"-1", "-20", "-99", LabelRole::kYAxisAway, "axe des ordonnées à droite"},
        Expected{"-1", "4", "0", LabelRole::kRoot, "x₁ = 4"},
        Expected{"-1", "4", "0", LabelRole::kRoot, "x₂ = 0"}}) {
    const StudyOutcome outcome = StudyTrinomial(e.a, e.b, e.c, ",");
    ASSERT_TRUE(outcome.Studied());
    const std::optional<ParabolaFrame> frame = FrameOf(outcome.study);
    ASSERT_TRUE(frame);
    std::vector<std::string> found;
    for (const FrameLabel* label : AllLabels(*frame))
      if (label->role == e.role) found.push_back(Describe(*label));
    EXPECT_NE(std::find(found.begin(), found.end(), e.text), found.end())
        << e.a << " " << e.b << " " << e.c << ": no " << e.text;
  }
}

TEST(ParabolaFrame, NoneForAValueTooLong) {
  const StudyOutcome outcome = StudyTrinomial("1", "1", "0," + std::string(1200, '0') + "1", ",");
  ASSERT_TRUE(outcome.Studied());
  EXPECT_FALSE(FrameOf(outcome.study));
  EXPECT_EQ(solveur::study::printed::Svg(outcome.study), "");
  EXPECT_EQ(solveur::study::printed::Tikz(outcome.study), "");
}

// The TikZ labels in math mode, as the LaTeX study writes its formulas: the
// minus as "-", the decimal mark as LaTeX spaces a number, an E exponent
// (a tick's too) as a power of ten, a mark that LaTeX reserves escaped.
TEST(ParabolaTikz, WritesNumbersAsLatexMath) {
  struct Written {
    const char *a, *b, *c, *mark, *expected;
  };
  for (const Written& w :
       {Written{"1", "6", "-13", ",", "{$x_{1} \\approx - 7{,}690$}"},
        Written{"1", "6", "-13", ".", "{$x_{1} \\approx - 7.690$}"},
        Written{"1", "6", "-13", ",", "{$S(- 3 \\mathbin{;} - 22)$}"},
        Written{"3", "-2", "0", ",",
                "{$S\\left(\\dfrac{1}{3} \\mathbin{;} - \\dfrac{1}{3}\\right)$}"},
        Written{"1E-300", "1", "0", ",",
                "{$S(- 5 \\times 10^{299} \\mathbin{;} - 2{,}5 \\times 10^{299})$}"},
        Written{"1E-7", "0", "1E-7", ",", "{$2 \\times 10^{-7}$}"},
        Written{"2", "-1", "-6", "&", "{$x_{1} = - 1\\text{\\&}5$}"},
        Written{"2", "-1", "-6", "\xd9\xab", "{$x_{1} = - 1{,}5$}"}}) {
    const StudyOutcome outcome = StudyTrinomial(w.a, w.b, w.c, w.mark);
    ASSERT_TRUE(outcome.Studied());
    const std::string tikz = solveur::study::printed::Tikz(outcome.study);
    EXPECT_NE(tikz.find(w.expected), std::string::npos) << w.expected << "\n" << tikz;
  }
}

}  // namespace
}  // namespace solveur::study
