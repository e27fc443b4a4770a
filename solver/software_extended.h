// The 80-bit extended format computed in software, bit for bit as the x87 unit
// computes it in the program's environment: a 64-bit significand rounded to
// nearest even, the format's own subnormals, overflow to infinity, the unit's
// default NaN and its rules for which NaN comes out, and a per-thread status
// word with the three reported faults. With software_extended.cpp, the only
// code that knows the layout of the format. Included through arithmetic.h,
// which declares what every arithmetic layer provides.
//
// Only the unit's canonical encodings exist here: every operation yields one,
// and the pseudo-denormals, unnormals and pseudo-NaNs the unit also accepts
// can only be written by FromBits, which no arithmetic needs.
//
// Nothing throws: a fault is a flag, and the checked operations return it.
#pragma once

#if !defined(SOLVEUR_ARITHMETIC_LAYER_INCLUDED)
#error "include arithmetic.h, not the layer itself"
#endif

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#if defined(__FAST_MATH__)
#error "fast-math would reorder and fold the arithmetic whose every rounding matters"
#endif

namespace solveur {

class Extended;

namespace detail {

__extension__ typedef unsigned __int128 Uint128;

inline constexpr int kBias = 16383;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kExponentMask = 0x7FFF;
inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// The sticky flags of the status word, one per thread like the unit's.
inline thread_local std::uint16_t gStatus = 0;

// What a store to double gives, with the flags it raised.
struct StoredDouble {
  double value;
  std::uint16_t flags;
};
struct StoredInteger {
  std::int64_t value;
  std::uint16_t flags;
};

// The general cases: specials, subnormals, results outside the normal range.
Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended MultiplyGenerally(Extended a, Extended b);
Extended DivideGenerally(Extended a, Extended b);
// Rounds sig + extra / 2^64 (sig with its top bit set) times 2^(biased - bias
// - 63) to extended, whatever the exponent.
Extended RoundGenerally(bool negative, int biased, std::uint64_t sig, std::uint64_t extra);
StoredDouble StoreGenerally(Extended x);
StoredInteger RoundToIntegerGenerally(Extended x);
std::uint16_t UnorderedFlags(Extended a, Extended b, bool signaling);

}  // namespace detail

class Extended {
 public:
  constexpr Extended() = default;

  // Exact: every 64-bit integer has an extended value.
  template <std::integral Integer>
  constexpr Extended(Integer value) {  // NOLINT: implicit, like the built-in type
    if (value == 0) return;
    std::uint64_t magnitude;
    bool negative = false;
    if constexpr (std::is_signed_v<Integer>) {
      negative = value < 0;
      magnitude =
          negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    } else {
      magnitude = value;
    }
    const int zeros = std::countl_zero(magnitude);
    significand_ = magnitude << zeros;
    signAndExponent_ = static_cast<std::uint16_t>((negative ? detail::kSignBit : 0) |
                                                  (detail::kBias + 63 - zeros));
  }

  // Exact widening; a signaling NaN comes out quiet and raises invalid, as the
  // unit's load does.
  constexpr Extended(double value) {  // NOLINT: implicit, like the built-in type
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & detail::kSignBit);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0 && biased != 0x7FF) [[likely]] {
      significand_ = detail::kLeadingBit | fraction << 11;
      signAndExponent_ = static_cast<std::uint16_t>(sign | (biased - 1023 + detail::kBias));
    } else if (biased == 0) {
      signAndExponent_ = sign;
      if (fraction == 0) return;
      // A double subnormal is fraction × 2^-1074: normal in extended.
      const int zeros = std::countl_zero(fraction);
      significand_ = fraction << zeros;
      signAndExponent_ = static_cast<std::uint16_t>(sign | (detail::kBias + 63 - 1074 - zeros));
    } else {
      significand_ = detail::kLeadingBit | fraction << 11;
      signAndExponent_ = static_cast<std::uint16_t>(sign | detail::kExponentMask);
      if (fraction != 0 && !(significand_ & detail::kQuietBit)) {
        significand_ |= detail::kQuietBit;
        if (!std::is_constant_evaluated()) detail::gStatus |= fpu::kInvalidOperation;
      }
    }
  }

  // The encoding itself: sign and biased exponent, and the significand with
  // its explicit leading bit (the layout of the unit's 80-bit memory format).
  static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    Extended x;
    x.signAndExponent_ = signAndExponent;
    x.significand_ = significand;
    return x;
  }
  constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr bool Negative() const { return signAndExponent_ & detail::kSignBit; }
  constexpr int BiasedExponent() const { return signAndExponent_ & detail::kExponentMask; }

  // The unchecked store: rounds to double and sets the flags, reports nothing.
  explicit operator double() const;

  constexpr Extended operator-() const {
    return FromBits(static_cast<std::uint16_t>(signAndExponent_ ^ detail::kSignBit), significand_);
  }

  friend Extended operator+(Extended a, Extended b) { return detail::Add(a, b); }
  friend Extended operator-(Extended a, Extended b) { return detail::Subtract(a, b); }
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  friend bool operator==(Extended a, Extended b);
  friend bool operator<(Extended a, Extended b);
  friend bool operator>(Extended a, Extended b) { return b < a; }
  friend bool operator<=(Extended a, Extended b);
  friend bool operator>=(Extended a, Extended b) { return b <= a; }

  Extended& operator+=(Extended b) { return *this = *this + b; }
  Extended& operator-=(Extended b) { return *this = *this - b; }
  Extended& operator*=(Extended b) { return *this = *this * b; }
  Extended& operator/=(Extended b) { return *this = *this / b; }

 private:
  std::uint64_t significand_ = 0;
  std::uint16_t signAndExponent_ = 0;
};

namespace detail {

// Normal operands: the common case, inline.
constexpr bool IsNormal(Extended x) {
  return static_cast<unsigned>(x.BiasedExponent() - 1) < 0x7FFEu;
}
inline bool BothNormal(Extended a, Extended b) { return IsNormal(a) && IsNormal(b); }

inline bool IsNaN(Extended x) {
  return x.BiasedExponent() == kExponentMask && x.Significand() != kLeadingBit;
}

// Rounds as RoundGenerally does; inline where the result is surely normal.
inline Extended Round(bool negative, int biased, std::uint64_t sig, std::uint64_t extra) {
  if (biased < 1 || biased >= 0x7FFE) [[unlikely]]
    return RoundGenerally(negative, biased, sig, extra);
  const bool up = extra > kLeadingBit || (extra == kLeadingBit && (sig & 1));
  sig += up;
  if (sig == 0) {  // carried out of the significand
    sig = kLeadingBit;
    ++biased;
  }
  return Extended::FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased), sig);
}

// (high:low) / divisor for a quotient known to fit in 64 bits.
inline std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                std::uint64_t& remainder) {
#if defined(__x86_64__)
  std::uint64_t quotient;
  asm("divq %[divisor]"
      : "=a"(quotient), "=d"(remainder)
      : "a"(low), "d"(high), [divisor] "r"(divisor));
  return quotient;
#else
  const Uint128 dividend = static_cast<Uint128>(high) << 64 | low;
  const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
  remainder = low - quotient * divisor;
  return quotient;
#endif
}

// ⌊(2^128 - 1) / divisor⌋ - 2^64 for a divisor with its top bit set: what
// DivideByReciprocal multiplies by. Never 0.
constexpr std::uint64_t ReciprocalOf(std::uint64_t divisor) {
  if (std::is_constant_evaluated())
    return static_cast<std::uint64_t>(~Uint128{0} / divisor);  // below 2^65: the 2^64 wraps away
  std::uint64_t remainder;
  return DivideWide(~divisor, ~std::uint64_t{0}, divisor, remainder);
}

// DivideWide by the divisor's reciprocal: two multiplications and at most two
// corrections, the quotient and remainder as exact (Möller and Granlund,
// "Improved division by invariant integers", 2011, algorithm 4).
inline std::uint64_t DivideByReciprocal(std::uint64_t high, std::uint64_t low,
                                        std::uint64_t divisor, std::uint64_t reciprocal,
                                        std::uint64_t& remainder) {
  // (2^64 + reciprocal) × high + low stays below 2^128 since high < divisor.
  const Uint128 estimate =
      static_cast<Uint128>(reciprocal) * high + (static_cast<Uint128>(high) << 64 | low);
  std::uint64_t quotient = static_cast<std::uint64_t>(estimate >> 64) + 1;
  std::uint64_t rest = low - quotient * divisor;
  if (rest > static_cast<std::uint64_t>(estimate)) {
    --quotient;
    rest += divisor;
  }
  if (rest >= divisor) [[unlikely]] {
    ++quotient;
    rest -= divisor;
  }
  remainder = rest;
  return quotient;
}

// The quotient of two significands (top bits set): its 64 leading bits, the
// rest as an `extra` word for Round (exact below, at and above one half), and
// whether the quotient is below 1. `divideWide(high, low, remainder)` divides
// by b as DivideWide does.
template <class DivideWideByB>
inline std::uint64_t DivideSignificands(std::uint64_t a, std::uint64_t b, std::uint64_t& extra,
                                        bool& belowOne, DivideWideByB divideWide) {
  belowOne = a < b;
  // a × 2^64 / b when a < b, else a × 2^63 / b: either way 64 bits.
  const std::uint64_t high = belowOne ? a : a >> 1;
  const std::uint64_t low = belowOne ? 0 : a << 63;
  std::uint64_t remainder;
  const std::uint64_t quotient = divideWide(high, low, remainder);
  const std::uint64_t rest =
      b - remainder;  // remainder < b: compared with one half without overflow
  extra = remainder == 0      ? 0
          : remainder < rest  ? 1
          : remainder == rest ? kLeadingBit
                              : kLeadingBit | 1;
  return quotient;
}
inline std::uint64_t DivideSignificands(std::uint64_t a, std::uint64_t b, std::uint64_t& extra,
                                        bool& belowOne) {
  return DivideSignificands(a, b, extra, belowOne,
                            [b](std::uint64_t high, std::uint64_t low, std::uint64_t& remainder) {
                              return DivideWide(high, low, b, remainder);
                            });
}

inline std::uint64_t MultiplySignificands(std::uint64_t a, std::uint64_t b, std::uint64_t& extra,
                                          bool& carried) {
  const Uint128 product = static_cast<Uint128>(a) * b;
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  carried = high >> 63;
  extra = carried ? low : low << 1;
  return carried ? high : (high << 1 | low >> 63);
}

inline StoredDouble Store(Extended x) {
  const int exponent = x.BiasedExponent() - kBias;
  if (exponent >= -1022 && exponent <= 1023) [[likely]] {
    const std::uint64_t sig = x.Significand();
    std::uint64_t kept = sig >> 11;
    const std::uint64_t rest = sig & 0x7FF;
    kept += rest > 0x400 || (rest == 0x400 && (kept & 1));
    // The leading bit of `kept` adds one to the exponent field, and a carry out
    // of the rounding one more.
    const std::uint64_t bits = (static_cast<std::uint64_t>(exponent + 1022) << 52) + kept;
    if (bits < 0x7FF0'0000'0000'0000) [[likely]]
      return {std::bit_cast<double>(bits | static_cast<std::uint64_t>(x.Negative()) << 63), 0};
  }
  return StoreGenerally(x);
}

inline StoredInteger RoundToInteger(Extended x) {
  const int exponent = x.BiasedExponent() - kBias;
  if (exponent >= 0 && exponent <= 62) [[likely]] {
    const int shift = 63 - exponent;
    const std::uint64_t sig = x.Significand();
    std::uint64_t kept = sig >> shift;
    const std::uint64_t rest = sig << (64 - shift);
    kept += rest > kLeadingBit || (rest == kLeadingBit && (kept & 1));
    if (x.Negative()) return {static_cast<std::int64_t>(0 - kept), 0};  // -2^63 included
    if (!(kept >> 63)) return {static_cast<std::int64_t>(kept), 0};
  }
  return RoundToIntegerGenerally(x);
}

// -1, 0 or 1 for ordered operands.
inline int CompareOrdered(Extended a, Extended b) {
  const auto magnitudeA = static_cast<Uint128>(a.BiasedExponent()) << 64 | a.Significand();
  const auto magnitudeB = static_cast<Uint128>(b.BiasedExponent()) << 64 | b.Significand();
  if (magnitudeA == 0 && magnitudeB == 0) return 0;  // +0 = -0
  if (a.Negative() != b.Negative()) return a.Negative() ? -1 : 1;
  const int order = magnitudeA < magnitudeB ? -1 : magnitudeA > magnitudeB ? 1 : 0;
  return a.Negative() ? -order : order;
}

}  // namespace detail

inline Extended operator*(Extended a, Extended b) {
  if (!detail::BothNormal(a, b)) [[unlikely]]
    return detail::MultiplyGenerally(a, b);
  std::uint64_t extra;
  bool carried;
  const std::uint64_t sig =
      detail::MultiplySignificands(a.Significand(), b.Significand(), extra, carried);
  return detail::Round(a.Negative() != b.Negative(),
                       a.BiasedExponent() + b.BiasedExponent() - detail::kBias + carried, sig,
                       extra);
}

inline Extended operator/(Extended a, Extended b) {
  if (!detail::BothNormal(a, b)) [[unlikely]]
    return detail::DivideGenerally(a, b);
  std::uint64_t extra;
  bool belowOne;
  const std::uint64_t sig =
      detail::DivideSignificands(a.Significand(), b.Significand(), extra, belowOne);
  return detail::Round(a.Negative() != b.Negative(),
                       a.BiasedExponent() - b.BiasedExponent() + detail::kBias - belowOne, sig,
                       extra);
}

// A divisor prepared for many divisions by it, such as a table's power of
// ten: whether it is normal is settled once, and the reciprocal of its
// significand lets a division take two multiplications instead of a
// 128-by-64-bit division, which is slow on many processors and a library call
// where no instruction does it.
class Divisor {
 public:
  constexpr Divisor() : Divisor(Extended(1)) {}
  constexpr explicit Divisor(Extended value)
      : value_(value),
        reciprocal_(detail::IsNormal(value) ? detail::ReciprocalOf(value.Significand()) : 0) {}
  constexpr Extended Value() const { return value_; }
  // 0 for a value that is not normal, which is divided generally.
  constexpr std::uint64_t Reciprocal() const { return reciprocal_; }

 private:
  Extended value_;
  std::uint64_t reciprocal_;
};

namespace detail {

// The two ways of dividing by a prepared divisor. x86-64 has the 128-by-64-bit
// division as one instruction, which measured faster than the two
// multiplications on a current one (AMD Zen 3); elsewhere the reciprocal is.
enum class DivisionBy { kInstruction, kReciprocal };
#if defined(__x86_64__)
inline constexpr DivisionBy kPreparedDivision = DivisionBy::kInstruction;
#else
inline constexpr DivisionBy kPreparedDivision = DivisionBy::kReciprocal;
#endif

template <DivisionBy kHow>
[[gnu::always_inline]] inline Extended DivideBy(Extended a, const Divisor& b) {
  const Extended divisor = b.Value();
  if (!IsNormal(a) || b.Reciprocal() == 0) [[unlikely]]
    return DivideGenerally(a, divisor);
  const std::uint64_t sigB = divisor.Significand();
  std::uint64_t extra;
  bool belowOne;
  std::uint64_t sig;
  if constexpr (kHow == DivisionBy::kReciprocal) {
    sig = DivideSignificands(a.Significand(), sigB, extra, belowOne,
                             [sigB, reciprocal = b.Reciprocal()](
                                 std::uint64_t high, std::uint64_t low, std::uint64_t& remainder) {
                               return DivideByReciprocal(high, low, sigB, reciprocal, remainder);
                             });
  } else {
    sig = DivideSignificands(a.Significand(), sigB, extra, belowOne);
  }
  return Round(a.Negative() != divisor.Negative(),
               a.BiasedExponent() - divisor.BiasedExponent() + kBias - belowOne, sig, extra);
}

}  // namespace detail

// Exactly a / b.Value().
[[gnu::always_inline]] inline Extended operator/(Extended a, const Divisor& b) {
  return detail::DivideBy<detail::kPreparedDivision>(a, b);
}

// Equality is quiet: only a signaling NaN raises invalid. The order relations
// signal on any NaN, as the standard asks of them.
inline bool operator==(Extended a, Extended b) {
  if (detail::IsNaN(a) || detail::IsNaN(b)) [[unlikely]] {
    detail::gStatus |= detail::UnorderedFlags(a, b, false);
    return false;
  }
  return detail::CompareOrdered(a, b) == 0;
}

inline bool operator<(Extended a, Extended b) {
  if (detail::IsNaN(a) || detail::IsNaN(b)) [[unlikely]] {
    detail::gStatus |= detail::UnorderedFlags(a, b, true);
    return false;
  }
  return detail::CompareOrdered(a, b) < 0;
}

inline bool operator<=(Extended a, Extended b) {
  if (detail::IsNaN(a) || detail::IsNaN(b)) [[unlikely]] {
    detail::gStatus |= detail::UnorderedFlags(a, b, true);
    return false;
  }
  return detail::CompareOrdered(a, b) <= 0;
}

inline Extended::operator double() const {
  const detail::StoredDouble stored = detail::Store(*this);
  if (stored.flags != 0) [[unlikely]]
    detail::gStatus |= stored.flags;
  return stored.value;
}

// significand × 2^exponent, exactly, for a significand with its top bit set
// and a normal result.
constexpr Extended ExtendedFromParts(std::uint64_t significand, int exponent) {
  return Extended::FromBits(static_cast<std::uint16_t>(exponent + 63 + detail::kBias), significand);
}

namespace fpu {

// No hardware to load: the environment is the program's own.
inline constexpr std::uint16_t kLoadedControlWord = kStartupControlWord;

inline void ClearFlags() { detail::gStatus = 0; }

// The reported faults raised since the last clear.
inline std::uint16_t FaultsAfter(const Extended&) { return detail::gStatus & kReportedFaults; }

inline std::uint16_t StatusFlags() { return detail::gStatus; }

inline std::uint16_t ControlWord() { return kStartupControlWord; }

inline void LoadStartupEnvironment() { detail::gStatus = 0; }

// Rounds to double once, to a double subnormal if need be; overflow reported.
inline Checked<double> StoreDouble(Extended x) {
  const detail::StoredDouble stored = detail::Store(x);
  detail::gStatus |= stored.flags;
  const auto faults = static_cast<std::uint16_t>(stored.flags & kReportedFaults);
  if (faults) [[unlikely]]
    LoadStartupEnvironment();
  return {stored.value, faults};
}

// To the nearest whole number, ties to even; invalid outside the signed
// 64-bit range, and the value is then INT64_MIN.
inline Checked<std::int64_t> RoundToInt64(Extended x) {
  const detail::StoredInteger whole = detail::RoundToInteger(x);
  detail::gStatus |= whole.flags;
  const auto faults = static_cast<std::uint16_t>(whole.flags & kReportedFaults);
  if (faults) [[unlikely]]
    LoadStartupEnvironment();
  return {whole.value, faults};
}

// Correctly rounded; invalid and the default NaN for a negative non-zero x.
Extended Sqrt(Extended x);

// The binary exponent e of a finite non-zero x, 2^e <= |x| < 2^(e+1).
inline int BinaryExponent(Extended x) {
  const int biased = x.BiasedExponent();
  if (biased != 0) return biased - detail::kBias;
  return 1 - detail::kBias - std::countl_zero(x.Significand());  // subnormal
}

}  // namespace fpu
}  // namespace solveur
