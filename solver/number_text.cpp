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

// The parts of an accepted coefficient text.
struct Scanned {
  bool negative = false;
  // The integer digits, then the fraction digits, as they stand in the text.
  std::string_view integerDigits;
  std::string_view fractionDigits;
  // The digits' value as a whole number, kept only for a short text (it may
  // have wrapped around in a longer one).
  std::uint64_t whole = 0;
  bool exponentNegative = false;
  int exponent = 0;

  // Eighteen digits or fewer: a whole number below 10^18, every step of
  // acc × 10 + d exact.
  bool Short() const { return integerDigits.size() + fractionDigits.size() <= 18; }
  // n of ScaleByPowerOfTen.
  std::int64_t PowerOfTen() const {
    return (exponentNegative ? -exponent : exponent) -
           static_cast<std::int64_t>(fractionDigits.size());
  }
};

// The mark is one to four bytes, most often one: compared in place, without a
// call to memcmp.
bool StartsWithMark(const char* at, const char* end, std::string_view mark) {
  if (mark.size() == 1) [[likely]]
    return at != end && *at == mark[0];
  if (static_cast<std::size_t>(end - at) < mark.size()) return false;
  for (std::size_t k = 0; k < mark.size(); ++k)
    if (at[k] != mark[k]) return false;
  return true;
}

// Reads digits from `at` on into out.whole; returns where they end.
const char* TakeDigits(const char* at, const char* end, Scanned& out) {
  for (; at != end; ++at) {
    const std::uint64_t digit = static_cast<unsigned char>(*at) - std::uint64_t{'0'};
    if (digit > 9) break;
    out.whole = out.whole * 10 + digit;
  }
  return at;
}

bool Scan(std::string_view text, std::string_view mark, Scanned& out) {
  const char* at = text.data();
  const char* const end = at + text.size();
  auto skipBlanks = [&] {
    while (at != end && *at == ' ') ++at;
  };

  skipBlanks();
  if (at != end && (*at == '+' || *at == '-')) out.negative = *at++ == '-';

  const char* digitsEnd = TakeDigits(at, end, out);
  out.integerDigits = std::string_view(at, static_cast<std::size_t>(digitsEnd - at));
  at = digitsEnd;
  bool consumed = !out.integerDigits.empty();
  if (StartsWithMark(at, end, mark)) {
    at += mark.size();
    consumed = true;
    digitsEnd = TakeDigits(at, end, out);
    out.fractionDigits = std::string_view(at, static_cast<std::size_t>(digitsEnd - at));
    at = digitsEnd;
  }
  if (!consumed) return false;

  if (at != end && (*at == 'E' || *at == 'e')) {
    ++at;
    if (at != end && (*at == '+' || *at == '-')) out.exponentNegative = *at++ == '-';
    while (at != end && IsDigit(*at) && out.exponent < kExponentCutOff)
      out.exponent = out.exponent * 10 + (*at++ - '0');
  }

  skipBlanks();
  return at == end;
}

// acc × 10 + d for every digit, in extended. While acc stays below 2^63 every
// step is exact, so a signed 64-bit integer (which the unit loads directly)
// gives the same bits faster, up to the first digit that would not fit.
Extended AccumulateDigits(std::string_view integerDigits, std::string_view fractionDigits) {
  constexpr std::int64_t kExactLimit = (std::numeric_limits<std::int64_t>::max() - 9) / 10;
  std::int64_t whole = 0;
  Extended acc = 0;
  bool exact = true;
  for (std::string_view digits : {integerDigits, fractionDigits}) {
    for (char c : digits) {
      const int digit = c - '0';
      if (exact && whole <= kExactLimit) {
        whole = whole * 10 + digit;
        continue;
      }
      if (exact) {
        acc = static_cast<Extended>(whole);
        exact = false;
      }
      acc = acc * 10;
      acc = acc + digit;
    }
  }
  return exact ? static_cast<Extended>(whole) : acc;
}

// The value of a long text or one with a larger power of ten, worked out with
// every fault silent: only the flags tell whether it left the extended range,
// and they must not outlive the parse. Out of line, and given the parts rather
// than the scan's record, so that the usual path keeps a small frame and what
// it scanned in registers.
[[gnu::noinline]] Result<double> ParseUnusual(bool negative, std::string_view integerDigits,
                                              std::string_view fractionDigits, std::int64_t power) {
  fpu::ClearFlags();
  Extended value = ScaleByPowerOfTen(AccumulateDigits(integerDigits, fractionDigits),
                                     static_cast<int>(std::max<std::int64_t>(power, -5120)));
  if (negative) value = -value;
  if (fpu::TakeFaults(value) != 0) return {0, ErrorKind::kConvertError};
  const fpu::Checked<double> stored = fpu::StoreDouble(value);
  if (stored.faults != 0) [[unlikely]]
    return {0, fpu::KindOfFault(stored.faults)};
  return {stored.value};
}

// The double nearest to 0.001; also 1 / 1000 rounded to extended, then to double.
constexpr double kThousandth = 0x1.0624dd2f1a9fcp-10;

}  // namespace

Result<double> ParseCoefficient(std::string_view text, std::string_view mark) {
  Scanned scanned;
  if (!Scan(text, mark, scanned)) return {0, ErrorKind::kConvertError};

  // The usual text: a short one and a single scaling step, which can neither
  // leave the extended range nor overflow the double.
  const std::int64_t power = scanned.PowerOfTen();
  if (scanned.Short() && power > -32 && power < 32) [[likely]] {
    const Extended value =
        ScaleByUnitPower(static_cast<Extended>(scanned.whole), static_cast<int>(power));
    return {static_cast<double>(scanned.negative ? -value : value)};
  }
  return ParseUnusual(scanned.negative, scanned.integerDigits, scanned.fractionDigits, power);
}

bool ScanCoefficient(std::string_view text, std::string_view mark, CoefficientParts& parts) {
  Scanned scanned;
  if (!Scan(text, mark, scanned)) return false;
  parts = {scanned.negative, scanned.integerDigits, scanned.fractionDigits,
           scanned.exponentNegative, scanned.exponent};
  return true;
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
