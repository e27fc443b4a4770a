// Exact numbers, signs and intervals in LaTeX math mode (amsmath, amssymb):
// what the LaTeX printer knows how to write. Every text here is made from the
// numbers alone, never from what was typed.
#pragma once

#include <string>
#include <string_view>

#include "study/exact_number.h"

namespace solveur::study {

// How a fraction stands: on its own line of a formula, or in a table's cell.
enum class FractionStyle : unsigned char { kDisplay, kTable };

// A value with an integer of more digits than this is written on one line,
// with break points between its digits, instead of as a fraction or under a
// radical, which TeX cannot break.
inline constexpr std::size_t kLongDigits = 24;

// Between two groups of a long number's digits: a place to break the line,
// and a little stretch, without which a line of digits alone has none to
// fill its width.
inline constexpr std::string_view kDigitBreak = "\\allowbreak\\hspace{0pt plus 1pt}";

// Whether any integer of x has more than kLongDigits digits.
bool IsLongValue(const Real& x);

// The decimal mark for math mode: "{,}" (no space after it), ".", or another
// character escaped so that it compiles.
std::string LatexMark(std::string_view mark);

// |n| in digits, with break points every few digits when long.
std::string LatexDigits(const Integer& n);

// "3", "-\dfrac{3}{2}", "-\frac{3}{2}" in a table; "-123…/456…" when long.
std::string LatexRational(const Rational& q, FractionStyle style = FractionStyle::kDisplay);

// A value on its own: "-3 - \sqrt{22}", "\dfrac{3 - \sqrt{5}}{2}", "2\sqrt{3}".
std::string LatexReal(const Real& x, FractionStyle style = FractionStyle::kDisplay);

// "-\infty", "+\infty" or the value.
std::string LatexBound(const Bound& bound, FractionStyle style = FractionStyle::kDisplay);

// p ± i·q√r: "-\dfrac{1}{2} - \dfrac{\sqrt{3}}{2}\,i", "2i".
std::string LatexComplex(const Complex& z);

// x − value, signs folded: "x + 3 + \sqrt{22}", "x - \dfrac{3}{2}", "x".
std::string LatexXMinus(const Real& value);

// The sum's next term with its sign folded in: " + 6x", " - 13", "" for 0;
// `first` writes a leading term: "6x^2", "-x", "\dfrac{1}{2}x".
std::string LatexTerm(const Rational& coefficient, std::string_view unknown, bool first);

// a·x² + b·x + c with zero terms left out: "x^2 + 6x - 13", "0".
std::string LatexPolynomial(const Rational& a, const Rational& b, const Rational& c);

// A decimal as the window writes it ("-7,69", "1,2E17", in the run's mark)
// for math mode: "-7{,}69", "1{,}2 \times 10^{17}".
std::string LatexDecimalText(std::string_view decimal, std::string_view mark);

// x to three places, in the run's mark, for math mode.
std::string LatexDecimal(const Real& x, std::string_view mark);

// One interval of the reals: "\left]-\infty ; 2\right]", "\left[1 ; 2\right[".
// Long ends get plain brackets, which let the line break.
std::string LatexInterval(const Bound& from, bool fromClosed, const Bound& to, bool toClosed);

// A sign of the tables as tkz-tab writes it: "+", "-", "z" (zero).
std::string_view TkzSign(Sign sign);

// Unicode text of the study's own sentences for LaTeX's text mode: special
// characters escaped, the symbols the fonts lack written in math mode, the
// space before a colon or a semicolon unbreakable, as French sets it.
std::string LatexText(std::string_view text, std::string_view mark);

}  // namespace solveur::study
