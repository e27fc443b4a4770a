#include "study/print/latex_printer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "study/lesson/formula.h"

namespace solveur::study {
namespace {

using namespace outline;  // NOLINT: the constructors of formulas read as the lesson

struct FormulaCase {
  Formula formula;
  std::string latex;
};

// A long number's groups, a thin space and a break point between each two.
std::string LongDigits(std::initializer_list<std::string_view> groups) {
  std::string out;
  for (const std::string_view group : groups)
    out += (out.empty() ? "" : "{\\,}\\allowbreak\\hspace{0pt plus 1pt}") + std::string(group);
  return out;
}

TEST(LatexPrinter, WritesEachKindOfFormula) {
  Formula open = Node(Formula::Kind::kInterval,
                      {BoundFormula(Bound::MinusInfinity()), RealFormula(Real(-3, -1, 22))});
  open.toClosed = true;
  const Integer big("1234567890123456789012345");
  const FormulaCase cases[] = {
      {RealFormula(Real(-3, -1, 22)), "- 3 - \\sqrt{22}"},
      {RealFormula(Real(Rational(1, 2), Rational(-1, 2), 5)), "\\dfrac{1 - \\sqrt{5}}{2}"},
      {RationalFormula(Rational(-3, 2)), "- \\dfrac{3}{2}"},
      {Product({Num(2), Root(Num(22))}), "2\\sqrt{22}"},
      // Numbers side by side are multiplied, not run together.
      {Product({Num(4), Num(1)}), "4 \\times 1"},
      {Power(Brackets(Negated(Num(5))), 2), "\\left(- 5\\right)^{2}"},
      {Row({Sub("x", "1"), Op("="),
            Over(Row({Op("−"), Sym("b"), Op("−"), Root(Sym("Δ"))}), Product({Num(2), Sym("a")}))}),
       "x_{1} = \\dfrac{- b - \\sqrt{\\Delta}}{2a}"},
      {open, "\\left]- \\infty \\mathbin{;} - 3 - \\sqrt{22}\\right]"},
      {Row({Sym("S"), Op("="), Node(Formula::Kind::kSet, {Num(1), Num(2)})}),
       "S = \\{1 \\mathbin{;} 2\\}"},
      {Row({Leaf(Formula::Kind::kNumberSet, "ℝ"), Op("∖"), Leaf(Formula::Kind::kEmptySet, "")}),
       "\\mathbb{R} \\setminus \\varnothing"},
      {TrinomialFormula(Rational(1, 10), Rational(3, 10), Rational(-2, 5), ","),
       "0{,}1x^{2} + 0{,}3x - 0{,}4"},
      // Fences as tall as the fractions they hold; \Bigl and \Bigr where
      // the line may have to break inside.
      {Node(Formula::Kind::kSet, {RationalFormula(Rational(-3, 2)), Num(2)}),
       "\\left\\{- \\dfrac{3}{2} \\mathbin{;} 2\\right\\}"},
      {Apply("S",
             Row({RationalFormula(Rational(5, 2)), Op(";"), RationalFormula(Rational(-1, 4))})),
       "S\\left(\\dfrac{5}{2} \\mathbin{;} - \\dfrac{1}{4}\\right)"},
      {Node(Formula::Kind::kSet, {Num(1), Num(2)}), "\\{1 \\mathbin{;} 2\\}"},
      {Brackets(
           Row({Sym("x"), Op("+"), RealFormula(Real(Rational(822), Rational(1, 10), 674881))})),
       "\\left(x + \\dfrac{8220 + \\sqrt{674{\\,}881}}{10}\\right)"},
      {Brackets(
           Row({Sym("x"), Op("+"), Over(Num(Integer("123456789012")), Num(Integer("987654321")))})),
       "\\Bigl(x + \\dfrac{123{\\,}456{\\,}789{\\,}012}{987{\\,}654{\\,}321}\\Bigr)"},
      // Grouped by three, a thin space between the groups.
      {Negated(Num(250000)), "- 250{\\,}000"},
      {Leaf(Formula::Kind::kDecimal, "9440000000712,3561"),
       "9{\\,}440{\\,}000{\\,}000{\\,}712{,}3561"},
      {Leaf(Formula::Kind::kDecimal, "1,23456789012346E24"), "1{,}23456789012346 \\times 10^{24}"},
      // Too long for a fraction, which TeX cannot break: on one line, with a
      // break point between each two groups.
      {RationalFormula(Rational(1, big)),
       "1/" + LongDigits({"1", "234", "567", "890", "123", "456", "789", "012", "345"})},
  };
  for (const FormulaCase& c : cases) EXPECT_EQ(OutlineFormulaLatex(c.formula, ","), c.latex);
}

// tkz-tab's arguments from the tables' blocks: a zero at each root, the
// signs between, and the extremum high or low as the arrows meet.
TEST(LatexPrinter, WritesTheTablesWithTkzTab) {
  Document document;
  document.blocks.push_back(
      SignTable{Fx(),
                {BoundFormula(Bound::MinusInfinity()), RationalFormula(Rational(-3, 2)), Num(2),
                 BoundFormula(Bound::PlusInfinity())},
                {Sign::kNegative, Sign::kPositive, Sign::kNegative},
                {false, true, true, false}});
  document.blocks.push_back(outline::VariationTable{
      Sym("f"),
      {BoundFormula(Bound::MinusInfinity()), RationalFormula(Rational(1, 4)),
       BoundFormula(Bound::PlusInfinity())},
      {true, false},
      {std::nullopt, RationalFormula(Rational(49, 8)), std::nullopt}});
  const std::string latex = OutlineLatex(document, PrintSettings{","});
  EXPECT_NE(latex.find("\\tkzTabInit[lgt=2,espcl=2.5]{$x$ / 1.4, $f(x)$ / 1}{$- \\infty$, "
                       "$- \\dfrac{3}{2}$, $2$, $+ \\infty$}\n\\tkzTabLine{, -, z, +, z, -, }"),
            std::string::npos)
      << latex;
  EXPECT_NE(latex.find("\\tkzTabVar{-/ , +/ $\\dfrac{49}{8}$, -/ }"), std::string::npos) << latex;
}

// The first paragraph is the study's title and a heading its section's; a
// chain stands on a line of its own, a long or wide one as a paragraph that
// TeX may break, a wide product between its factors; words escaped, the
// space before a colon unbreakable.
TEST(LatexPrinter, WritesChainsAndSentences) {
  Document document;
  document.blocks.push_back(outline::Paragraph{{outline::Run{"Étude", std::nullopt}}});
  document.blocks.push_back(outline::Heading{"Discriminant"});
  document.blocks.push_back(Chain{{Sym("Δ"), Num(88)}, {Relation::kEquals}});
  const Formula bracket =
      Brackets(Row({Sym("x"), Op("−"), Num(Integer("1234567890123456789012"))}));
  document.blocks.push_back(
      Chain{{Fx(), Product({bracket, bracket, bracket})}, {Relation::kEquals}});
  const std::string factor = "1{\\,}234{\\,}567{\\,}890{\\,}123{\\,}456{\\,}789{\\,}012";
  document.blocks.push_back(
      Chain{{Sym("Δ"), Num(Integer("1234567890123456789012345678"))}, {Relation::kEquals}});
  document.blocks.push_back(
      outline::Paragraph{{outline::Run{"50 % : ", std::nullopt},
                          outline::Run{"", Leaf(Formula::Kind::kDecimal, "0#5")}}});
  EXPECT_EQ(OutlineLatex(document, PrintSettings{"#"}),
            "\\subsection*{Étude}\n\\subsubsection*{Discriminant}\n"
            "\\[ \\Delta = 88 \\]\n"
            "\\begin{flushleft}\n$f(x) = (x - " +
                factor + ")\\allowbreak{}(x - " + factor + ")\\allowbreak{}(x - " + factor +
                ")$\n"
                "\\end{flushleft}\n"
                "\\begin{flushleft}\n$\\Delta = " +
                LongDigits({"1", "234", "567", "890", "123", "456", "789", "012", "345", "678"}) +
                "$\n\\end{flushleft}\n"
                "50 \\%~: $0\\text{\\#}5$\n\n");
}

}  // namespace
}  // namespace solveur::study
