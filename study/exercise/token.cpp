/*
 * Cuts a typed text into tokens in one pass from left to right, and computes the exact value of
 * number tokens on request. The lexer first checks that the whole text is valid UTF-8, because the
 * later decoding depends on it; then each step takes one token, skips one blank or returns the
 * error that ends the run. A byte offset for slicing and a character column for messages advance
 * together. Tokens hold views into the text, so the text must outlive them. Overlong numbers are
 * refused during the pass, before any value is computed from them.
 */
#include "study/exercise/token.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "solver/utf8.h"
#include "study/numbers/exact_coefficient.h"

namespace solveur::study::exercise {
namespace {

using Kind = Token::Kind;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The code point that starts at `at` in valid UTF-8 `text`, and its length.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  // The cast matters where char is signed: a byte from 0x80 up would otherwise be negative and
  // compare below every threshold.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  // The lead byte alone gives the length. The bytes E2 88 92 take the three-byte case: 0x2000,
  // 0x200 and 0x12 combine into U+2212, the minus sign.
  if (lead < 0x80) return {lead, 1};
  if (lead < 0xE0) return {(char32_t{lead} & 0x1F) << 6 | (byte(1) & 0x3F), 2};
  if (lead < 0xF0)
    return {(char32_t{lead} & 0x0F) << 12 | char32_t{byte(1) & 0x3Fu} << 6 | (byte(2) & 0x3F), 3};
  return {(char32_t{lead} & 0x07) << 18 | char32_t{byte(1) & 0x3Fu} << 12 |
              char32_t{byte(2) & 0x3Fu} << 6 | (byte(3) & 0x3F),
          4};
}

// The one-character signs beyond ASCII, and the blanks a text may hold.
struct Symbol {
  char32_t code;
  Kind kind;
  // Read only where the kind is kRelation.
  Relation relation = Relation::kEqual;
};
constexpr std::array kSigns = {
    Symbol{U'\u2212', Kind::kMinus},
    Symbol{U'\u00D7', Kind::kTimes},
    Symbol{U'\u00B7', Kind::kTimes},
    Symbol{U'\u22C5', Kind::kTimes},
    Symbol{U'\u00F7', Kind::kDivide},
    Symbol{U'\u00B2', Kind::kSquared},
    Symbol{U'\u00B3', Kind::kCubed},
    Symbol{U'\u2264', Kind::kRelation, Relation::kLessEqual},
    Symbol{U'\u2A7D', Kind::kRelation, Relation::kLessEqual},
    Symbol{U'\u2265', Kind::kRelation, Relation::kGreaterEqual},
    Symbol{U'\u2A7E', Kind::kRelation, Relation::kGreaterEqual},
    Symbol{U'\u221A', Kind::kSquareRoot},
    Symbol{U'\u221E', Kind::kInfinity},
    Symbol{U'\u222A', Kind::kUnion},
    Symbol{U'\u2205', Kind::kEmptySet},
    Symbol{U'\u211D', Kind::kReals},
    Symbol{U'\u2208', Kind::kElementOf},
};
// Tab and line break are not among the blanks, so they are refused as control characters.
constexpr std::array kBlanks = {U' ', U'\u00A0', U'\u202F', U'\u2009'};

// The relation signs are absent because Next handles them earlier, where it can look at the
// following character.
std::optional<Kind> AsciiSign(char c) {
  switch (c) {
    case '+':
      return Kind::kPlus;
    case '-':
      return Kind::kMinus;
    case '*':
      return Kind::kTimes;
    case '/':
      return Kind::kDivide;
    case '^':
      return Kind::kCaret;
    case '(':
      return Kind::kOpenParen;
    case ')':
      return Kind::kCloseParen;
    case '[':
      return Kind::kOpenBracket;
    case ']':
      return Kind::kCloseBracket;
    case '{':
      return Kind::kOpenBrace;
    case '}':
      return Kind::kCloseBrace;
    case ';':
      return Kind::kSemicolon;
    case ',':
      return Kind::kComma;
    case '\\':
      return Kind::kSetDifference;
    default:
      return std::nullopt;
  }
}

// Leaves text and column unset; Push fills them from the current position.
Token Of(Kind kind, Relation relation = Relation::kEqual) {
  Token token;
  token.kind = kind;
  token.relation = relation;
  return token;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

std::string Hex(char32_t c) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string out;
  // Four digits up to U+FFFF and six beyond: a tab is written U+0009.
  for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) out += kDigits[(c >> shift) & 0xF];
  return "U+" + out;
}

// The digits as a whole number; they have no leading zero.
Integer WholeOf(std::string_view digits) {
  // Eighteen digits stay below 10^18, which fits in 64 bits.
  if (digits.size() <= 18) {
    std::uint64_t n = 0;
    for (char d : digits) n = n * 10 + static_cast<std::uint64_t>(d - '0');
    return n;
  }
  // Boost reads a leading 0 as octal, hence the digits without it.
  return Integer(std::string(digits));
}

// The significant digits of whole digits `whole` and fraction digits
// `fraction` and the power of ten p of their value M × 10^p.
struct Significant {
  std::string digits;  // M, without leading or trailing zeros; empty for 0
  long power = 0;
};
// Joins both runs of digits and strips the zeros at each end. 1200.50 gives 120050, then M =
// 12005; the one zero dropped at the end counts +1 and the two fraction digits −2, so the power is
// −1.
Significant SignificantOf(std::string_view whole, std::string_view fraction) {
  std::string digits;
  digits.reserve(whole.size() + fraction.size());
  digits.append(whole).append(fraction);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  const std::size_t last = digits.find_last_not_of('0');
  return {digits.substr(first, last - first + 1),
          static_cast<long>(digits.size() - 1 - last) - static_cast<long>(fraction.size())};
}

// Whether the study would find the number too long: its significant digits
// and the zeros of its power of ten together past kMaxCoefficientDigits.
bool TooLong(std::string_view whole, std::string_view fraction) {
  // Short texts are within the limit whatever their zeros.
  if (whole.size() + fraction.size() <= static_cast<std::size_t>(kMaxCoefficientDigits))
    return false;
  const Significant s = SignificantOf(whole, fraction);
  // Zeros count on either side of the mark: 1000 and 0.001 both make 1 digit plus 3 zeros, that is
  // 4. Leading zeros of the whole part do not count.
  return static_cast<long>(s.digits.size()) + (s.power > 0 ? s.power : -s.power) >
         kMaxCoefficientDigits;
}

// Serves for a single Run, which leaves the position at the end of the text or at the error.
class Lexer {
 public:
  Lexer(std::string_view text, std::string_view mark) : text_(text), mark_(mark) {}

  std::variant<std::vector<Token>, ReadError> Run() {
    // Must come before any decoding, as CodePointAt reads continuation bytes without testing that
    // they exist. The column is that of the character just after the valid prefix.
    if (const std::size_t valid = ValidUtf8Prefix(text_); valid != text_.size())
      return ReadError{"Le texte n'est pas écrit en UTF-8 valide",
                       CodePoints(text_.substr(0, valid)) + 1};
    std::vector<Token> tokens;
    // Enough for an exercise's usual length without growing; a pasted
    // megabyte grows as it goes rather than reserving a token per byte.
    tokens.reserve(std::min<std::size_t>(text_.size() + 1, 64));
    // Each step that succeeds moves forward by at least one byte, so the loop ends.
    while (at_ < text_.size()) {
      if (std::optional<ReadError> error = Next(tokens)) return *std::move(error);
    }
    // A default token is already a kEnd. Its column is one past the last character, so 1 for an
    // empty text.
    Token end;
    end.column = column_;
    tokens.push_back(std::move(end));
    return tokens;
  }

 private:
  // A decimal mark at `at` followed by a digit: its length, or 0.
  std::size_t MarkAt(std::size_t at) const {
    for (std::string_view mark : {mark_, std::string_view(".")}) {
      // An empty mark would match everywhere and one starting with a digit would be confused with
      // the number itself, so both are passed over and only "." remains.
      if (mark.empty() || IsDigit(mark.front()) || !text_.substr(at).starts_with(mark)) continue;
      // The digit after it is what makes a mark: with "," as mark, "1,2" is one number, while "1,
      // 2" is a number, a comma and a number.
      if (at + mark.size() < text_.size() && IsDigit(text_[at + mark.size()])) return mark.size();
    }
    return 0;
  }

  std::size_t DigitsFrom(std::size_t at) const {
    while (at < text_.size() && IsDigit(text_[at])) ++at;
    return at;
  }

  // Moves past `bytes` bytes of `characters` characters as one token.
  void Push(std::vector<Token>& tokens, Token token, std::size_t bytes, std::size_t characters) {
    // The text and column are taken before the position moves. The two lengths differ beyond
    // ASCII: ² is two bytes but one character.
    token.text = text_.substr(at_, bytes);
    token.column = column_;
    tokens.push_back(std::move(token));
    at_ += bytes;
    column_ += characters;
  }

  std::optional<ReadError> Number(std::vector<Token>& tokens) {
    const std::size_t start = at_;
    // Empty when the number starts with its mark, as in ".5".
    const std::size_t wholeEnd = DigitsFrom(start);
    std::size_t end = wholeEnd;
    std::string_view fraction;
    // A mark is followed by at least one digit, so a nonempty fraction is enough to tell later
    // that a mark was typed.
    if (const std::size_t mark = MarkAt(wholeEnd)) {
      end = DigitsFrom(wholeEnd + mark);
      fraction = text_.substr(wholeEnd + mark, end - wholeEnd - mark);
      // "1.2.3" is refused here, with column 4, the second mark; otherwise it would be read as 1.2
      // followed by .3.
      if (MarkAt(end) != 0)
        return ReadError{"Ce nombre a deux séparateurs décimaux",
                         CodePoints(text_.substr(0, end)) + 1};
    }
    const std::string_view whole = text_.substr(start, wholeEnd - start);
    if (TooLong(whole, fraction))
      return ReadError{"Ce nombre est trop long pour une étude exacte : plus de " +
                           std::to_string(kMaxCoefficientDigits) +
                           " chiffres, en comptant les chiffres significatifs et les zéros de "
                           "la puissance de 10",
                       column_};
    const std::string_view typed = text_.substr(start, end - start);
    Token number = Of(Kind::kNumber);
    number.whole = whole;
    number.fraction = fraction;
    // Records the writing, not the value: 2.0 is decimal although it is whole.
    number.decimal = !fraction.empty();
    Push(tokens, std::move(number), typed.size(), CodePoints(typed));
    return std::nullopt;
  }

  std::optional<ReadError> Next(std::vector<Token>& tokens) {
    const char c = text_[at_];
    // Comes before the signs, so that a comma used as decimal mark is not taken as kComma.
    if (IsDigit(c) || MarkAt(at_) != 0) return Number(tokens);
    if (IsLetter(c)) {
      // Takes the longest run of letters: "2x" gives a number and a word, but "xx" a single word.
      // Letters are ASCII, so bytes and characters are equal in number.
      std::size_t end = at_;
      while (end < text_.size() && IsLetter(text_[end])) ++end;
      Push(tokens, Of(Kind::kWord), end - at_, end - at_);
      return std::nullopt;
    }
    // The null character stands for the end of the text, and matches none of the signs tested
    // below.
    const char after = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
    if (c == '=') {
      if (after == '=')
        return ReadError{"« == » n'est pas un signe de relation : écrivez « = »", column_};
      if (after == '<' || after == '>')
        return ReadError{std::string("« =") + after +
                             " » n'est pas un signe de relation : écrivez « " + after + "= »",
                         column_};
      Push(tokens, Of(Kind::kRelation, Relation::kEqual), 1, 1);
      return std::nullopt;
    }
    if (c == '<' || c == '>') {
      // The two characters must touch: "<=" is one token, but "< =" gives two relations.
      const bool orEqual = after == '=';
      const Relation relation = c == '<' ? (orEqual ? Relation::kLessEqual : Relation::kLess)
                                         : (orEqual ? Relation::kGreaterEqual : Relation::kGreater);
      Push(tokens, Of(Kind::kRelation, relation), orEqual ? 2 : 1, orEqual ? 2 : 1);
      return std::nullopt;
    }
    if (const std::optional<Kind> kind = AsciiSign(c)) {
      Push(tokens, Of(*kind), 1, 1);
      return std::nullopt;
    }
    const auto [code, bytes] = CodePointAt(text_, at_);
    for (char32_t blank : kBlanks) {
      // A blank makes no token but still counts as a column, so that later errors point at the
      // right character.
      if (code == blank) {
        at_ += bytes;
        ++column_;
        return std::nullopt;
      }
    }
    for (const Symbol& sign : kSigns) {
      if (code == sign.code) {
        Push(tokens, Of(sign.kind, sign.relation), bytes, 1);
        return std::nullopt;
      }
    }
    // Named by its code, since quoting it as the last message does would show nothing readable.
    if (IsControl(code))
      return ReadError{"Un caractère de contrôle (" + Hex(code) + ") n'a pas sa place ici",
                       column_};
    return ReadError{
        "Le caractère « " + std::string(text_.substr(at_, bytes)) + " » n'est pas accepté",
        column_};
  }

  std::string_view text_, mark_;
  std::size_t at_ = 0;
  std::size_t column_ = 1;
};

}  // namespace

// The lexer is temporary, but the tokens refer to `text` and not to it.
std::variant<std::vector<Token>, ReadError> Tokenize(std::string_view text, std::string_view mark) {
  return Lexer(text, mark).Run();
}

Rational NumberValue(const Token& number) {
  const std::string_view whole = number.whole, fraction = number.fraction;
  // Most numbers fit in 64 bits, their power of ten too.
  if (whole.size() + fraction.size() <= 18) {
    // With at most 18 digits, neither the number nor its scale, at most 10^18, overflows. "0.50"
    // gives 50 over 100, reduced to 1/2.
    std::uint64_t n = 0, scale = 1;
    for (char d : whole) n = n * 10 + static_cast<std::uint64_t>(d - '0');
    for (char d : fraction) {
      n = n * 10 + static_cast<std::uint64_t>(d - '0');
      scale *= 10;
    }
    return scale == 1 ? Rational(n) : Rational(Integer(n), Integer(scale));
  }
  const Significant s = SignificantOf(whole, fraction);
  // A long run of zeros has no significant digit left.
  if (s.digits.empty()) return 0;
  const Integer m = WholeOf(s.digits);
  // For a token from Tokenize, TooLong has already bounded this exponent by kMaxCoefficientDigits.
  const Integer scale = boost::multiprecision::pow(
      Integer(10), static_cast<unsigned>(s.power > 0 ? s.power : -s.power));
  return s.power >= 0 ? Rational(m * scale) : Rational(m, scale);
}

std::string Quoted(const Token& token) {
  // The end token has no text to quote, so it is described in words.
  if (token.kind == Kind::kEnd) return "la fin du texte";
  return "« " + std::string(token.text) + " »";
}

}  // namespace solveur::study::exercise
