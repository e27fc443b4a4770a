/*
 * Reads a coefficient in two stages. Scan checks the grammar and cuts the text into sign, digits
 * and exponent without computing a value; ParseCoefficient then gathers the digits into one number
 * in the extended format, scales it by a power of ten and rounds it to a double. Any failure
 * before that last rounding is a conversion error, and only the rounding can report an overflow.
 */
#include "tests/reference/coefficient_parse.h"

#include <cstddef>
#include <optional>

#include "tests/reference/float_formats.h"
#include "tests/reference/ten_powers.h"

namespace solveur::reference {
namespace {

// What the grammar takes from an accepted text.
struct Number {
  bool negative = false;
  // Views into the scanned text, which must outlive the Number.
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool negativeExponent = false;
  long long exponent = 0;  // X, at most 4999
};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool PeekDigit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }

  bool Take(char c) {
    if (!Peek(c)) return false;
    ++pos_;
    return true;
  }
  bool Take(std::string_view s) {
    // An empty string would match everywhere, so it counts as absent.
    if (s.empty() || !text_.substr(pos_).starts_with(s)) return false;
    pos_ += s.size();
    return true;
  }
  // Does not check the position: call it only after PeekDigit has returned true.
  int TakeDigit() { return text_[pos_++] - '0'; }
  std::string_view TakeDigits() {
    const std::size_t start = pos_;
    while (PeekDigit()) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  void SkipBlanks() {
    while (Peek(' ')) ++pos_;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::optional<Number> Scan(std::string_view text, std::string_view mark) {
  Number number;
  Scanner in(text);
  in.SkipBlanks();
  if (in.Take('-'))
    number.negative = true;
  else
    in.Take('+');
  number.integerDigits = in.TakeDigits();
  const bool sawMark = in.Take(mark);
  if (sawMark) number.fractionDigits = in.TakeDigits();
  // Digits may be missing when the mark is there: with a comma as mark, "," alone reads as 0, but
  // "-" is refused.
  if (number.integerDigits.empty() && !sawMark) return std::nullopt;
  if (in.Take('E') || in.Take('e')) {
    if (in.Take('-'))
      number.negativeExponent = true;
    else
      in.Take('+');
    // The digit that reaches 500 is the last one read.
    while (in.PeekDigit() && number.exponent < 500)
      number.exponent = number.exponent * 10 + in.TakeDigit();
  }
  in.SkipBlanks();
  // Also refuses long exponents: in 1E5000 reading stops at 500 and the last 0 is left over.
  if (!in.AtEnd()) return std::nullopt;
  return number;
}

}  // namespace

ParseOutcome ParseCoefficient(std::string_view text, std::string_view mark) {
  constexpr ParseOutcome kRejected{ErrorKind::kConvertError, 0.0};
  const std::optional<Number> number = Scan(text, mark);
  if (!number) return kRejected;

  Real acc(kExtended.precision);
  for (std::string_view digits : {number->integerDigits, number->fractionDigits}) {
    for (char digit : digits) {
      if (ToExtended(acc, mpfr_mul_ui(acc, acc, 10, MPFR_RNDN))) return kRejected;
      if (ToExtended(acc,
                     mpfr_add_ui(acc, acc, static_cast<unsigned long>(digit - '0'), MPFR_RNDN)))
        return kRejected;
    }
  }
  // The fraction digits were gathered as if the mark were absent: 12,5E3 gives 125 and n = 3 - 1 =
  // 2, hence 12500.
  const long long n = (number->negativeExponent ? -number->exponent : number->exponent) -
                      static_cast<long long>(number->fractionDigits.size());
  if (ScaleByPowerOfTen(acc, n)) return kRejected;
  if (number->negative) mpfr_neg(acc, acc, MPFR_RNDN);

  const StoredDouble stored = StoreDouble(acc);
  if (stored.overflow) return {ErrorKind::kOverflow, 0.0};
  return {ErrorKind::kNone, stored.value};
}

}  // namespace solveur::reference
