#include "study/numbers/exact_coefficient.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "solver/number_text.h"

namespace solveur::study {
namespace {

// The digits as a whole number; they have no leading zero.
Integer WholeOf(std::string_view digits) {
  if (digits.size() <= 18) {
    std::uint64_t n = 0;
    for (char d : digits) n = n * 10 + static_cast<std::uint64_t>(d - '0');
    return n;
  }
  // Boost reads a leading 0 as octal, hence the digits without it.
  return Integer(std::string(digits));
}

}  // namespace

ExactCoefficient ReadExactCoefficient(std::string_view text, std::string_view mark) {
  ExactCoefficient out;
  CoefficientParts parts;
  if (!ScanCoefficient(text, mark, parts)) return out;
  out.accepted = true;
  out.negative = parts.negative;

  // The significant digits M and the power e of M × 10^e.
  std::string digits;
  digits.reserve(parts.integerDigits.size() + parts.fractionDigits.size());
  digits.append(parts.integerDigits).append(parts.fractionDigits);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    out.zero = true;
    return out;
  }
  const std::size_t last = digits.find_last_not_of('0');
  const long power = (parts.exponentNegative ? -parts.exponent : parts.exponent) -
                     static_cast<long>(parts.fractionDigits.size()) +
                     static_cast<long>(digits.size() - 1 - last);
  const auto significant = static_cast<long>(last - first + 1);
  if (significant + (power > 0 ? power : -power) > kMaxCoefficientDigits) {
    out.tooLong = true;
    return out;
  }

  Integer m = WholeOf(std::string_view(digits).substr(first, last - first + 1));
  if (parts.negative) m = -m;
  const Integer scale =
      boost::multiprecision::pow(Integer(10), static_cast<unsigned>(power > 0 ? power : -power));
  out.value = power >= 0 ? Rational(m * scale) : Rational(m, scale);
  return out;
}

std::optional<std::string> ExactCoefficientText(const Rational& q, std::string_view mark) {
  Integer d = boost::multiprecision::denominator(q);
  unsigned twos = 0, fives = 0;
  if (d != 1) {
    for (; !bit_test(d, 0); d >>= 1) ++twos;
    for (; d % 5 == 0; d /= 5) ++fives;
    if (d != 1) return std::nullopt;
  }
  const unsigned places = std::max(twos, fives);
  Integer digits = abs(boost::multiprecision::numerator(q));
  if (places > twos) digits <<= places - twos;
  if (places > fives) digits *= pow(Integer(5), places - fives);
  // Most coefficients are short: to_chars rather than Boost's stream.
  std::string text;
  if (digits <= std::numeric_limits<std::uint64_t>::max()) {
    char buffer[20];
    text.assign(
        buffer,
        std::to_chars(buffer, buffer + sizeof buffer, digits.convert_to<std::uint64_t>()).ptr);
  } else {
    text = digits.str();
  }
  // The reader's measure: significant digits and the power's magnitude.
  const std::size_t zeros =
      places > 0 || digits == 0 ? 0 : text.size() - 1 - text.find_last_not_of('0');
  if (text.size() - zeros + (places > 0 ? places : zeros) >
      static_cast<std::size_t>(kMaxCoefficientDigits))
    return std::nullopt;
  if (q < 0) text.insert(0, "-");
  // Under the mark "e", the "e" of "25e-2" would read as the mark.
  if (places > 0) text += (mark == "e" ? "E-" : "e-") + std::to_string(places);
  return text;
}

}  // namespace solveur::study
