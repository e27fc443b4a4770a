#include "study/print/mathml_printer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/study/xml_reader.h"
#include "tests/support/printed_study.h"

namespace solveur::study {
namespace {

void Collect(const Node& node, std::vector<const Node*>& maths, std::string& text) {
  if (node.name == "math") maths.push_back(&node);
  text += node.text;
  for (const Node& child : node.children) Collect(child, maths, text);
}

struct Case {
  std::string a, b, c, mark;
  std::string said;  // somewhere in the section's text
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.a.substr(0, 20) << " " << c.b << " " << c.c << " (mark " << c.mark << ")";
}

class StudyMathMlTest : public testing::TestWithParam<Case> {};

// Every kind of study is one well-formed XHTML element whose formulas are
// MathML, whatever the decimal mark; what a case must say, it says.
TEST_P(StudyMathMlTest, WellFormedXhtmlWithMathMl) {
  const Case& c = GetParam();
  const StudyOutcome outcome = StudyTrinomial(c.a, c.b, c.c, c.mark);
  ASSERT_TRUE(outcome.Studied());
  const std::string xhtml = solveur::study::printed::MathMl(outcome.study);
  const Node root = Reader(xhtml).Document();
  EXPECT_EQ(root.name, "div");
  EXPECT_EQ(root.attributes.at("xmlns"), "http://www.w3.org/1999/xhtml");
  std::vector<const Node*> maths;
  std::string text;
  Collect(root, maths, text);
  for (const Node* math : maths)
    EXPECT_EQ(math->attributes.at("xmlns"), "http://www.w3.org/1998/Math/MathML");
  EXPECT_NE(text.find(c.said), std::string::npos) << xhtml;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, StudyMathMlTest,
    testing::Values(Case{"1", "6", "-13", ",", "deux solutions réelles"},
                    Case{"1", "2", "1", ",", "la racine double"},
                    // The inequalities' sets, an interval's brackets as the lesson writes them.
                    Case{"1", "-3", "2", ",", "x∈]1;2["},
                    Case{"3", "3", "3", ",", "ne se factorise pas dans"},
                    Case{"0", "2", "1", ",", "premier degré"},
                    Case{"0", "0", "0", ",", "tout nombre réel est solution"},
                    Case{"0", "0", "5", ",", "aucune solution"},
                    // The window's answer differs: its sentence, quoted.
                    Case{"1", "0,2", "0,01", ",", "Attention : la fenêtre"},
                    // A mark that XML must escape, in the decimals.
                    Case{"1", "0<5", "-1", "<", "0<5"}, Case{"1", "1&5", "-1", "&", "1&5"},
                    Case{"0," + std::string(1200, '7'), "1", "1", ",", "trop longue"}));

}  // namespace
}  // namespace solveur::study
