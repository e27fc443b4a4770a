#include "study/print/latex_math.h"

#include <gtest/gtest.h>

#include <string>

namespace solveur::study {
namespace {

struct DecimalCase {
  std::string_view window, mark, latex;
};

// The window's decimals in math mode: no space after a comma, an exponent as
// a power of ten, and a mark with a meaning in LaTeX escaped.
TEST(LatexMath, WritesDecimalsInTheRunsMark) {
  const DecimalCase cases[] = {
      {"-7,69", ",", "-7{,}69"},
      {"0.5", ".", "0.5"},
      {"1,23456789012346E17", ",", "1{,}23456789012346 \\times 10^{17}"},
      {"-2E-5", ",", "-2 \\times 10^{-5}"},
      {"3#5", "#", "3\\text{\\#}5"},
      {"3%5", "%", "3\\text{\\%}5"},
      {"3\\5", "\\", "3\\text{\\textbackslash{}}5"},
      {"3·5", "·", "3{\\cdot}5"},
      {"12", ",", "12"},
  };
  for (const DecimalCase& c : cases)
    EXPECT_EQ(LatexDecimalText(c.window, c.mark), c.latex) << c.window;
}

struct TextCase {
  std::string_view text, mark, latex;
};

// The study's sentences in text mode: the symbols the T1 fonts lack in math
// mode, LaTeX's special characters escaped, the mark wherever the window's
// texts hold it, and no break before a colon nor inside guillemets.
TEST(LatexMath, WritesTheStudysSentences) {
  const TextCase cases[] = {
      {"Δ < 0 : f(x) > 0 pour tout x ∈ ℝ", ",",
       "$\\Delta$ < 0~: f(x) > 0 pour tout x $\\in$ $\\mathbb{R}$"},
      {"la fenêtre affiche « −0,5 »", ",",
       "la fenêtre affiche \\guillemotleft{}~\\textminus{}0,5~\\guillemotright{}"},
      {"« 2#5 ; 100 % »", "#",
       "\\guillemotleft{}~2\\ensuremath{\\text{\\#}}5~; 100 \\%~\\guillemotright{}"},
      {"x₁ ≈ 1_2 & {3}", ".", "x$_1$ $\\approx$ 1\\_2 \\& \\{3\\}"},
      // Beyond Latin-1, what the fonts may lack.
      {"\u4e00", ",", "?"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(LatexText(c.text, c.mark), c.latex) << c.text;
}

}  // namespace
}  // namespace solveur::study
