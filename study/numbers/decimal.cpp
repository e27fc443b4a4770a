#include "study/numbers/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "study/numbers/machine_word.h"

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

// n·10^places / d rounded, ties away from zero (`school`) or to even, where
// n·10^places fits in a word: rounding is symmetric, so the magnitude is
// rounded and the sign put back.
std::optional<Integer> WordScaled(const Rational& q, int places, bool school) {
  if (places > kWordPowers) return std::nullopt;
  const std::optional<RationalWords> words = WordsOf(q);
  const std::uint64_t scale = WordPowerOfTen(places);
  if (!words || words->numerator > std::numeric_limits<std::uint64_t>::max() / scale)
    return std::nullopt;
  const std::uint64_t d = words->denominator, v = words->numerator * scale;
  const std::uint64_t whole = v / d, remainder = v % d;
  const std::uint64_t rest = d - remainder;  // 2·remainder against d, without overflow
  const bool up = remainder > rest || (remainder == rest && (school || (whole & 1) != 0));
  // whole + 1 fits: d = 1 leaves no remainder, and d ≥ 2 halves the word.
  Integer rounded(whole + (up ? 1 : 0));
  return q.sign() < 0 ? Integer(-rounded) : rounded;
}

// Below this every sum and product of WordIrrationalScaled stays in an int64.
constexpr std::int64_t kWordLimit = std::int64_t{1} << 62;

// a·b, where |a|, |b| and the product are below kWordLimit.
std::optional<std::int64_t> Times(std::int64_t a, std::int64_t b) {
  if (a <= -kWordLimit || a >= kWordLimit || b <= -kWordLimit || b >= kWordLimit)
    return std::nullopt;
  if (a != 0 && (b > 0 ? b : -b) >= kWordLimit / (a > 0 ? a : -a)) return std::nullopt;
  return a * b;
}

std::optional<std::int64_t> SignedWord(const Rational& q, bool numerator) {
  const std::optional<RationalWords> w = WordsOf(q);
  if (!w) return std::nullopt;
  const std::uint64_t word = numerator ? w->numerator : w->denominator;
  if (word >= static_cast<std::uint64_t>(kWordLimit)) return std::nullopt;
  const auto value = static_cast<std::int64_t>(word);
  return numerator && q.sign() < 0 ? -value : value;
}

// ⌊n / d⌋ for d > 0.
std::int64_t WordFloorDiv(std::int64_t n, std::int64_t d) {
  const std::int64_t q = n / d;
  return n % d < 0 ? q - 1 : q;
}

// Scaled for p + q√r where every intermediate fits in a word, by the same
// formula as the multiprecision one below, on fractions not reduced.
std::optional<Integer> WordIrrationalScaled(const Real& x, int places) {
  if (places > 18) return std::nullopt;
  const auto scale = static_cast<std::int64_t>(WordPowerOfTen(places));
  const std::optional<std::int64_t> pn0 = SignedWord(x.rational, true),
                                    pd = SignedWord(x.rational, false),
                                    qn0 = SignedWord(x.sqrtFactor, true),
                                    qd = SignedWord(x.sqrtFactor, false);
  const std::optional<std::uint64_t> r = WordOf(x.sqrtOf);
  if (!pn0 || !pd || !qn0 || !qd || !r || *r >= static_cast<std::uint64_t>(kWordLimit))
    return std::nullopt;
  const std::optional<std::int64_t> pn = Times(*pn0, scale), qn = Times(*qn0, scale);
  if (!pn || !qn) return std::nullopt;
  const std::optional<std::int64_t> pdqd = Times(*pd, *qd), pnqd = Times(*pn, *qd),
                                    qnpd = Times(*qn, *pd);
  if (!pdqd || !pnqd || !qnpd) return std::nullopt;
  const std::optional<std::int64_t> d = Times(2, *pdqd), twice = Times(2, *pnqd),
                                    b = Times(2, *qnpd);
  if (!d || !twice || !b) return std::nullopt;
  const std::optional<std::int64_t> bb = Times(*b, *b);
  if (!bb) return std::nullopt;
  const std::optional<std::int64_t> square = Times(*bb, static_cast<std::int64_t>(*r));
  const std::int64_t a = *twice + *pdqd;
  if (!square || a <= -kWordLimit || a >= kWordLimit) return std::nullopt;
  // t = ⌊√square⌋, from the double's root put right.
  auto t = static_cast<std::int64_t>(std::sqrt(static_cast<double>(*square)));
  while (t * t > *square) --t;
  while ((t + 1) * (t + 1) <= *square) ++t;
  return Integer(*b > 0 ? WordFloorDiv(a + t, *d) : WordFloorDiv(a - t - 1, *d));
}

// x·10^places to the nearest whole number; `school` rounds a rational's ties
// away from zero, otherwise to even. places ≥ 0.
Integer Scaled(const Real& x, int places, bool school) {
  if (x.IsRational()) {
    if (std::optional<Integer> fast = WordScaled(x.rational, places, school)) return *fast;
  } else if (std::optional<Integer> fast = WordIrrationalScaled(x, places)) {
    return *fast;
  }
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
  std::string digits = DigitsOf(n);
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

// |q| ≥ 10^exponent, for 0 ≤ exponent ≤ kWordPowers.
bool AtLeastPowerOfTen(const Rational& q, int exponent) {
  const std::uint64_t power = WordPowerOfTen(exponent);
  if (const std::optional<RationalWords> w = WordsOf(q))
    return w->denominator <= std::numeric_limits<std::uint64_t>::max() / power &&
           w->numerator >= w->denominator * power;
  return abs(numerator(q)) >= Integer(power) * denominator(q);
}

}  // namespace

Integer Thousandths(const Real& x) { return Scaled(x, 3, false); }

bool IsWhole(const Real& x) { return x.IsRational() && DenominatorOf(x.rational) == 1; }

namespace {

// The digits of |q|·10^places with the mark before the last `places`.
std::string LaidOutExact(std::string digits, bool negative, int places, std::string_view mark) {
  const auto count = static_cast<std::size_t>(places);
  if (digits.size() <= count) digits.insert(0, count + 1 - digits.size(), '0');
  std::string out = negative ? "-" : "";
  out.append(digits, 0, digits.size() - count);
  if (count > 0) out.append(mark).append(digits, digits.size() - count);
  return out;
}

// ExactDecimal's digits where the denominator and the digits fit in words:
// nothing when they do not, "" when q has no ending expansion.
std::optional<std::string> WordExactDigits(const Rational& q, int& places) {
  const std::optional<RationalWords> words = WordsOf(q);
  if (!words) return std::nullopt;
  const std::uint64_t n = words->numerator, d = words->denominator;
  const int twos = std::countr_zero(d);
  std::uint64_t rest = d >> twos;
  int fives = 0;
  while (fives <= kExactPlaces && rest % 5 == 0) {
    rest /= 5;
    ++fives;
  }
  places = std::max(twos, fives);
  if (rest != 1 || places > kExactPlaces) return std::string();
  const std::uint64_t factor = WordPowerOfTen(places) / d;
  if (n > std::numeric_limits<std::uint64_t>::max() / factor) return std::nullopt;
  return DigitsOf(Integer(n * factor));
}

}  // namespace

std::optional<std::string> ExactDecimal(const Rational& q, std::string_view mark) {
  int fastPlaces = 0;
  if (std::optional<std::string> digits = WordExactDigits(q, fastPlaces)) {
    if (digits->empty()) return std::nullopt;
    return LaidOutExact(std::move(*digits), q.sign() < 0, fastPlaces, mark);
  }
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
  return LaidOutExact(DigitsOf(numerator(q) * (PowerOfTen(places) / denominator(q))), q.sign() < 0,
                      places, mark);
}

LessonDecimal LessonDecimalOf(const Real& x, std::string_view mark) {
  // |x| ≥ 10^15, compared without a rational\'s division.
  const bool large = AtLeastPowerOfTen(x.rational, 15);
  if (x.IsRational() && !large)
    if (std::optional<std::string> exact = ExactDecimal(x.rational, mark)) return {*exact, true};
  if (x.IsRational() && large && HeldByDecimal(x)) return {Decimal(x, mark), true};
  Integer thousandths = Thousandths(x);
  if (thousandths == 0 && x != Real(0)) return SignificantDigits(x, mark);
  return {LaidOut(std::move(thousandths), mark, 3), false};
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
