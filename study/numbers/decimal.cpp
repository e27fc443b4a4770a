#include "study/numbers/decimal.h"

#include <algorithm>
#include <cstddef>

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// n / d to the nearest whole number, ties to even; d > 0.
Integer RoundHalfEven(const Integer& n, const Integer& d) {
  const Integer q = FloorDiv(n, d);
  const Integer twice = 2 * (n - q * d);  // 2 × remainder, in [0, 2d)
  if (twice > d || (twice == d && bit_test(q, 0))) return q + 1;
  return q;
}

// n thousandths as the window lays out a shown number, the fraction kept to
// at least `places` digits below 10^15. The places are counted on the digits
// themselves: the written text cannot say where a mark that is a digit, a
// sign or an "E" stands.
std::string LaidOut(Integer n, std::string_view mark, std::size_t places) {
  std::string out;
  if (n < 0) {
    out += '-';
    n = -n;
  }
  std::string digits = n.str();
  // Below 10^15: the whole part, then the thousandths, their trailing zeros
  // dropped down to `places`.
  if (digits.size() <= 18) {
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    const std::size_t whole = digits.size() - 3;
    out.append(digits, 0, whole);
    std::string fraction = digits.substr(whole);
    while (fraction.size() > places && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) out.append(mark).append(fraction);
    return out;
  }
  // Fifteen significant digits of n / 1000, ties to even.
  const std::size_t drop = digits.size() - 15;
  Integer scaled = RoundHalfEven(n, boost::multiprecision::pow(Integer(10), drop));
  long exponent = static_cast<long>(digits.size()) - 4;
  std::string kept = scaled.str();
  if (kept.size() > 15) {  // rounded up to a power of ten
    kept.pop_back();
    ++exponent;
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  out += kept[0];
  if (kept.size() > 1) out.append(mark).append(kept, 1);
  out += 'E';
  out += std::to_string(exponent);
  return out;
}

}  // namespace

Integer Thousandths(const Real& x) {
  const Rational p = x.rational * 1000;
  if (x.IsRational()) return RoundHalfEven(numerator(p), denominator(p));
  // p + q√r is irrational, so never a tie: ⌊p + q√r + 1/2⌋ is the nearest
  // whole number. With D = 2·pd·qd, p + q√r + 1/2 = (A + B√r) / D.
  const Rational q = x.sqrtFactor * 1000;
  const Integer &pn = numerator(p), &pd = denominator(p), &qn = numerator(q), &qd = denominator(q);
  const Integer d = 2 * pd * qd, a = 2 * pn * qd + pd * qd, b = 2 * qn * pd;
  // t = ⌊|B|√r⌋; |B|√r lies strictly between t and t + 1.
  const Integer t = boost::multiprecision::sqrt(b * b * x.sqrtOf);
  return b > 0 ? FloorDiv(a + t, d) : FloorDiv(a - t - 1, d);
}

bool IsWhole(const Real& x) { return x.IsRational() && denominator(x.rational) == 1; }

bool IsExactDecimal(const Real& x) {
  if (!x.IsRational()) return false;
  const Rational thousandths = x.rational * 1000;
  if (denominator(thousandths) != 1) return false;
  // From 10^15 on, Decimal keeps fifteen significant digits.
  const std::string digits = abs(numerator(thousandths)).str();
  return digits.size() <= 18 ||
         std::all_of(digits.begin() + 15, digits.end(), [](char d) { return d == '0'; });
}

std::string Decimal(const Real& x, std::string_view mark) {
  return LaidOut(Thousandths(x), mark, 0);
}

std::string ThreePlaces(const Real& x, std::string_view mark) {
  return IsExactDecimal(x) ? Decimal(x, mark) : LaidOut(Thousandths(x), mark, 3);
}

}  // namespace solveur::study
