/*
 * Builds LaTeX strings from exact values of the form p + q√r, from decimal text and from Unicode
 * sentences. A term's size and its sign are made apart: TermMagnitude writes |q|√r, Signed puts
 * the sign before it, and the exported functions join the results. Integers of more than
 * kLongDigits digits switch the layout from fractions and radicals to text that can break across
 * lines. The functions share no state, so they can be called in any order.
 */
#include "study/latex_math.h"

#include <array>
#include <utility>

#include "study/decimal.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// str() of a negative number starts with a minus sign, which is not a digit: -123 gives 4 - 1 = 3.
// Zero counts as one digit.
std::size_t DigitCount(const Integer& n) { return n < 0 ? n.str().size() - 1 : n.str().size(); }

bool IsLongRational(const Rational& q) {
  return DigitCount(numerator(q)) > kLongDigits || DigitCount(denominator(q)) > kLongDigits;
}

std::string Fraction(const std::string& top, const std::string& bottom, FractionStyle style) {
  return (style == FractionStyle::kDisplay ? "\\dfrac{" : "\\frac{") + top + "}{" + bottom + "}";
}

// √r, or for a long radicand the radical sign before brackets that may break.
std::string Root(const Integer& r) {
  // \surd draws no bar over the radicand, so the brackets show how far the root reaches.
  if (DigitCount(r) > kLongDigits) return "\\surd(" + LatexDigits(r) + ")";
  return "\\sqrt{" + r.str() + "}";
}

// |n|√r with the factor 1 left out; r < 2 writes |n| alone.
std::string Radical(const Integer& n, const Integer& r) {
  const std::string digits = LatexDigits(n);
  // Callers pass r = 0 for a rational term, so 0 and 1 both mean that no radical is written. The 1
  // of a bare term must stay: n = -1, r = 0 gives "1".
  if (r < 2) return digits;
  // The sign of n is lost here, since LatexDigits writes |n|; the caller has to pass it to Signed.
  // For example n = -1, r = 5 gives "\sqrt{5}".
  return (abs(n) == 1 ? std::string() : digits) + Root(r);
}

// A term "± body" after others, or alone at the start.
std::string Signed(bool negative, const std::string& body, bool first) {
  if (first) return negative ? "-" + body : body;
  return (negative ? " - " : " + ") + body;
}

// |q|√r as one term: "\sqrt{5}", "\dfrac{\sqrt{5}}{2}", "\dfrac{3}{2}"; long:
// "3\sqrt{5}/2" on one breakable line.
std::string TermMagnitude(const Rational& q, const Integer& r, FractionStyle style) {
  // The sign of q is dropped, as in Radical. The numerator takes the radical with it, so 3/2 with
  // r = 5 puts 3√5 over 2.
  const Integer& d = denominator(q);
  const std::string top = Radical(numerator(q), r);
  if (d == 1) return top;
  if (IsLongRational(q) || DigitCount(r) > kLongDigits) return top + "/" + LatexDigits(d);
  return Fraction(top, d.str(), style);
}

std::string Escaped(char c) {
  static constexpr std::array<std::pair<char, std::string_view>, 10> kSpecial = {{
      {'#', "\\#"},
      {'$', "\\$"},
      {'%', "\\%"},
      {'&', "\\&"},
      {'_', "\\_"},
      {'{', "\\{"},
      {'}', "\\}"},
      {'\\', "\\textbackslash{}"},
      {'^', "\\textasciicircum{}"},
      {'~', "\\textasciitilde{}"},
  }};
  for (const auto& [special, text] : kSpecial)
    if (c == special) return std::string(text);
  // Control characters, DEL and the space become a control space, which TeX keeps. Where char is
  // signed, bytes above 0x7F are negative and land here too.
  if (c < 0x20 || c == 0x7F || c == ' ') return "\\ ";
  return std::string(1, c);
}

// A code point of `text` at `at`, and how many bytes it takes (valid UTF-8).
std::pair<std::string_view, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  // Without the unsigned cast, a lead byte such as 0xE2 could be negative, pass for ASCII and
  // split "√" after one byte instead of three. Continuation bytes are not examined, which is why
  // the text must be valid UTF-8.
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return {text.substr(at, size), size};
}

}  // namespace

bool IsLongValue(const Real& x) {
  return IsLongRational(x.rational) || IsLongRational(x.sqrtFactor) ||
         DigitCount(x.sqrtOf) > kLongDigits;
}

std::string LatexMark(std::string_view mark) {
  // A bare comma is punctuation in math mode and would put a gap inside the number; braces make it
  // an ordinary symbol.
  if (mark == ",") return "{,}";
  if (mark == ".") return ".";
  // The size is in bytes, so this takes the other ASCII marks; the marks compared below take
  // several bytes. An empty mark matches nothing and ends as the centred dot.
  if (mark.size() == 1) return "\\text{" + Escaped(mark[0]) + "}";
  // Marks beyond ASCII that LaTeX's fonts may lack: the nearest of its own.
  if (mark == "’" || mark == "ʼ") return "\\text{\\textquoteright}";
  if (mark == "٫") return "{,}";
  return "{\\cdot}";
}

std::string LatexDigits(const Integer& n) {
  std::string digits = abs(n).str();
  if (digits.size() <= kLongDigits) return digits;
  std::string text;
  // Groups are counted from the left, not as thousands: 25 digits make eight groups of three and a
  // last one of 1. This does not show, because the break adds no fixed width.
  for (std::size_t i = 0; i < digits.size(); i += 3) {
    if (i > 0) text += kDigitBreak;
    text.append(digits, i, 3);
  }
  return text;
}

std::string LatexRational(const Rational& q, FractionStyle style) {
  return Signed(q < 0, TermMagnitude(q, 0, style), true);
}

std::string LatexReal(const Real& x, FractionStyle style) {
  if (x.IsRational()) return LatexRational(x.rational, style);
  // (P ± Q√r)/D over the common denominator.
  const Integer d = lcm(denominator(x.rational), denominator(x.sqrtFactor));
  // Scaling to the common denominator: 1/2 + (1/3)√5 has d = 6, so p = 1·(6/2) = 3, q = 1·(6/3) =
  // 2, and the result is (3 + 2√5)/6.
  const Integer p = numerator(x.rational) * (d / denominator(x.rational));
  const Integer q = numerator(x.sqrtFactor) * (d / denominator(x.sqrtFactor));
  std::string top;
  if (p != 0) top = Signed(p < 0, LatexDigits(p), true);
  // With p = 0 the radical leads, so it gets a bare minus or nothing; otherwise its sign becomes
  // the spaced operator between the two terms.
  top += Signed(q < 0, Radical(q, x.sqrtOf), p == 0);
  if (d == 1) return top;
  // A slash binds only to the term beside it, so a sum needs brackets before "/d"; a single term
  // does not.
  if (IsLongValue(x)) return (p == 0 ? top : "(" + top + ")") + "/" + LatexDigits(d);
  // A lone negative term has its minus in front of the fraction. The numerator is rebuilt with
  // Radical because top already holds that minus. A sum keeps its signs inside the numerator.
  if (p == 0 && q < 0) return "-" + Fraction(Radical(q, x.sqrtOf), d.str(), style);
  return Fraction(top, d.str(), style);
}

std::string LatexBound(const Bound& bound, FractionStyle style) {
  switch (bound.kind) {
    case Bound::Kind::kMinusInfinity:
      return "-\\infty";
    case Bound::Kind::kPlusInfinity:
      return "+\\infty";
    case Bound::Kind::kFinite:
      return LatexReal(bound.value, style);
  }
  return "";
}

std::string LatexComplex(const Complex& z) {
  const Real& im = z.im;
  // An irrational imaginary part is read as sqrtFactor·√sqrtOf alone, so its rational part must be
  // zero or it would not be written.
  const Rational& factor = im.IsRational() ? im.rational : im.sqrtFactor;
  const Integer root = im.IsRational() ? Integer(0) : im.sqrtOf;
  // i before a radical, which would otherwise read as under it.
  std::string imaginary;
  // A factor of ±1 is left out before i, but only when there is no radical; the sign is added at
  // the end from factor.
  if (abs(factor) == 1 && root < 2) {
    imaginary = "i";
  } else if (root < 2) {
    imaginary = TermMagnitude(abs(factor), 0, FractionStyle::kDisplay) + "\\,i";
  } else {
    imaginary = "i" + TermMagnitude(abs(factor), root, FractionStyle::kDisplay);
  }
  // A zero real part is dropped, and the imaginary term then leads, with no " + " before it.
  if (z.re.rational == 0 && z.re.IsRational()) return Signed(factor < 0, imaginary, true);
  return LatexReal(z.re) + Signed(factor < 0, imaginary, false);
}

// Subtracting reverses each sign, so a positive part gets a minus. The parts stay separate terms,
// unlike in LatexReal: (3 + √5)/2 gives x - 3/2 - √5/2. The text has no brackets; a caller that
// multiplies or squares it adds them.
std::string LatexXMinus(const Real& value) {
  std::string text = "x";
  if (value.rational != 0)
    text += Signed(value.rational > 0, TermMagnitude(value.rational, 0, FractionStyle::kDisplay),
                   false);
  if (!value.IsRational())
    text += Signed(value.sqrtFactor > 0,
                   TermMagnitude(value.sqrtFactor, value.sqrtOf, FractionStyle::kDisplay), false);
  return text;
}

std::string LatexTerm(const Rational& coefficient, std::string_view unknown, bool first) {
  if (coefficient == 0) return "";
  std::string body;
  // The factor 1 can go only when an unknown follows; the constant term 1 must still be written.
  if (unknown.empty() || abs(coefficient) != 1) {
    body = TermMagnitude(coefficient, 0, FractionStyle::kDisplay);
    // "1/2x" would read as 1/(2x).
    if (!unknown.empty() && denominator(coefficient) != 1 && IsLongRational(coefficient))
      body = "(" + body + ")";
  }
  body += unknown;
  return Signed(coefficient < 0, body, first);
}

// Zero terms come back empty, so text.empty() tells the next term whether it leads: 0, -1, 5 gives
// "", then "-x", then " + 5".
std::string LatexPolynomial(const Rational& a, const Rational& b, const Rational& c) {
  std::string text = LatexTerm(a, "x^2", true);
  text += LatexTerm(b, "x", text.empty());
  text += LatexTerm(c, "", text.empty());
  return text.empty() ? "0" : text;
}

std::string LatexDecimalText(std::string_view decimal, std::string_view mark) {
  std::string text;
  std::string_view rest = decimal;
  if (rest.starts_with('-')) {
    text += '-';
    rest.remove_prefix(1);
  }
  const std::size_t e = rest.find('E');
  const std::string_view mantissa = rest.substr(0, e);
  // Searching for an empty mark would match at position 0 and put a mark before the first digit,
  // hence the guard.
  const std::size_t at = mark.empty() ? std::string_view::npos : mantissa.find(mark);
  text += mantissa.substr(0, at);
  if (at != std::string_view::npos)
    text += LatexMark(mark) + std::string(mantissa.substr(at + mark.size()));
  if (e != std::string_view::npos) text += " \\times 10^{" + std::string(rest.substr(e + 1)) + "}";
  return text;
}

std::string LatexDecimal(const Real& x, std::string_view mark) {
  return LatexDecimalText(Decimal(x, mark), mark);
}

std::string LatexInterval(const Bound& from, bool fromClosed, const Bound& to, bool toClosed) {
  // \left and \right must come in pairs, so one long end is enough to make both brackets plain. An
  // open end is shown by a bracket turned outwards.
  const bool plain = (from.kind == Bound::Kind::kFinite && IsLongValue(from.value)) ||
                     (to.kind == Bound::Kind::kFinite && IsLongValue(to.value));
  const std::string open = plain ? "" : "\\left";
  const std::string close = plain ? "" : "\\right";
  return open + (fromClosed ? "[" : "]") + LatexBound(from) + " \\mathbin{;} " + LatexBound(to) +
         close + (toClosed ? "]" : "[");
}

std::string_view TkzSign(Sign sign) {
  return sign == Sign::kPositive ? "+" : sign == Sign::kNegative ? "-" : "z";
}

std::string LatexText(std::string_view text, std::string_view mark) {
  // The symbols of the study's sentences that T1 fonts lack, and ASCII's
  // special characters.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 35> kSymbols = {{
      {"−", "\\textminus{}"},
      {"Δ", "$\\Delta$"},
      {"√", "$\\surd$"},
      {"≈", "$\\approx$"},
      {"∞", "$\\infty$"},
      {"²", "\\textsuperscript{2}"},
      {"₁", "$_1$"},
      {"₂", "$_2$"},
      {"₀", "$_0$"},
      {"ℝ", "$\\mathbb{R}$"},
      {"≠", "$\\neq$"},
      {"#", "\\#"},
      {"$", "\\$"},
      {"%", "\\%"},
      {"&", "\\&"},
      {"_", "\\_"},
      {"{", "\\{"},
      {"}", "\\}"},
      {"\\", "\\textbackslash{}"},
      {"^", "\\textasciicircum{}"},
      {"~", "\\textasciitilde{}"},
      {"«", "\\guillemotleft{}"},
      {"»", "\\guillemotright{}"},
      {"\u00A0", "~"},
      {"ℂ", "$\\mathbb{C}$"},
      {"∅", "$\\varnothing$"},
      {"≤", "$\\leq$"},
      {"≥", "$\\geq$"},
      {"∈", "$\\in$"},
      {"∪", "$\\cup$"},
      {"⇔", "$\\Leftrightarrow$"},
      {"±", "$\\pm$"},
      {"α", "$\\alpha$"},
      {"β", "$\\beta$"},
      {"×", "$\\times$"},
  }};
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    // The mark is tested before the symbol table so that one of several bytes is taken whole, and
    // one that is also a special character is written as in formulas. LatexMark gives math, hence
    // \ensuremath. Comma and point need no change in text.
    if (!mark.empty() && mark != "," && mark != "." && text.substr(at).starts_with(mark)) {
      out += "\\ensuremath{" + LatexMark(mark) + "}";
      at += mark.size();
      continue;
    }
    const auto [point, size] = CodePointAt(text, at);
    at += size;
    // No line break inside « … » nor before a colon or a semicolon.
    const std::string_view next = text.substr(at);
    // The space alone is replaced; the sign after it is handled on the next pass. at has already
    // moved past the space.
    if (point == " " && (next.starts_with(':') || next.starts_with(';') || next.starts_with('!') ||
                         next.starts_with('?') || next.starts_with("»"))) {
      out += '~';
      continue;
    }
    // Both the quote and its space are consumed here, so the extra step skips the space that ~
    // replaces.
    if (point == "«" && next.starts_with(' ')) {
      out += "\\guillemotleft{}~";
      ++at;
      continue;
    }
    bool found = false;
    for (const auto& [symbol, latex] : kSymbols)
      if (point == symbol) {
        out += latex;
        found = true;
        break;
      }
    if (found) continue;
    // Latin-1's letters are in T1; anything else the fonts may lack.
    const bool latin1 = size == 1 || (size == 2 && static_cast<unsigned char>(point[0]) < 0xC4);
    out += latin1 ? std::string(point) : std::string("?");
  }
  return out;
}

}  // namespace solveur::study
