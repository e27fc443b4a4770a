// Random operands aimed at where an extended arithmetic goes wrong: ties,
// carries out of the significand, subnormal operands and results, the ends of
// the range, overflow, invalid operations and NaNs. Every value is one of the
// unit's canonical encodings.
#pragma once

#include <cstdint>
#include <utility>

#include "tests/arithmetic/x87_unit.h"

namespace hard_operands {

using x87_unit::Bits;
using Pair = std::pair<Bits, Bits>;

inline constexpr int kBias = 16383;
inline constexpr int kMaxFinite = 0x7FFE;  // largest biased exponent of a finite value

class Generator {
 public:
  explicit Generator(std::uint64_t seed);

  Pair ForAdd();  // also for subtraction
  Pair ForMultiply();
  Pair ForDivide();
  Pair ForCompare();
  Bits ForSqrt();
  Bits ForStoreDouble();
  Bits ForRoundToInt64();
  std::int64_t ForFromInt64();
  std::uint64_t ForFromDouble();  // the double's bits
  Bits ForNegate() { return Any(); }

 private:
  std::uint64_t Next();
  bool OneIn(std::uint64_t n) { return Next() % n == 0; }
  int Between(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
  }

  // A significand with its top bit set; `tieBit` > 0 asks for bits that put a
  // rounding at that many bits from the bottom near or at one half.
  std::uint64_t Significand(int tieBit = 0);
  // A finite non-zero value of that biased exponent; 0 or below gives a
  // subnormal, above kMaxFinite the largest exponent.
  Bits Finite(int biased, int tieBit = 0);
  // Zero, infinities, NaNs of every kind, the extremes of the range.
  Bits Special();
  // Any class, mostly finite.
  Bits Any();
  // A biased exponent a result should land near.
  int ResultExponent();
  // A significand with exactly `bits` significant bits (1 to 64).
  std::uint64_t WithBits(int bits);

  std::uint64_t state_[4];
};

}  // namespace hard_operands
