// A sign table read off a product's factors: each printer writes the
// factors' lines above the product's own, on the same bounds.
#include <gtest/gtest.h>

#include <string>

#include "study/lesson/formula.h"
#include "study/lesson/outline.h"
#include "study/print/latex_printer.h"
#include "study/print/mathml_printer.h"
#include "study/print/text_printer.h"

namespace solveur::study {
namespace {

using namespace outline;  // NOLINT: the constructors of formulas read as the lesson

// (x − 1)(2x + 3): the roots −3/2 and 1.
Document ProductTable() {
  // Three signs lie between four bounds, and the four flags say at which bounds the expression is
  // zero, so the infinities have false. The signs can be checked with a value from each interval:
  // x = −2 gives (−3)(−1) = 3, x = 0 gives −3, x = 2 gives 7.
  SignTable table{Product(Brackets(Row(Sym("x"), Op("−"), Num(1))),
                          Brackets(Row(Product(Num(2), Sym("x")), Op("+"), Num(3)))),
                  {BoundFormula(Bound::MinusInfinity()), RationalFormula(Rational(-3, 2)), Num(1),
                   BoundFormula(Bound::PlusInfinity())},
                  {Sign::kPositive, Sign::kNegative, Sign::kPositive},
                  {false, true, true, false}};
  // A factor's signs and flags follow the table's bounds, not just its own root: x − 1 has two
  // negative intervals because −3/2 splits them. In each column the factors' signs multiply to the
  // product's.
  table.factors = {
      {Row(Sym("x"), Op("−"), Num(1)),
       {Sign::kNegative, Sign::kNegative, Sign::kPositive},
       {false, false, true, false}},
      {Row(Product(Num(2), Sym("x")), Op("+"), Num(3)),
       {Sign::kNegative, Sign::kPositive, Sign::kPositive},
       {false, true, false, false}},
  };
  Document document;
  document.blocks.push_back(std::move(table));
  return document;
}

TEST(FactorSignTable, TextWritesOneLinePerFactorThenTheProduct) {
  const std::vector<std::string> lines = OutlineLines(ProductTable(), PrintSettings{","});
  // The line of x, two factors and the product; checked first because the lines are indexed below.
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[0], "  x               │ −∞     −3/2     1     +∞");
  EXPECT_EQ(lines[1], "  x − 1           │     −        −  0  +");
  EXPECT_EQ(lines[2], "  2x + 3          │     −   0    +     +");
  EXPECT_EQ(lines[3], "  (x − 1)(2x + 3) │     +   0    −  0  +");
}

TEST(FactorSignTable, MathMlAndLatexWriteTheFactorsRowsFirst) {
  const Document document = ProductTable();
  const std::string mathml = OutlineMathMl(document, PrintSettings{","});
  const std::size_t first = mathml.find("x</mi><mo>−</mo><mn>1</mn>");
  // Only the product is written with brackets, so the first one marks its row.
  const std::size_t product = mathml.find("<mo>(</mo>");
  EXPECT_NE(first, std::string::npos) << mathml;
  // x − 1 also appears inside the product, but there it follows a bracket. Finding it earlier
  // proves the factor has a row above.
  EXPECT_LT(first, product) << mathml;
  std::size_t rows = 0;
  // Stepping one past each match keeps find from returning the same row forever.
  for (std::size_t at = 0; (at = mathml.find("<tr>", at)) != std::string::npos; ++at) ++rows;
  EXPECT_EQ(rows, 4U) << mathml;
  const std::string latex = OutlineLatex(document, PrintSettings{","});
  EXPECT_NE(latex.find("{$x$ / 1.4, $x - 1$ / 1, $2x + 3$ / 1, $\\left(x - 1\\right)\\left(2x + "
                       "3\\right)$ / 1}"),
            std::string::npos)
      << latex;
  // One string spans the three lines, so their order is checked as well as their content. A "z"
  // stands where the flag is true, and a blank where the bound is another factor's root.
  EXPECT_NE(latex.find("\\tkzTabLine{, -, , -, z, +, }\n\\tkzTabLine{, -, z, +, , +, }\n"
                       "\\tkzTabLine{, +, z, -, z, +, }"),
            std::string::npos)
      << latex;
}

}  // namespace
}  // namespace solveur::study
