/*
 * Rewrites decimal marks, decimals, signs and sentences as LaTeX source. LatexMark yields
 * math-mode code: LatexDecimalText inserts it directly, while LatexText must wrap it for text
 * mode. LatexText reads its input one code point at a time, and each piece is replaced, copied or
 * turned into "?", so the result holds no character that the table and Latin-1 do not cover.
 */
#include "study/print/latex_math.h"

#include <algorithm>
#include <array>
#include <utility>

#include "study/numbers/digit_groups.h"

namespace solveur::study {
namespace {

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
  if (c < 0x20 || c == 0x7F || c == ' ') return "\\ ";
  return std::string(1, c);
}

// A code point of `text` at `at`, and how many bytes it takes (valid UTF-8).
std::pair<std::string_view, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  // The lead byte alone gives the length: "√" begins with 0xE2, so it takes 3 bytes. Continuation
  // bytes are not checked, hence the need for valid UTF-8.
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return {text.substr(at, size), size};
}

}  // namespace

std::string LatexMark(std::string_view mark) {
  // In math mode a bare comma is punctuation and gets a space after it; the braces make it an
  // ordinary symbol.
  if (mark == ",") return "{,}";
  if (mark == ".") return ".";
  if (mark.size() == 1) return "\\text{" + Escaped(mark[0]) + "}";
  // Marks beyond ASCII that LaTeX's fonts may lack: the nearest of its own.
  if (mark == "’" || mark == "ʼ") return "\\text{\\textquoteright}";
  if (mark == "٫") return "{,}";
  // Whatever is left, an empty mark included, becomes a centred dot.
  return "{\\cdot}";
}

// "-1,2E17" is taken apart as "-", whole part "1", fraction "2" and exponent "17", then joined as
// "-1{,}2 \times 10^{17}".
std::string LatexDecimalText(std::string_view decimal, std::string_view mark) {
  std::string text;
  std::string_view rest = decimal;
  if (rest.starts_with('-')) {
    text += '-';
    rest.remove_prefix(1);
  }
  // The exponent is cut off first, so that the mark is looked for in the mantissa only. Without an
  // E, `e` is npos and the mantissa is all of `rest`.
  const std::size_t e = rest.find('E');
  const std::string_view mantissa = rest.substr(0, e);
  const std::size_t at = mark.empty() ? std::string_view::npos : mantissa.find(mark);
  const std::string_view whole = mantissa.substr(0, at);
  // Only a whole part made purely of digits, in a decimal without exponent, is grouped; otherwise
  // it is copied unchanged.
  const bool digits =
      std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; });
  text += digits && e == std::string_view::npos ? GroupedDigits(whole, kLatexDigitGroup)
                                                : std::string(whole);
  if (at != std::string_view::npos)
    text += LatexMark(mark) + std::string(mantissa.substr(at + mark.size()));
  if (e != std::string_view::npos) text += " \\times 10^{" + std::string(rest.substr(e + 1)) + "}";
  return text;
}

std::string_view TkzSign(Sign sign) {
  return sign == Sign::kPositive ? "+" : sign == Sign::kNegative ? "-" : "z";
}

std::string LatexText(std::string_view text, std::string_view mark) {
  // The symbols of the study's sentences that T1 fonts lack, and ASCII's
  // special characters.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 36> kSymbols = {{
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
      {"𝒮", "$\\mathcal{S}$"},
  }};
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    // The mark is tested before the table, or a mark such as "_" would be escaped as plain text.
    // Comma and full stop are left alone, since they are right in text mode and also punctuate the
    // sentences. An empty mark turns this step off.
    if (!mark.empty() && mark != "," && mark != "." && text.substr(at).starts_with(mark)) {
      out += "\\ensuremath{" + LatexMark(mark) + "}";
      at += mark.size();
      continue;
    }
    const auto [point, size] = CodePointAt(text, at);
    at += size;
    // No line break inside « … » nor before a colon or a semicolon.
    const std::string_view next = text.substr(at);
    // Only the space is consumed; the sign after it is handled on the next turn.
    if (point == " " && (next.starts_with(':') || next.starts_with(';') || next.starts_with('!') ||
                         next.starts_with('?') || next.starts_with("»"))) {
      out += '~';
      continue;
    }
    // Here the space after the guillemet is consumed too, as the tie has replaced it.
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
    // A two-byte lead below 0xC4 means at most U+00FF: "é" (0xC3 0xA9) is copied, "ā" (0xC4 0x81)
    // becomes "?".
    out += latin1 ? std::string(point) : std::string("?");
  }
  return out;
}

}  // namespace solveur::study
