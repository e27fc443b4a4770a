// The text and the page's MathML walk one outline: they say the same things
// in the same order. Each MathML block is written out on one line here, by
// rules of this test's own (a fraction's parts in brackets where a line
// needs them, powers and indices as ² and ₁), and must read as the text's
// line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "study/print/mathml_printer.h"
#include "study/print/text_printer.h"
#include "tests/study/xml_reader.h"
#include "tests/support/printed_study.h"

namespace solveur::study {
namespace {

std::string Shifted(const std::string& digits, bool up) {
  static const char* const kUp[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  static const char* const kDown[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  std::string out;
  for (const char d : digits) out += (d >= '0' && d <= '9') ? (up ? kUp : kDown)[d - '0'] : "?";
  return out;
}

// An mrow of one element is that element.
const Node& Unwrapped(const Node& node) {
  return node.name == "mrow" && node.children.size() == 1 ? Unwrapped(node.children[0]) : node;
}
bool Single(const Node& node) {
  const Node& n = Unwrapped(node);
  return n.name == "mi" || n.name == "mn";
}

// Whether a line adds, subtracts or divides outside brackets (a leading
// minus is no sum).
bool Compound(const std::string& line) {
  int depth = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth != 0 || i == 0) continue;
    if (c == '+' || c == '/' || line.compare(i, 3, "−") == 0 || line.compare(i, 2, "±") == 0)
      return true;
  }
  return false;
}

std::string Linear(const Node& node);

std::string Inner(const Node& node) {
  std::string out;
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    out += node.texts[i];
    const Node& child = node.children[i];
    std::string part = Linear(child);
    // A fraction multiplied by what follows: (1/10)x².
    const bool times = i + 1 < node.children.size() && node.children[i + 1].name == "mo" &&
                       node.children[i + 1].text == "\u2062";
    if (Unwrapped(child).name == "mfrac" && times) part = "(" + part + ")";
    out += part;
  }
  return out + node.texts.back();
}

std::string Linear(const Node& node) {
  if (node.name == "mo") return node.text == "\u2062" || node.text == "\u2061" ? "" : node.text;
  if (node.name == "mi" || node.name == "mn") return node.text;
  // Words for a screen reader alone; a chain's step is its formulas.
  if (node.name == "span" && node.attributes.at("class") == "visually-hidden") return "";
  if (node.name == "wbr") return "";  // where a line may break
  if (node.name == "mfrac") {
    std::string top = Linear(node.children[0]), bottom = Linear(node.children[1]);
    if (Compound(top)) top = "(" + top + ")";
    if (!Single(node.children[1])) bottom = "(" + bottom + ")";
    return top + "/" + bottom;
  }
  if (node.name == "msqrt") {
    const std::string inside = Inner(node);
    // The text brackets grouped digits under the sign: √(1 000 000).
    const bool grouped = inside.find("\u202F") != std::string::npos;
    return "√" + (node.children.size() == 1 && Single(node.children[0]) && !grouped
                      ? inside
                      : "(" + inside + ")");
  }
  if (node.name == "msup")
    return Linear(node.children[0]) + Shifted(Linear(node.children[1]), true);
  if (node.name == "msub")
    return Linear(node.children[0]) + Shifted(Linear(node.children[1]), false);
  if (node.name == "h3") return node.text + " :";
  return Inner(node);
}

std::string WithoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

struct Case {
  const char *a, *b, *c, *mark;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.a << " " << c.b << " " << c.c << " (mark " << c.mark << ")";
}

class PrintersAgree : public testing::TestWithParam<Case> {};

TEST_P(PrintersAgree, TheSameBlocksInTheSameOrder) {
  const Case& c = GetParam();
  const StudyOutcome outcome = StudyTrinomial(c.a, c.b, c.c, c.mark);
  ASSERT_TRUE(outcome.Studied());
  std::vector<std::string> text;
  for (const std::string& line : solveur::study::printed::Lines(outcome.study))
    if (!line.starts_with("  ")) text.push_back(WithoutBlanks(line));  // tables aside
  std::vector<std::string> page;
  // A chain, written in pieces that a line may break between, reads as one
  // line; the tables aside.
  for (const Node& block :
       Reader(solveur::study::printed::MathMl(outcome.study)).Document().children)
    if (block.name != "div" || block.attributes.at("class") == "chain")
      page.push_back(WithoutBlanks(Linear(block)));
  EXPECT_EQ(page, text);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PrintersAgree,
                         testing::Values(Case{"1", "6", "-13", ","}, Case{"-1", "3", "-1", ","},
                                         Case{"-1", "0", "-1", ","},  // z₁ = i, with no decimals
                                         Case{"3", "3", "3", "."}, Case{"-2", "3", "-5", ","},
                                         Case{"1", "-2", "1", ","}, Case{"0,1", "0,3", "-0,4", ","},
                                         Case{"1", "3", "0", ","}, Case{"1", "0,2", "0,01", ","},
                                         Case{"1E20", "0", "-1", ","}, Case{"0", "-3", "7", ","},
                                         Case{"0", "0", "5", ","}, Case{"0", "0", "0", ","},
                                         Case{"-2", "1", "0,000000000001", ","},
                                         Case{"1.5", "-2.25", "0.75", "."}));

}  // namespace
}  // namespace solveur::study
