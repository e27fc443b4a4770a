#include "study/numbers/decimal.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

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

// n / d to the nearest whole number, ties away from zero, as taught at
// school; d > 0.
Integer RoundHalfAway(const Integer& n, const Integer& d) {
  const Integer q = FloorDiv(n, d);
  const Integer twice = 2 * (n - q * d);
  if (twice > d || (twice == d && n >= 0)) return q + 1;
  return q;
}

// 10^exponent; the few that every study asks for made once.
Integer PowerOfTen(int exponent) {
  static const std::array<Integer, 16> kSmall = [] {
    std::array<Integer, 16> powers;
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
  }();
  if (exponent >= 0 && static_cast<std::size_t>(exponent) < kSmall.size())
    return kSmall[static_cast<std::size_t>(exponent)];
  return boost::multiprecision::pow(Integer(10), exponent);
}

// x·10^places to the nearest whole number; `school` rounds a rational's ties
// away from zero, otherwise to even. places ≥ 0.
Integer Scaled(const Real& x, int places, bool school) {
  const Integer scale = PowerOfTen(places);
  const Rational p = x.rational * scale;
  if (x.IsRational())
    return school ? RoundHalfAway(numerator(p), denominator(p))
                  : RoundHalfEven(numerator(p), denominator(p));
  // p + q√r is irrational, so never a tie: ⌊p + q√r + 1/2⌋ is the nearest
  // whole number. With D = 2·pd·qd, p + q√r + 1/2 = (A + B√r) / D.
  const Rational q = x.sqrtFactor * scale;
  const Integer &pn = numerator(p), &pd = denominator(p), &qn = numerator(q), &qd = denominator(q);
  const Integer d = 2 * pd * qd, a = 2 * pn * qd + pd * qd, b = 2 * qn * pd;
  // t = ⌊|B|√r⌋; |B|√r lies strictly between t and t + 1.
  const Integer t = boost::multiprecision::sqrt(b * b * x.sqrtOf);
  return b > 0 ? FloorDiv(a + t, d) : FloorDiv(a - t - 1, d);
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

// Whether Decimal(x) is x itself: a whole number of thousandths that its
// fifteen significant digits hold from 10^15 on, "1E20".
bool HeldByDecimal(const Real& x) {
  if (!x.IsRational()) return false;
  const Rational thousandths = x.rational * 1000;
  if (denominator(thousandths) != 1) return false;
  const std::string digits = abs(numerator(thousandths)).str();
  return digits.size() <= 18 ||
         std::all_of(digits.begin() + 15, digits.end(), [](char d) { return d == '0'; });
}

// Below 0,0001 the three significant digits take a power of ten.
constexpr int kPlainPlaces = 6;

// x ≠ 0, whose thousandth reads 0, to three significant digits: "0,000333",
// "-1,23E-7"; school rounding.
LessonDecimal SignificantDigits(const Real& x, std::string_view mark) {
  const auto enough = [&](int places) { return abs(Scaled(x, places, true)) >= 100; };
  // The fewest places that give three digits: doubled until enough, then
  // halved down; x ≠ 0 bounds the search.
  int high = 4;
  while (!enough(high)) high *= 2;
  int low = high / 2;  // not enough (or the thousandth, 3)
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (enough(middle) ? high : low) = middle;
  }
  const Integer n = Scaled(x, high, true);
  const bool exact = x.IsRational() && denominator(x.rational * PowerOfTen(high)) == 1;
  std::string digits = abs(n).str();  // three digits: 100 to 995
  std::string out = n < 0 ? "-" : "";
  if (high <= kPlainPlaces) {
    out.append("0").append(mark).append(static_cast<std::size_t>(high) - 3, '0').append(digits);
    return {std::move(out), exact, !exact};
  }
  if (exact)
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  out += digits[0];
  if (digits.size() > 1) out.append(mark).append(digits, 1);
  out.append("E-").append(std::to_string(high - 2));
  return {std::move(out), exact, !exact};
}

}  // namespace

Integer Thousandths(const Real& x) { return Scaled(x, 3, false); }

bool IsWhole(const Real& x) { return x.IsRational() && denominator(x.rational) == 1; }

std::optional<std::string> ExactDecimal(const Rational& q, std::string_view mark) {
  // q = n / (2^i 5^j) has as many places as the larger of i and j.
  Integer d = denominator(q);
  int twos = 0, fives = 0;
  while (twos <= kExactPlaces && bit_test(d, 0) == 0) {
    d >>= 1;
    ++twos;
  }
  while (fives <= kExactPlaces && d % 5 == 0) {
    d /= 5;
    ++fives;
  }
  const int places = std::max(twos, fives);
  if (d != 1 || places > kExactPlaces) return std::nullopt;
  std::string digits = abs(numerator(q) * (PowerOfTen(places) / denominator(q))).str();
  const auto count = static_cast<std::size_t>(places);
  if (digits.size() <= count) digits.insert(0, count + 1 - digits.size(), '0');
  std::string out = q < 0 ? "-" : "";
  out.append(digits, 0, digits.size() - count);
  if (count > 0) out.append(mark).append(digits, digits.size() - count);
  return out;
}

LessonDecimal LessonDecimalOf(const Real& x, std::string_view mark) {
  // |x| ≥ 10^15, compared without a rational's division.
  const bool large = abs(numerator(x.rational)) >= PowerOfTen(15) * denominator(x.rational);
  if (x.IsRational() && !large)
    if (std::optional<std::string> exact = ExactDecimal(x.rational, mark)) return {*exact, true};
  if (x.IsRational() && large && HeldByDecimal(x)) return {Decimal(x, mark), true};
  if (x != Real(0) && Thousandths(x) == 0) return SignificantDigits(x, mark);
  return {LaidOut(Thousandths(x), mark, 3), false};
}

bool IsExactDecimal(const Real& x) { return LessonDecimalOf(x, ",").exact; }

std::string ThreePlaces(const Real& x, std::string_view mark) {
  return LessonDecimalOf(x, mark).text;
}

std::string Decimal(const Real& x, std::string_view mark) {
  return LaidOut(Thousandths(x), mark, 0);
}

std::string ScaledDecimal(Integer units, long exponent, std::string_view mark) {
  if (units == 0) return "0";
  std::string out = units < 0 ? "-" : "";
  units = abs(units);
  while (units % 10 == 0) units /= 10, ++exponent;
  const std::string digits = units.str();
  const long size = static_cast<long>(digits.size());
  const long magnitude = size - 1 + exponent;  // digits[0] stands for 10^magnitude
  if (magnitude < -4 || magnitude >= 15) {
    out += digits[0];
    if (size > 1) out.append(mark).append(digits, 1);
    return out + "E" + std::to_string(magnitude);
  }
  if (exponent >= 0) return out + digits + std::string(static_cast<std::size_t>(exponent), '0');
  const long whole = size + exponent;
  if (whole > 0) {
    return out.append(digits, 0, static_cast<std::size_t>(whole))
        .append(mark)
        .append(digits, static_cast<std::size_t>(whole));
  }
  return out.append("0").append(mark).append(static_cast<std::size_t>(-whole), '0').append(digits);
}

}  // namespace solveur::study
