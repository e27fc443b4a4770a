#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "decimal_mark.h"
#include "errors.h"
#include "powers_of_ten.h"

namespace solveur {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponent digits stop being read once they reach this value, so an exponent
// with more digits leaves one behind and the text is rejected.
constexpr int kExponentCutOff = 500;

// Digits accumulate as acc × 10 + d in extended. While acc stays below 2^64
// every such step is exact, so a 64-bit integer gives the same bits faster.
constexpr std::uint64_t kExactAccumulationLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

class DigitAccumulator {
 public:
  void Add(int digit) {
    if (exact_ && whole_ <= kExactAccumulationLimit) {
      whole_ = whole_ * 10 + static_cast<std::uint64_t>(digit);
      return;
    }
    if (exact_) {
      value_ = static_cast<Extended>(whole_);
      exact_ = false;
    }
    value_ = value_ * 10;
    value_ = value_ + digit;
  }
  Extended Value() const { return exact_ ? static_cast<Extended>(whole_) : value_; }

 private:
  bool exact_ = true;
  std::uint64_t whole_ = 0;
  Extended value_ = 0;
};

// The parts of an accepted coefficient text.
struct Scanned {
  bool negative = false;
  DigitAccumulator digits;
  std::int64_t fractionDigits = 0;
  bool exponentNegative = false;
  int exponent = 0;
};

bool Scan(std::string_view text, const std::string& mark, Scanned& out) {
  std::size_t i = 0;
  const std::size_t end = text.size();
  auto skipBlanks = [&] {
    while (i < end && text[i] == ' ') ++i;
  };

  skipBlanks();
  if (i < end && (text[i] == '+' || text[i] == '-')) out.negative = text[i++] == '-';

  bool consumed = false;
  for (; i < end && IsDigit(text[i]); ++i, consumed = true) out.digits.Add(text[i] - '0');
  if (text.substr(i).starts_with(mark)) {
    i += mark.size();
    consumed = true;
    for (; i < end && IsDigit(text[i]); ++i) {
      out.digits.Add(text[i] - '0');
      ++out.fractionDigits;
    }
  }
  if (!consumed) return false;

  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) out.exponentNegative = text[i++] == '-';
    while (i < end && IsDigit(text[i]) && out.exponent < kExponentCutOff)
      out.exponent = out.exponent * 10 + (text[i++] - '0');
  }

  skipBlanks();
  return i == end;
}

// The double nearest to 0.001; also 1 / 1000 rounded to extended, then to double.
constexpr double kThousandth = 0x1.0624dd2f1a9fcp-10;

}  // namespace

double ParseCoefficient(std::string_view text) {
  Scanned scanned;
  // The value is worked out with every fault silent: only the flags tell
  // whether it left the extended range, and they must not outlive the parse.
  x87::ClearFlags();
  if (!Scan(text, DecimalMark(), scanned)) throw NotAFloatingPointValue(text);

  const std::int64_t power =
      (scanned.exponentNegative ? -scanned.exponent : scanned.exponent) - scanned.fractionDigits;
  Extended value = ScaleByPowerOfTen(scanned.digits.Value(),
                                     static_cast<int>(std::max<std::int64_t>(power, -5120)));
  if (scanned.negative) value = -value;

  const bool outOfRange = x87::FaultsAfter(value) != 0;
  x87::ClearFlags();
  if (outOfRange) throw NotAFloatingPointValue(text);
  return x87::StoreDouble(value);
}

double RoundToThousandths(double x) {
  const Extended quotient = static_cast<Extended>(x) / kThousandth;
  const std::int64_t thousandths = x87::RoundToInt64(quotient);
  return x87::StoreDouble(static_cast<Extended>(thousandths) * kThousandth);
}

std::string FormatResult(Extended v) {
  if (v == 0) return "0";
  const bool negative = v < 0;
  const Extended magnitude = negative ? -v : v;

  // k is the decimal exponent of the magnitude (0.ddd… × 10^k) or one less.
  int k = ((x87::BinaryExponent(magnitude) * 19728) >> 16) + 1;
  std::int64_t y = x87::RoundToInt64(ScaleByPowerOfTen(magnitude, 18 - k));
  if (y >= 1'000'000'000'000'000'000) {
    y = x87::RoundToInt64(static_cast<Extended>(y) / 10);
    ++k;
  }

  // Eighteen digits, then fifteen by the sixteenth alone.
  char digits[18];
  for (int i = 17; i >= 0; --i, y /= 10) digits[i] = static_cast<char>('0' + y % 10);
  std::string_view kept(digits, 15);
  if (digits[15] >= '5') {
    int i = 14;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits[0] = '1';
      kept = kept.substr(0, 1);
      ++k;
    }
  }
  kept = kept.substr(0, kept.find_last_not_of('0') + 1);

  const std::string& mark = DecimalMark();
  const int count = static_cast<int>(kept.size());
  std::string text;
  text.reserve(32);
  if (negative) text += '-';
  if (k >= 1 && k <= 15) {
    text.append(kept.substr(0, std::min(k, count)));
    text.append(static_cast<std::size_t>(std::max(k - count, 0)), '0');
    if (count > k) (text += mark).append(kept.substr(static_cast<std::size_t>(k)));
  } else if (k <= 0 && k >= -3) {
    (text += '0') += mark;
    text.append(static_cast<std::size_t>(-k), '0');
    text.append(kept);
  } else {
    text += kept[0];
    if (count > 1) (text += mark).append(kept.substr(1));
    text += 'E';
    char exponent[8];
    const auto written = std::to_chars(exponent, exponent + sizeof exponent, k - 1);
    text.append(exponent, written.ptr);
  }
  return text;
}

std::string Show(double x) { return FormatResult(RoundToThousandths(x)); }

}  // namespace solveur
