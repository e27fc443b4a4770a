/*
 * Produces operands for extended-precision arithmetic that fall where rounding is delicate: ties
 * and their neighbours, carries, cancellation, subnormals, overflow and special values. Next
 * supplies the random words, Significand and Finite shape them into numbers, and each For… method
 * picks exponents and bit patterns for one operation. Most of them first choose where the result
 * should land and work back to the operands. The generator's state advances with each word, so an
 * added draw changes all that follows for the same seed.
 */
#include "tests/arithmetic/hard_operands.h"

#include <algorithm>
#include <bit>

namespace hard_operands {
namespace {

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// `biased` must lie in 0 to 0x7FFF, or it would spill into the sign bit. The significand is stored
// as given, its explicit leading bit included, so callers set that bit for normal numbers and
// leave it clear for subnormals.
Bits Make(bool negative, int biased, std::uint64_t significand) {
  return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased)};
}

Bits Negated(Bits x) {
  return {x.significand, static_cast<std::uint16_t>(x.signAndExponent ^ 0x8000)};
}

}  // namespace

Generator::Generator(std::uint64_t seed) {
  // Distinct counters give distinct words here, so at most one of the four is zero, even for seed
  // 0. The generator below needs this: from an all-zero state it would return only zeros.
  for (auto& word : state_) {  // splitmix64
    seed += 0x9E3779B97F4A7C15;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    word = z ^ (z >> 31);
  }
}

std::uint64_t Generator::Next() {  // xoshiro256**
  const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = std::rotl(state_[3], 45);
  return result;
}

std::uint64_t Generator::WithBits(int bits) {
  // `bits` must be 1 to 64, since 0 would shift by the full width. For 3, the top bits are 101 or
  // 111 and the rest are zero.
  const std::uint64_t sig = (Next() | kLeadingBit) >> (64 - bits) << (64 - bits);
  return sig | (std::uint64_t{1} << (64 - bits));  // the last one set: exactly `bits`
}

std::uint64_t Generator::Significand(int tieBit) {
  std::uint64_t sig = Next();
  if (tieBit > 0 && tieBit < 64 && OneIn(3)) {
    // One half at that bit, or a unit of the last place either side of it.
    const std::uint64_t half = std::uint64_t{1} << (tieBit - 1);
    // `tieBit` counts the low bits that the operation will round away. For 11 they become 0x3FF,
    // 0x400 or 0x401: just under half, half, just over. With a tieBit of 1 the added unit can
    // carry through all the bits and wrap to 0, hence the leading bit set again on return.
    sig = (sig >> tieBit << tieBit) | half;
    sig += static_cast<std::uint64_t>(Between(-1, 1));
    return sig | kLeadingBit;
  }
  switch (Next() % 10) {
    case 0:
      sig &= ~std::uint64_t{0} << (Next() % 64);  // few bits: exact results and ties
      break;
    case 1:
      sig |= ~(~std::uint64_t{0} << (Next() % 64));  // trailing ones: carries
      break;
    case 2:
      sig = ~std::uint64_t{0};
      break;
    case 3:
      sig = std::uint64_t{1} << (Next() % 64);
      break;
    case 4:
      sig &= ~std::uint64_t{0} << 11;  // a double's worth of bits
      break;
    case 5: {
      const int bit = Between(1, 63);
      sig = (sig >> bit << bit) | (std::uint64_t{1} << (bit - 1));
      break;
    }
    default:
      break;
  }
  return sig | kLeadingBit;
}

Bits Generator::Finite(int biased, int tieBit) {
  const bool negative = OneIn(2);
  if (biased > kMaxFinite) biased = kMaxFinite;
  if (biased >= 1) return Make(negative, biased, Significand(tieBit));
  // Subnormal: the significand shifted down, never to nothing.
  const int shift = std::min(63, 1 - biased + static_cast<int>(Next() % 4));
  const std::uint64_t sig = std::max<std::uint64_t>(Significand(tieBit) >> shift, 1);
  return Make(negative, 0, sig);
}

Bits Generator::Special() {
  const bool negative = OneIn(2);
  switch (Next() % 12) {
    case 0:
      return Make(negative, 0, 0);
    case 1:
      return Make(negative, 0x7FFF, kLeadingBit);  // infinity
    case 2:
      // The shift by 2 keeps the random payload below the quiet bit. In the signaling case a zero
      // payload would make an infinity, hence the minimum of 1.
      return Make(negative, 0x7FFF, kLeadingBit | kQuietBit | (OneIn(4) ? 0 : Next() >> 2));
    case 3:  // signaling: quiet bit clear, payload not zero
      return Make(negative, 0x7FFF, kLeadingBit | std::max<std::uint64_t>(Next() >> 2, 1));
    case 4:
      return Make(true, 0x7FFF, kLeadingBit | kQuietBit);  // the default NaN
    case 5:
      return Make(negative, kMaxFinite, ~std::uint64_t{0});  // largest
    case 6:
      return Make(negative, 1, kLeadingBit);  // smallest normal
    case 7:
      return Make(negative, 0, 1);  // smallest subnormal
    case 8:
      return Make(negative, 0, kLeadingBit - 1);  // largest subnormal
    case 9:
      return Make(negative, kBias, kLeadingBit);  // one
    case 10:
      return Make(negative, kMaxFinite, kLeadingBit);
    default:
      return Make(negative, 1, ~std::uint64_t{0});
  }
}

Bits Generator::Any() {
  switch (Next() % 8) {
    case 0:
      return Special();
    case 1:
      return Finite(0);
    case 2:
      return Finite(Between(0, kMaxFinite));
    default:
      return Finite(kBias + Between(-80, 80));
  }
}

// The exponent may fall outside the finite range on purpose; Finite turns a low one into a
// subnormal and caps a high one.
int Generator::ResultExponent() {
  switch (Next() % 8) {
    case 0:
      return Between(1, kMaxFinite);
    case 1:
    case 2:
      return Between(-70, 3);  // subnormal results, and below
    case 3:
      return Between(kMaxFinite - 2, kMaxFinite + 2);  // at the overflow
    default:
      return kBias + Between(-64, 64);
  }
}

Pair Generator::ForAdd() {
  if (OneIn(16)) return {OneIn(2) ? Special() : Any(), OneIn(2) ? Special() : Any()};
  const int biased = ResultExponent();
  const Bits a = Finite(biased);
  if (OneIn(6)) {
    // Cancellation: nearly the same magnitude, opposite signs.
    Bits b = Negated(a);
    const std::uint64_t delta = Next() >> Between(40, 63);
    const bool normal = (b.signAndExponent & 0x7FFF) != 0;
    // The subtraction is skipped if it would clear a normal number's leading bit or take a
    // subnormal below zero. The two magnitudes are then equal and cancel completely.
    if (normal ? b.significand - delta >= kLeadingBit : delta <= b.significand)
      b.significand -= delta;
    return OneIn(2) ? Pair{a, b} : Pair{b, a};
  }
  // The exponent above 70 leaves room to subtract up to 67 and still have a normal number.
  if (OneIn(12) && (a.signAndExponent & 0x7FFF) > 70) {
    // A power of two less a value whose lowest bits lie more than 64 places
    // below it: whether those bits are kept decides the rounding.
    const Bits power = Make(a.signAndExponent & 0x8000, a.signAndExponent & 0x7FFF, kLeadingBit);
    const Bits below =
        Make(!(a.signAndExponent & 0x8000), (a.signAndExponent & 0x7FFF) - Between(63, 67),
             kLeadingBit | (Next() >> Between(50, 63)));
    return OneIn(2) ? Pair{power, below} : Pair{below, power};
  }
  const int distance = OneIn(5) ? Between(0, 200) : Between(-3, 68);
  const int exponentB = (a.signAndExponent & 0x7FFF) - distance;
  // Aligning b with a normal a pushes b's low `distance` bits past a's last place, so the tie
  // pattern is put there. At a distance of 10 the low ten bits are 0x200, or one unit off.
  Bits b = Finite(exponentB, std::clamp(distance, 1, 63));
  return OneIn(2) ? Pair{a, b} : Pair{b, a};
}

Pair Generator::ForMultiply() {
  if (OneIn(16)) return {OneIn(2) ? Special() : Any(), OneIn(2) ? Special() : Any()};
  // a × b lands near `target`: biased(a) + biased(b) - bias.
  const int target = ResultExponent();
  // These bounds keep both exponents within 0 to kMaxFinite, since b's is target + kBias −
  // exponentA.
  const int low = std::max(0, target + kBias - kMaxFinite),
            high = std::min(kMaxFinite, target + kBias);
  const int exponentA = low <= high ? Between(low, high) : Between(0, kMaxFinite);
  Bits a = Finite(exponentA);
  Bits b = Finite(target + kBias - exponentA);
  if (OneIn(4) && (a.signAndExponent & 0x7FFF) != 0 && (b.signAndExponent & 0x7FFF) != 0) {
    // 65 or 66 significant bits in the product: a tie, or a unit either side.
    const int bitsA = Between(2, 63);
    a.significand = WithBits(bitsA);
    // Both factors end in a set bit, so their product does too. When it is 65 bits long, the one
    // bit beyond the significand is exactly a half; at 66 bits, the two beyond are 01 or 11, a
    // quarter to either side of it.
    b.significand = WithBits(std::min(64, 65 - bitsA + Between(0, 1)));
  }
  return {a, b};
}

Pair Generator::ForDivide() {
  if (OneIn(16)) return {OneIn(2) ? Special() : Any(), OneIn(2) ? Special() : Any()};
  // a / b lands near `target`: biased(a) - biased(b) + bias.
  const int target = ResultExponent();
  const int low = std::max(0, target - kBias),
            high = std::min(kMaxFinite, target - kBias + kMaxFinite);
  const int exponentA = low <= high ? Between(low, high) : Between(0, kMaxFinite);
  Bits a = Finite(exponentA);
  Bits b = Finite(exponentA - target + kBias);
  if (OneIn(4) && (a.signAndExponent & 0x7FFF) != 0 && (b.signAndExponent & 0x7FFF) != 0) {
    // An exact quotient of few bits: a tie when it lands among the subnormals.
    const int bitsB = Between(1, 40);
    // Built backwards from the quotient: 3 as divisor and 5 as quotient give the dividend 15. At
    // most 40 + 24 bits, the product cannot overflow, and both numbers are then shifted up to set
    // their leading bits.
    const std::uint64_t oddB = WithBits(bitsB) >> (64 - bitsB);
    const int bitsQ = Between(1, 24);
    const std::uint64_t product = oddB * (WithBits(bitsQ) >> (64 - bitsQ));
    a.significand = product << std::countl_zero(product);
    b.significand = oddB << std::countl_zero(oddB);
  }
  return {a, b};
}

Pair Generator::ForCompare() {
  const Bits a = Any();
  switch (Next() % 6) {
    case 0:
      return {a, a};
    case 1:
      return {a, Negated(a)};
    case 2: {
      Bits b = a;
      const std::uint64_t next = b.significand + 1;
      // The neighbour is used only if the step keeps the leading bit as it was and the operand is
      // neither an infinity nor a NaN; otherwise the pair stays equal.
      if ((b.signAndExponent & 0x7FFF) != 0x7FFF && next != 0 &&
          (next >> 63) == (b.significand >> 63))
        b.significand = next;
      return OneIn(2) ? Pair{a, b} : Pair{b, a};
    }
    case 3:
      // Zeros compare equal whatever their signs.
      return {Make(OneIn(2), 0, 0), Make(OneIn(2), 0, 0)};
    default:
      return {a, Any()};
  }
}

Bits Generator::ForSqrt() {
  if (OneIn(10)) return Special();
  Bits x = Finite(OneIn(4)   ? Between(0, kMaxFinite)
                  : OneIn(3) ? Between(-66, 2)
                             : kBias + Between(-70, 70));
  if (OneIn(5) && (x.signAndExponent & 0x7FFF) != 0) {
    // A perfect square.
    const std::uint64_t root = WithBits(Between(1, 32)) >> 32;
    const std::uint64_t square = root * root;
    x.significand = square << std::countl_zero(square);
  }
  if (!OneIn(8)) x.signAndExponent &= 0x7FFF;
  return x;
}

Bits Generator::ForStoreDouble() {
  switch (Next() % 10) {
    case 0:
      return Special();
    case 1:
      return Finite(Between(0, kMaxFinite));
    case 2:
    case 3: {
      // Double subnormals: the rounding bit moves with the exponent.
      const int exponent = Between(-1090, -1020);
      // A double keeps 53 of the 64 bits, so 11 are rounded away, and one more for each step below
      // exponent −1022: at −1030, 19 bits.
      return Finite(kBias + exponent, std::clamp(11 + (-1022 - exponent), 1, 63));
    }
    case 4:
      return Finite(kBias + Between(1020, 1025), 11);  // at the overflow
    default:
      return Finite(kBias + Between(-1022, 1023), 11);
  }
}

Bits Generator::ForRoundToInt64() {
  if (OneIn(12)) return Special();
  if (OneIn(12)) return Finite(Between(0, kMaxFinite));
  const int exponent = Between(-3, 65);
  // At exponent e the low 63 − e bits are the fraction. For e = 3 that is 60 bits, so the tie
  // pattern falls on one half.
  return Finite(kBias + exponent, std::clamp(63 - exponent, 1, 63));
}

std::int64_t Generator::ForFromInt64() {
  // Neither value can come from the lines below: the shifted significand is at least 1 and at most
  // INT64_MAX, which also makes its negation safe from overflow.
  if (OneIn(50)) return OneIn(2) ? 0 : INT64_MIN;
  const auto magnitude = static_cast<std::int64_t>(Significand() >> Between(1, 63));
  return OneIn(2) ? -magnitude : magnitude;
}

std::uint64_t Generator::ForFromDouble() {
  const std::uint64_t sign = Next() & kLeadingBit;
  // The shift leaves 53 bits and the mask drops the leading one, which a double does not store.
  std::uint64_t fraction = Significand() >> 11 & ((std::uint64_t{1} << 52) - 1);
  std::uint64_t exponent;
  switch (Next() % 6) {
    case 0:
      exponent = 0;  // subnormals and zeros
      if (OneIn(4)) fraction = 0;
      break;
    case 1:
      exponent = 0x7FF;  // infinities, quiet and signaling NaNs
      if (OneIn(4)) fraction = 0;
      break;
    default:
      // The remainder stops at 0x7FE, so infinities and NaNs come only from the case above.
      exponent = Next() % 0x7FF;
  }
  return sign | exponent << 52 | fraction;
}

}  // namespace hard_operands
