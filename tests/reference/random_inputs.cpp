/*
 * Draws coefficient texts, doubles, whole equations and scaling arguments that crowd around the
 * places where rounding, range or syntax is decided. The public generators pick a shape from a
 * draw of 0 to 99 or 0 to 9 and hand over to a builder for that shape. Texts are written with the
 * mark passed in, which has to be the one they are later parsed with if they are to be read as
 * intended. The builders share one random stream, so adding, removing or reordering a draw changes
 * the later cases of the same seed.
 */
#include "tests/reference/random_inputs.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "tests/reference/mpfr_real.h"

namespace solveur::reference {
namespace {

constexpr std::string_view kArabicMark = "\u066B";
// The Arabic thousands separator: the same first byte as the mark in UTF-8.
constexpr std::string_view kArabicThousands = "\u066C";
// A text is not a C string: nothing ends at a NUL.
constexpr std::string_view kNul("\0", 1);

// "d<mark>ddd…e<exponent>" for x with `digits` significant digits, nearest.
std::string ScientificText(mpfr_srcptr x, int digits, std::string_view mark) {
  mpfr_exp_t exponent = 0;
  char* raw = mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(digits), x, MPFR_RNDN);
  std::string significand(raw);
  mpfr_free_str(raw);
  std::string text;
  if (significand.front() == '-') {
    text = "-";
    significand.erase(0, 1);
  }
  text += significand.substr(0, 1);
  text.append(mark).append(significand.substr(1));
  // MPFR places the point before the first digit, this form after it, hence the minus one: 1234
  // with four digits comes back as "1234" and exponent 4, and is written 1,234e3.
  return text + "e" + std::to_string(exponent - 1);
}

// UTF-8 continuation bytes have the form 10xxxxxx. The Arabic mark is D9 AB, so the position
// between its two bytes is refused, while the end of the text is accepted.
bool AtCharacterStart(const std::string& text, std::size_t i) {
  return i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}

}  // namespace

std::string RandomInputs::Mark() {
  // Weights: 45 % comma, 35 % point, 20 % the two-byte Arabic mark.
  const int pick = Int(0, 99);
  if (pick < 45) return ",";
  if (pick < 80) return ".";
  return std::string(kArabicMark);
}

std::string RandomInputs::Digits(int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Int(0, 9));
  return digits;
}

std::string RandomInputs::LeadingDigits(int count) {
  // The first digit is 1 to 9, so count is also the number of significant digits; zero or less
  // gives an empty text.
  if (count <= 0) return {};
  return static_cast<char>('1' + Int(0, 8)) + Digits(count - 1);
}

std::string RandomInputs::ExponentPart() {
  std::string part = Chance(0.5) ? "e" : "E";
  const int sign = Int(0, 9);
  if (sign < 4)
    part += '-';
  else if (sign < 6)
    part += '+';
  int value = 0;
  // 280 to 330 straddles the ends of double, near 1e308 and 1e-324; the bands around 4900 to 4999
  // do the same for extended, near 1e4932 and 1e-4951.
  const int kind = Int(0, 99);
  if (kind < 25)
    value = Int(0, 30);
  else if (kind < 45)
    value = Int(280, 330);
  else if (kind < 55)
    value = Int(4900, 4999);
  else if (kind < 75)
    value = Int(0, 4999);
  else if (kind < 80)
    value = Int(4925, 4935);
  else if (kind < 85)
    return part;  // no digit: X = 0
  else if (kind < 90)
    return part + std::string(static_cast<std::size_t>(Int(1, 4)), '0') +
           std::to_string(Int(0, 999));
  else {
    // Too long: a digit is left over once X has reached 500.
    switch (Int(0, 3)) {
      case 0:
        return part + std::to_string(Int(5000, 9999));
      case 1:
        return part + std::to_string(Int(10000, 99999));
      case 2:
        return part + std::to_string(Int(500, 999)) + Digits(1);
      default:
        // 499 is still below 500, so a fourth digit is taken and X becomes 4999; the fifth is the
        // one left over.
        return part + "49999";
    }
  }
  // Leading zeros lengthen the exponent without changing its value.
  if (Chance(0.1)) part += std::string(static_cast<std::size_t>(Int(1, 3)), '0');
  return part + std::to_string(value);
}

// The sign goes in before the spaces, so the spaces end up outside it. A number that already has a
// sign, as some from Zero do, can get a second one, such as "--0".
std::string RandomInputs::Decorated(std::string number) {
  const int sign = Int(0, 9);
  if (sign < 3)
    number.insert(0, "-");
  else if (sign < 4)
    number.insert(0, "+");
  if (Chance(0.15)) number.insert(0, std::string(static_cast<std::size_t>(Int(1, 3)), ' '));
  if (Chance(0.15)) number.append(static_cast<std::size_t>(Int(1, 3)), ' ');
  return number;
}

std::string RandomInputs::ShortDecimal(std::string_view mark) {
  int integerDigits = Int(0, 4);
  const int fractionDigits = Int(0, 4);
  const bool withMark = fractionDigits > 0 || Chance(0.3);
  // Without a mark at least one digit is needed, or the text would be empty. A mark with no digit
  // on either side remains possible.
  if (integerDigits == 0 && !withMark) integerDigits = 1;
  std::string text = Digits(integerDigits);
  if (withMark) text.append(mark).append(Digits(fractionDigits));
  return text;
}

std::string RandomInputs::LongMantissa(std::string_view mark) {
  const int total = Int(20, 45);
  // Twenty digits or more exceed what 64 bits can hold in general, so the digits cannot all be
  // accumulated exactly. The mark may land at either end as well as between digits.
  std::string digits = (Chance(0.2) ? std::string("000") : std::string()) + LeadingDigits(total);
  if (Chance(0.8))
    digits.insert(static_cast<std::size_t>(Int(0, static_cast<int>(digits.size()))), mark);
  return digits;
}

std::string RandomInputs::WithExponent(std::string_view mark) {
  return (Chance(0.6) ? ShortDecimal(mark) : LongMantissa(mark)) + ExponentPart();
}

std::string RandomInputs::NearRoundingLimit(std::string_view mark) {
  // 9223372036854775.807 is the largest thousandth that a signed 64-bit N holds.
  if (Chance(0.5)) {
    // One more digit gives the 16 integer digits of the limit, as in 9223372036854775; none or two
    // give values about ten times smaller or larger.
    std::string text = "922337203685477" + Digits(Int(0, 2));
    if (Chance(0.5)) text.append(mark).append(Digits(Int(1, 4)));
    return text;
  }
  std::string text = "9";
  return text.append(mark).append("22337203685477").append(Digits(Int(1, 8))).append("e15");
}

std::string RandomInputs::NearThousandthTie(std::string_view mark) {
  std::string text = Chance(0.3) ? "0" : LeadingDigits(Int(1, 6));
  text.append(mark).append(Digits(Int(0, 3))).append("5");
  // With three random decimals the 5 is the fourth one, an exact tie as in 1,2345. The variants
  // leave it alone, go just above it (1,23450001), stop just short of the next digit (1,2345999)
  // or continue at random.
  switch (Int(0, 3)) {
    case 0:
      break;
    case 1:
      text += std::string(static_cast<std::size_t>(Int(3, 12)), '0') + "1";
      break;
    case 2:
      text += std::string(static_cast<std::size_t>(Int(3, 12)), '9');
      break;
    default:
      text += Digits(Int(1, 12));
      break;
  }
  return text;
}

std::string RandomInputs::NearOverflow(std::string_view mark) {
  switch (Int(0, 3)) {
    case 0: {
      // The double's overflow threshold, halfway between its largest value and 2^1024.
      Real threshold(64), halfUlp(64);
      mpfr_set_ui_2exp(threshold, 1, 1024, MPFR_RNDN);
      mpfr_set_ui_2exp(halfUlp, 1, 970, MPFR_RNDN);
      mpfr_sub(threshold, threshold, halfUlp, MPFR_RNDN);  // exact
      return ScientificText(threshold, Int(15, 45), mark);
    }
    case 1:
      // The next digit decides: 7 stays below the threshold of about 1.79769313486231581e308,
      // while 9 goes beyond it.
      return "1" + std::string(mark) + "797693134862315" + Digits(Int(0, 25)) + "e308";
    case 2: {
      const int more = Int(0, 20);
      // The exponent falls by one for each digit added, which keeps the value near 1.797e308: 17
      // digits with e292, or 37 digits with e272.
      return "17976931348623157" + Digits(more) + "e" + std::to_string(292 - more);
    }
    default:
      // The extended range's end, beyond which the text is not a number at all.
      return "1" + std::string(mark) + "18973149535723176" + Digits(Int(0, 20)) + "e4932";
  }
}

std::string RandomInputs::Subnormal(std::string_view mark) {
  std::string text = LeadingDigits(Int(1, 25));
  if (Chance(0.7)) text.insert(1, mark);
  // The smallest normal double is about 2.2e-308 and the smallest subnormal about 4.9e-324, so the
  // results reach from normal values through subnormals to zero. Without a mark, up to 25 digits
  // raise the value accordingly.
  return text + "e-" + std::to_string(Int(300, 345));
}

std::string RandomInputs::DoubleMidpoint(std::string_view mark) {
  // Exactly between two neighbouring doubles: the hardest texts to round.
  const std::uint64_t bits = Bits() & 0x7FEF'FFFF'FFFF'FFFFu;  // finite and below the largest
  const double low = std::bit_cast<double>(bits);
  const double high = std::nextafter(low, std::numeric_limits<double>::infinity());
  // 128 bits hold the sum of two neighbouring doubles exactly, and halving it changes only the
  // exponent.
  Real midpoint(128);
  mpfr_set_d(midpoint, low, MPFR_RNDN);
  mpfr_add_d(midpoint, midpoint, high, MPFR_RNDN);
  mpfr_div_2ui(midpoint, midpoint, 1, MPFR_RNDN);
  std::string text = ScientificText(midpoint, Int(17, 45), mark);
  if (Chance(0.2)) {
    // One unit more or less in the last written digit.
    const std::size_t last = text.find('e') - 1;
    // Nothing is carried: adding 9 modulo 10 lowers a digit by one, but 9 plus one becomes 0 and 0
    // less one becomes 9.
    text[last] = static_cast<char>('0' + (text[last] - '0' + (Chance(0.5) ? 1 : 9)) % 10);
  }
  return text;
}

// The text is not necessarily invalid: the pieces "1", "," and "5" form a number under a comma
// mark, and a length of 0 gives the empty text.
std::string RandomInputs::Garbage(std::string_view mark) {
  // clang-format off
  static constexpr std::array<std::string_view, 24> kPieces = {
      "0", "1", "5", "9", "+", "-", " ", ",", ".", kArabicMark, kArabicThousands, kNul, "e", "E",
      "\t", "x", "a", "I", "N", "\u00A0", "\u00E9", "00", "e5", "E-"};
  // clang-format on
  std::string text;
  const int length = Int(0, 8);
  for (int i = 0; i < length; ++i)
    text.append(Chance(0.15) ? mark
                             : kPieces[static_cast<std::size_t>(Int(0, kPieces.size() - 1))]);
  return text;
}

std::string RandomInputs::Mutated(std::string_view mark) {
  std::string text = Decorated(Chance(0.5) ? ShortDecimal(mark) : WithExponent(mark));
  static constexpr std::array<std::string_view, 12> kInserts = {
      " ", "\t", ",", ".", kArabicMark, kArabicThousands, kNul, "e", "+", "-", "x", "0"};
  std::size_t at = 0;
  // Ends because position 0 and the end of the text both qualify.
  do at = static_cast<std::size_t>(Int(0, static_cast<int>(text.size())));
  while (!AtCharacterStart(text, at));
  const std::string_view insert = kInserts[static_cast<std::size_t>(Int(0, kInserts.size() - 1))];
  // Only an ASCII character is replaced, as it takes one byte; replacing one byte of the Arabic
  // mark would leave half a character behind.
  if (Chance(0.5) && at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
    text.replace(at, 1, insert);
  else
    text.insert(at, insert);
  return text;
}

// Includes spellings with no digit before the exponent or no digit at all, and 0e-5000, whose
// exponent has a digit left over.
std::string RandomInputs::Zero(std::string_view mark) {
  const std::string m(mark);
  // clang-format off
  const std::array<std::string, 11> zeros = {
      "0", m, "-" + m, "+0", "0e4999", "0" + m + "000e-4999", std::string(30, '0'), "-0",
      "0e-5000", m + "e5", "-0" + m + "0e0"};
  // clang-format on
  return zeros[static_cast<std::size_t>(Int(0, zeros.size() - 1))];
}

std::string RandomInputs::ManyDigits(std::string_view mark) {
  switch (Int(0, 3)) {
    case 0:
      // Crosses the end of double's range, since 10^308 fits and 10^309 does not.
      return "1" + std::string(static_cast<std::size_t>(Int(300, 420)), '0');
    case 1:  // extended's end; followed by junk, the digits' overflow must not outlive the parse
      return "1" + std::string(static_cast<std::size_t>(Int(4925, 4935)), '0') +
             (Chance(0.3) ? "x" : "");
    case 2:
      // The value lies between 1e-4991 and 1e-5011, below the smallest extended subnormal of about
      // 3.6e-4951, although a nonzero digit is present.
      return "0" + std::string(mark) + std::string(static_cast<std::size_t>(Int(4990, 5010)), '0') +
             "1";
    default:
      return LeadingDigits(Int(60, 400)) + std::string(mark) + Digits(Int(0, 400)) + ExponentPart();
  }
}

std::string RandomInputs::CoefficientText(std::string_view mark) {
  // The limits are cumulative and must stay in ascending order; a shape's weight is the distance
  // from the limit before it, so LongMantissa gets 23 - 13 = 10 %.
  const int shape = Int(0, 99);
  if (shape < 13) return Decorated(ShortDecimal(mark));
  if (shape < 23) return Decorated(LongMantissa(mark));
  if (shape < 40) return Decorated(WithExponent(mark));
  if (shape < 44) return Decorated(NearRoundingLimit(mark));
  if (shape < 52) return Decorated(NearThousandthTie(mark));
  if (shape < 57) return Decorated(NearOverflow(mark));
  if (shape < 62) return Decorated(Subnormal(mark));
  if (shape < 73) return Decorated(DoubleMidpoint(mark));
  if (shape < 78) return Garbage(mark);
  if (shape < 84) return Mutated(mark);
  if (shape < 87) return Decorated(Zero(mark));
  if (shape < 88) return Decorated(ManyDigits(mark));
  if (shape < 94) return Decorated("0" + std::string(mark) + Digits(Int(6, 7)));
  return Decorated(LeadingDigits(Int(1, 20)));
}

// Moves x by up to maxUlps neighbouring doubles in either direction; a draw of 0 leaves it as it
// is.
double RandomInputs::Nudged(double x, int maxUlps) {
  const int ulps = Int(-maxUlps, maxUlps);
  const double toward =
      ulps < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  for (int i = 0; i < std::abs(ulps); ++i) x = std::nextafter(x, toward);
  return x;
}

double RandomInputs::ShowArgument() {
  const double sign = Chance(0.4) ? -1.0 : 1.0;
  const int shape = Int(0, 99);
  if (shape < 5) {
    double x;
    // Random bits can form an infinity or a NaN, so they are drawn again until finite. They bring
    // their own sign, and the one drawn above is not used.
    do x = std::bit_cast<double>(Bits());
    while (!std::isfinite(x));
    return x;
  }
  if (shape < 25)
    return sign * std::pow(10.0, std::uniform_real_distribution<double>(-6, 17)(random_));
  if (shape < 45) {
    // A thousandth and a half: the ties of the rounding.
    const double n =
        std::floor(std::pow(10.0, std::uniform_real_distribution<double>(0, 16)(random_)));
    return Nudged(sign * (n + 0.5) / 1000, 3);
  }
  if (shape < 60) {
    // 10^18.97 is about 9.33e18, slightly more than 2^63 at about 9.22e18, so the count of
    // thousandths can pass the signed 64-bit limit.
    const double n =
        std::floor(std::pow(10.0, std::uniform_real_distribution<double>(0, 18.97)(random_)));
    return Nudged(sign * n / 1000, 1);
  }
  // Beyond 2^53 doubles are 2 apart here, so 40 steps reach 80 to either side of the limit.
  if (shape < 70) return Nudged(sign * 9223372036854775.807, 40);
  if (shape < 80) return Nudged(sign * std::pow(10.0, Int(-4, 17)), 3);
  // Doubles just below 1e15 are 0.125 apart, so three steps give fractions from .125 to .875.
  if (shape < 85) return Nudged(sign * 999999999999999.5, 3);
  if (shape < 93) return sign * std::uniform_real_distribution<double>(0, 0.002)(random_);
  if (shape < 97)
    return sign * std::bit_cast<double>(Bits() & 0x000F'FFFF'FFFF'FFFFu);  // subnormal or 0
  return sign * static_cast<double>(Bits() >> Int(10, 63));
}

std::string RandomInputs::SmallInteger() { return std::to_string(Int(-9, 9)); }

// Texts are built by appending: GCC 12 warns wrongly (-Wrestrict) on
// "literal" + std::string.
std::string RandomInputs::SmallDecimal(std::string_view mark) {
  std::string text = Chance(0.4) ? "-" : "";
  return text.append(std::to_string(Int(0, 99))).append(mark).append(Digits(Int(1, 3)));
}

std::string RandomInputs::Scientific(std::string_view mark, int lowExponent, int highExponent) {
  std::string text = Chance(0.4) ? "-" : "";
  text.append(LeadingDigits(1)).append(mark).append(Digits(Int(0, 6)));
  return text.append("e").append(std::to_string(Int(lowExponent, highExponent)));
}

std::string RandomInputs::FullMantissa(std::string_view mark, int lowExponent, int highExponent) {
  std::string text = Chance(0.4) ? "-" : "";
  // 17 to 20 significant digits, enough to make use of all 53 bits of a double.
  text.append(LeadingDigits(1)).append(mark).append(Digits(Int(16, 19)));
  return text.append("e").append(std::to_string(Int(lowExponent, highExponent)));
}

RandomInputs::Equation RandomInputs::EquationTexts(std::string_view mark) {
  Equation e;
  const int shape = Int(0, 99);
  if (shape < 12) {
    e = {SmallInteger(), SmallInteger(), SmallInteger(), {}};
  } else if (shape < 18) {
    e = {SmallDecimal(mark), SmallDecimal(mark), SmallDecimal(mark), {}};
  } else if (shape < 48) {
    // Full 53-bit coefficients, whose products and quotients round twice; b² and
    // 4ac far apart in magnitude, so that their difference rounds too.
    e = {FullMantissa(mark, -4, 4), FullMantissa(mark, -4, 4), FullMantissa(mark, -12, 12), {}};
  } else if (shape < 55) {
    // (p·x + q)²: a zero discriminant, unless a common scale spoils it.
    const int p = Int(1, 30) * (Chance(0.5) ? 1 : -1);
    // p = 2 and q = -3 give 4, -12 and 9, so 144 - 4 × 36 = 0. A scale such as e-1 makes most
    // coefficients inexact in binary, and delta may then miss zero.
    const int q = Int(-30, 30);
    const std::string scale = Chance(0.3) ? "e-" + std::to_string(Int(1, 12)) : "";
    e = {std::to_string(p * p) + scale,
         std::to_string(2 * p * q) + scale,
         std::to_string(q * q) + scale,
         {}};
  } else if (shape < 63) {
    e = {CoefficientText(mark), CoefficientText(mark), CoefficientText(mark), {}};
  } else if (shape < 71) {
    // A tiny a makes the quotient overflow: a = 1e-320, b = 1.5 and c = 0 give X2 = -3 ÷ 2e-320,
    // about -1.5e320.
    e = {Scientific(mark, -330, -5), SmallDecimal(mark), Chance(0.5) ? "0" : SmallInteger(), {}};
  } else if (shape < 79) {
    // From about 1e155 on, b² no longer fits a double, and a c near 1e320 is already too large
    // when parsed.
    e = {SmallInteger(), Scientific(mark, 5, 160), Scientific(mark, -10, 320), {}};
  } else if (shape < 87) {
    e = {Scientific(mark, -20, 20), Scientific(mark, -20, 20), Scientific(mark, -20, 20), {}};
  } else if (shape < 90) {
    // a = 0, so nothing is solved; b and c decide between the two messages.
    e = {Zero(mark),
         Chance(0.5) ? Zero(mark) : SmallInteger(),
         Chance(0.5) ? Zero(mark) : SmallInteger(),
         {}};
  } else if (shape < 93) {
    // One coefficient of the three is then spoilt. As they are parsed in order, a bad c still
    // leaves a and b among the stored values.
    e = {SmallInteger(), SmallInteger(), SmallInteger(), {}};
    (Chance(0.33) ? e.a : Chance(0.5) ? e.b : e.c) = Garbage(mark);
  } else {
    // b² and 4ac within a few units of each other.
    e = {"1",
         "2" + std::string(mark) + Digits(Int(5, 17)),
         "1" + std::string(mark) + Digits(Int(5, 17)),
         {}};
  }
  static constexpr std::array<std::string_view, 5> kBefore = {"avant", "1", "-2,5", "0+i1",
                                                              "Il existe 2 racines réelles"};
  // The suffix #1 to #4 ties each text to its field, so a field that was left alone can be told
  // from one that was rewritten.
  for (std::size_t i = 0; i < 4; ++i)
    e.before[i] = std::string(kBefore[static_cast<std::size_t>(Int(0, kBefore.size() - 1))]) + "#" +
                  std::to_string(i + 1);
  return e;
}

long double RandomInputs::ScaleValue() {
  const int shape = Int(0, 9);
  if (shape < 5) return static_cast<long double>(Bits() >> Int(0, 63));  // a digit accumulator
  if (shape < 8) return std::fabs(ShowArgument());
  // Any positive extended value, subnormals included: those keep no bit below
  // 2^-16445, which a wider long double would otherwise hold.
  const int exponent = Int(-16444, 16384);
  // Setting the top bit puts the significand in [2^63, 2^64), the normalized form of an extended
  // value.
  std::uint64_t significand = Bits() | (1ull << 63);
  // Full precision ends at exponent -16381. At -16444, 63 low bits are cleared and only the top
  // one stays, giving 2^-16445.
  if (const int lost = -16381 - exponent; lost > 0) significand = significand >> lost << lost;
  return std::ldexp(static_cast<long double>(significand), exponent - 64);
}

int RandomInputs::ScaleExponent() {
  const int shape = Int(0, 9);
  // Wide enough to carry one end of the range far back inside it: 3.6e-4951 times 10^5119 is about
  // 3.6e168.
  if (shape < 5) return Int(-5200, 5119);
  if (shape < 8) return Int(-40, 40);
  return Chance(0.5) ? Int(-5125, -5115) : Int(4990, 5119);
}

}  // namespace solveur::reference
