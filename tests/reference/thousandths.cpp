/*
 * Turns a double into its displayed text: it is first rounded to a multiple of a thousandth, then
 * written with at most 15 significant digits. Show chains the two steps and returns the range
 * error of the first without formatting. Arithmetic results are rounded to extended at each step,
 * since these successive roundings decide the digits.
 */
#include "tests/reference/thousandths.h"

#include <cinttypes>
#include <cstdio>
#include <stdexcept>

#include "tests/reference/float_formats.h"
#include "tests/reference/ten_powers.h"

namespace solveur::reference {
namespace {

// Plain division truncates toward zero, which would put k one too high for many values below 1:
// 0.25 has e = -2 and needs -1 here, not 0.
long FloorDiv(long numerator, long denominator) {
  const long quotient = numerator / denominator;
  return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// `digits` (18 of them) to at most 15: d16 alone decides, 5 or more rounds up
// in magnitude. Returns digits without a trailing zero; `k` grows by one when
// 999999999999999 rounds up to 1.
std::string CutToFifteen(const std::string& digits, long& k) {
  std::string cut = digits.substr(0, 15);
  if (digits[15] >= '5') {
    while (!cut.empty() && cut.back() == '9') cut.pop_back();  // nine plus one is dropped
    // All fifteen digits were nines: 999999999999999500 with k = 15 becomes 1 with k = 16, shown
    // as 1E15.
    if (cut.empty()) {
      ++k;
      return "1";
    }
    // The last digit left is not a nine, so it stays a single digit and cannot become zero.
    ++cut.back();
    return cut;
  }
  while (cut.back() == '0') cut.pop_back();  // d1 is never zero
  return cut;
}

}  // namespace

RoundOutcome RoundToThousandths(double x) {
  Real thousandth(kExtended.precision);
  mpfr_set_d(thousandth, kThousandth, MPFR_RNDN);
  Real q(kExtended.precision);
  mpfr_set_d(q, x, MPFR_RNDN);
  ToExtended(q, mpfr_div(q, q, thousandth, MPFR_RNDN));

  // The conversion to a 64-bit integer: nearest, ties to even, then the range.
  Real rounded(kExtended.precision);
  mpfr_rint(rounded, q, MPFR_RNDN);
  // The range is lopsided: -2^63 passes, 2^63 does not.
  if (mpfr_cmp_si_2exp(rounded, 1, 63) >= 0 || mpfr_cmp_si_2exp(rounded, -1, 63) < 0)
    return {ErrorKind::kInvalidOp, 0.0};
  const std::intmax_t n = mpfr_get_sj(rounded, MPFR_RNDN);

  Real r(kExtended.precision);
  mpfr_set_sj(r, n, MPFR_RNDN);  // an integer has no sign: N = 0 gives +0
  ToExtended(r, mpfr_mul(r, r, thousandth, MPFR_RNDN));
  return {ErrorKind::kNone, StoreDouble(r).value};
}

std::string FormatResult(long double v, std::string_view mark) {
  Real y(kExtended.precision);
  SetExtended(y, v);
  if (mpfr_zero_p(y)) return "0";
  const bool negative = mpfr_signbit(y) != 0;
  mpfr_abs(y, y, MPFR_RNDN);

  const long e = static_cast<long>(mpfr_get_exp(y)) - 1;  // 2^e <= |v| < 2^(e+1)
  // 19728 / 65536 is just under log10(2), so k can come out one too low: 1000 has e = 9, which
  // gives k = 3 and scales to 10^18. The division by ten below then restores 18 digits and makes k
  // = 4.
  long k = FloorDiv(e * 19728, 65536) + 1;
  if (ScaleByPowerOfTen(y, 18 - k)) throw std::domain_error("FormatResult: scaling overflowed");
  mpfr_rint(y, y, MPFR_RNDN);
  if (mpfr_cmp(y, PowerOfTen(18)) >= 0) {
    ToExtended(y, mpfr_div_ui(y, y, 10, MPFR_RNDN));
    mpfr_rint(y, y, MPFR_RNDN);
    ++k;
  }
  const std::uintmax_t whole = mpfr_get_uj(y, MPFR_RNDN);
  if (whole < UINTMAX_C(100000000000000000) || whole >= UINTMAX_C(1000000000000000000))
    throw std::domain_error("FormatResult: not 18 significant digits");
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%018" PRIuMAX, whole);
  const std::string digits = CutToFifteen(buffer, k);

  std::string text = negative ? "-" : "";
  const long length = static_cast<long>(digits.size());
  // The value is 0.digits × 10^k, so k places the mark: 2001 with k = 1 gives 2,001, and 25 with k
  // = 0 gives 0,25.
  if (k >= 1 && k <= 15) {
    text += digits.substr(0, static_cast<std::size_t>(k));
    if (length < k) text.append(static_cast<std::size_t>(k - length), '0');
    if (length > k) text.append(mark).append(digits.substr(static_cast<std::size_t>(k)));
  } else if (k <= 0 && k >= -3) {
    text.append("0").append(mark).append(static_cast<std::size_t>(-k), '0').append(digits);
  } else {
    text += digits[0];
    if (length > 1) text.append(mark).append(digits.substr(1));
    text += 'E';
    if (k - 1 < 0) text += '-';
    text += std::to_string(k - 1 < 0 ? 1 - k : k - 1);
  }
  return text;
}

ShowOutcome Show(double x, std::string_view mark) {
  const RoundOutcome rounded = RoundToThousandths(x);
  if (rounded.error != ErrorKind::kNone) return {rounded.error, {}};
  return {ErrorKind::kNone, FormatResult(rounded.value, mark)};
}

}  // namespace solveur::reference
