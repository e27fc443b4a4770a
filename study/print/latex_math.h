// Numbers, signs and text for LaTeX (amsmath, amssymb, tkz-tab): what the
// LaTeX printers share. Every text here is made from the study's numbers and
// its own sentences, never from what was typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "study/numbers/exact_number.h"

namespace solveur::study {

// A number of more digits than this is written on one line, with break
// points between its digits, instead of in a fraction, under a radical or
// between brackets as tall as it, which TeX cannot break.
inline constexpr std::size_t kLongDigits = 24;

// Between two groups of a long number's digits: a place to break the line,
// and a little stretch, without which a line of digits alone has none to
// fill its width.
inline constexpr std::string_view kDigitBreak = "\\allowbreak\\hspace{0pt plus 1pt}";

// Between two groups of three digits in math mode: a thin space, which
// braces keep from being read as an operator's.
inline constexpr std::string_view kLatexDigitGroup = "{\\,}";

// The decimal mark for math mode: "{,}" (no space after it), ".", or another
// character escaped so that it compiles.
std::string LatexMark(std::string_view mark);

// A decimal as the window writes it ("-7,69", "1,2E17", in the run's mark)
// for math mode, its whole part in groups of three: "-7{,}69",
// "1{,}2 \\times 10^{17}", "12{\\,}345{,}5".
std::string LatexDecimalText(std::string_view decimal, std::string_view mark);

// A sign of the tables as tkz-tab writes it: "+", "-", "z" (zero).
std::string_view TkzSign(Sign sign);

// Unicode text of the study's own sentences for LaTeX's text mode: special
// characters escaped, the symbols the fonts lack written in math mode, the
// space before a colon or a semicolon unbreakable, as French sets it.
std::string LatexText(std::string_view text, std::string_view mark);

}  // namespace solveur::study
