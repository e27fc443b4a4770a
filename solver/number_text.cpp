#include "solver/number_text.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "solver/powers_of_ten.h"

namespace solveur {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponent digits stop being read once they reach this value, so an exponent
// with more digits leaves one behind and the text is rejected.
constexpr int kExponentCutOff = 500;

// Digits accumulate as acc × 10 + d in extended. While acc stays below 2^64
// every such step is exact, so a 64-bit integer gives the same bits faster
// (a signed one: the unit loads those directly).
constexpr std::int64_t kExactAccumulationLimit =
    (std::numeric_limits<std::int64_t>::max() - 9) / 10;

class DigitAccumulator {
 public:
  void Add(int digit) {
    if (exact_ && whole_ <= kExactAccumulationLimit) {
      whole_ = whole_ * 10 + digit;
      return;
    }
    if (exact_) {
      // From here on roundings happen and the value may leave the extended
      // range, which only the flags will tell.
      fpu::ClearFlags();
      value_ = static_cast<Extended>(whole_);
      exact_ = false;
    }
    value_ = value_ * 10;
    value_ = value_ + digit;
  }
  Extended Value() const { return exact_ ? static_cast<Extended>(whole_) : value_; }
  // True while every digit so far was taken without a rounding.
  bool Exact() const { return exact_; }

 private:
  bool exact_ = true;
  std::int64_t whole_ = 0;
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

// The mark is one to four bytes: compared in place, without a call to memcmp.
bool StartsWithMark(std::string_view text, std::size_t at, std::string_view mark) {
  if (text.size() - at < mark.size()) return false;
  for (std::size_t k = 0; k < mark.size(); ++k)
    if (text[at + k] != mark[k]) return false;
  return true;
}

bool Scan(std::string_view text, std::string_view mark, Scanned& out) {
  std::size_t i = 0;
  const std::size_t end = text.size();
  auto skipBlanks = [&] {
    while (i < end && text[i] == ' ') ++i;
  };

  skipBlanks();
  if (i < end && (text[i] == '+' || text[i] == '-')) out.negative = text[i++] == '-';

  bool consumed = false;
  for (; i < end && IsDigit(text[i]); ++i, consumed = true) out.digits.Add(text[i] - '0');
  if (StartsWithMark(text, i, mark)) {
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

Result<double> ParseCoefficient(std::string_view text, std::string_view mark) {
  Scanned scanned;
  if (!Scan(text, mark, scanned)) {
    // Digits read before the text proved wrong may have overflowed.
    if (!scanned.digits.Exact()) fpu::TakeFaults(scanned.digits.Value());
    return {0, ErrorKind::kConvertError};
  }
  const std::int64_t power =
      (scanned.exponentNegative ? -scanned.exponent : scanned.exponent) - scanned.fractionDigits;

  // The usual text: digits taken exactly and a single scaling step, which can
  // neither leave the extended range nor overflow the double.
  if (scanned.digits.Exact() && power > -32 && power < 32) {
    const Extended value = ScaleByPowerOfTen(scanned.digits.Value(), static_cast<int>(power));
    return {static_cast<double>(scanned.negative ? -value : value)};
  }

  // Otherwise the value is worked out with every fault silent: only the flags
  // tell whether it left the extended range, and they must not outlive the parse.
  if (scanned.digits.Exact()) fpu::ClearFlags();
  Extended value = ScaleByPowerOfTen(scanned.digits.Value(),
                                     static_cast<int>(std::max<std::int64_t>(power, -5120)));
  if (scanned.negative) value = -value;
  if (fpu::TakeFaults(value) != 0) return {0, ErrorKind::kConvertError};
  const fpu::Checked<double> stored = fpu::StoreDouble(value);
  if (stored.faults != 0) [[unlikely]]
    return {0, fpu::KindOfFault(stored.faults)};
  return {stored.value};
}

Result<double> RoundToThousandths(double x) {
  const Extended quotient = static_cast<Extended>(x) / kThousandth;
  const fpu::Checked<std::int64_t> thousandths = fpu::RoundToInt64(quotient);
  if (thousandths.faults != 0) [[unlikely]]
    return {0, fpu::KindOfFault(thousandths.faults)};
  // |thousandths| × 0.001 stays far inside the double range: no check needed.
  return {static_cast<double>(static_cast<Extended>(thousandths.value) * kThousandth)};
}

namespace {

// Writes the `count` decimal digits of n, most significant first, two at a
// time (half the chain of dependent divisions of one at a time).
void WriteDigits(std::uint64_t n, int count, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  int i = count;
  for (; i >= 2; i -= 2, n /= 100) std::memcpy(out + i - 2, kPairs + 2 * (n % 100), 2);
  if (i == 1) out[0] = static_cast<char>('0' + n);
}

// ⌊e × log10(2)⌋, or one less, for a binary exponent e of the extended range:
// the fixed-point product e × 19728 / 2^16 (19728 / 2^16 = 0.301025…,
// log10(2) = 0.301029…), rounding down for negative e too. Exact for
// |e| ≤ 680, which holds all that the solver shows (-10 ≤ e ≤ 53); beyond, the
// one-less case is what the digit count's correction below is for.
constexpr int Log10Pow2(int e) {
  assert(e >= -16445 && e <= 16383);
  return (e * 19728) >> 16;
}

// The text of a non-zero value from its magnitude and binary exponent. The
// value is a result of RoundToThousandths, so neither rounding to a whole
// number below can fail: its faults are not looked at.
std::string FormatMagnitude(Extended magnitude, int binaryExponent, bool negative,
                            std::string_view mark) {
  // k is the decimal exponent of the magnitude (0.ddd… × 10^k) or one less.
  int k = Log10Pow2(binaryExponent) + 1;
  std::int64_t y = fpu::RoundToInt64(ScaleByPowerOfTen(magnitude, 18 - k)).value;
  if (y >= 1'000'000'000'000'000'000) {
    y = fpu::RoundToInt64(static_cast<Extended>(y) / 10).value;
    ++k;
  }

  // Eighteen digits, then fifteen by the sixteenth alone; a carry out of the
  // fifteenth leaves "1" and raises the exponent.
  auto significand = static_cast<std::uint64_t>(y) / 1000;
  if ((static_cast<std::uint64_t>(y) / 100) % 10 >= 5 && ++significand == 1'000'000'000'000'000) {
    significand = 100'000'000'000'000;
    ++k;
  }
  // Trailing zeros go by halving steps rather than a loop of varying length,
  // which would mispredict.
  int count = 15;
  const auto dropZeros = [&](std::uint64_t power, int zeros) {
    const bool all = significand % power == 0;
    significand = all ? significand / power : significand;
    count -= all ? zeros : 0;
  };
  dropZeros(100'000'000, 8);
  dropZeros(10'000, 4);
  dropZeros(100, 2);
  dropZeros(10, 1);
  char digits[15];
  WriteDigits(significand, count, digits);
  const std::string_view kept(digits, static_cast<std::size_t>(count));

  // Longest text: sign, "0", mark, three zeros, fifteen digits; or a
  // scientific one with a five-digit exponent.
  char text[40];
  char* out = text;
  const auto put = [&out](std::string_view part) {
    for (char c : part) *out++ = c;  // a few bytes: cheaper than a call to memmove
  };
  if (negative) *out++ = '-';
  if (k >= 1 && k <= 15) {
    put(kept.substr(0, static_cast<std::size_t>(std::min(k, count))));
    out = std::fill_n(out, std::max(k - count, 0), '0');
    if (count > k) {
      put(mark);
      put(kept.substr(static_cast<std::size_t>(k)));
    }
  } else if (k <= 0 && k >= -3) {
    *out++ = '0';
    put(mark);
    out = std::fill_n(out, -k, '0');
    put(kept);
  } else {
    *out++ = kept[0];
    if (count > 1) {
      put(mark);
      put(kept.substr(1));
    }
    *out++ = 'E';
    out = std::to_chars(out, text + sizeof text, k - 1).ptr;
  }
  return std::string(text, out);
}

}  // namespace

std::string FormatResult(Extended v, std::string_view mark) {
  if (v == 0) return "0";
  const bool negative = v < 0;
  const Extended magnitude = negative ? -v : v;
  return FormatMagnitude(magnitude, fpu::BinaryExponent(magnitude), negative, mark);
}

Result<std::string> Show(double x, std::string_view mark) {
  // The same as FormatResult of the widened value; the exponent is read from
  // the double's bits (a non-zero result is at least 0.001, so normal).
  const Result<double> rounded = RoundToThousandths(x);
  if (rounded.Failed()) [[unlikely]]
    return {{}, rounded.error};
  if (rounded.value == 0) return {"0"};
  const auto bits = std::bit_cast<std::uint64_t>(rounded.value);
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  const double magnitude = std::bit_cast<double>(bits & ~(std::uint64_t{1} << 63));
  return {FormatMagnitude(magnitude, exponent, rounded.value < 0, mark)};
}

}  // namespace solveur
