// Exact integers that fit in a machine word, for the fast paths of writing
// them: the multiprecision arithmetic costs tens of times more than a
// word's, and nearly every number that a lesson writes fits in one.
#pragma once

#include <cassert>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "study/numbers/exact_number.h"

namespace solveur::study {

// |n| as a 64-bit word, where it fits.
inline std::optional<std::uint64_t> WordOf(const boost::multiprecision::cpp_int_backend<>& limbs) {
  constexpr unsigned kLimbBits = sizeof(boost::multiprecision::limb_type) * CHAR_BIT;
  static_assert(kLimbBits == 32 || kLimbBits == 64);
  if (limbs.size() * kLimbBits > 64) return std::nullopt;
  std::uint64_t word = limbs.limbs()[0];
  if constexpr (kLimbBits == 32) {
    if (limbs.size() == 2) word |= std::uint64_t{limbs.limbs()[1]} << 32;
  }
  return word;
}
inline std::optional<std::uint64_t> WordOf(const Integer& n) { return WordOf(n.backend()); }

// A rational's numerator and denominator, read in place: numerator() and
// denominator() copy them.
inline const auto& NumeratorOf(const Rational& q) { return q.backend().data().numerator(); }
inline const auto& DenominatorOf(const Rational& q) { return q.backend().data().denominator(); }

// |q| = numerator / denominator in words, where both fit.
struct RationalWords {
  std::uint64_t numerator = 0, denominator = 1;
};
inline std::optional<RationalWords> WordsOf(const Rational& q) {
  const std::optional<std::uint64_t> n = WordOf(NumeratorOf(q).backend());
  const std::optional<std::uint64_t> d = WordOf(DenominatorOf(q).backend());
  if (!n || !d) return std::nullopt;
  return RationalWords{*n, *d};
}

// 10^exponent for 0 ≤ exponent ≤ 19, the powers that a word holds.
inline constexpr int kWordPowers = 19;
inline std::uint64_t WordPowerOfTen(int exponent) {
  assert(exponent >= 0 && exponent <= kWordPowers);
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// The digits of |n|: "250" for −250; n an Integer or a rational's part.
template <class Number>
std::string DigitsOf(const Number& n) {
  if (const std::optional<std::uint64_t> word = WordOf(n.backend())) {
    char digits[20];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, *word).ptr);
  }
  std::string digits = n.str();
  if (digits.starts_with('-')) digits.erase(0, 1);
  return digits;
}

}  // namespace solveur::study
