#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "solver/arithmetic.h"

namespace solveur::detail {
namespace {

constexpr std::uint64_t kInfinitySignificand = kLeadingBit;
// The unit's default NaN, its "indefinite".
constexpr Extended kIndefinite = Extended::FromBits(0xFFFF, 0xC000'0000'0000'0000);

std::uint16_t SignBits(bool negative) { return negative ? kSignBit : 0; }
Extended Infinity(bool negative) {
  return Extended::FromBits(SignBits(negative) | kExponentMask, kInfinitySignificand);
}
Extended Zero(bool negative) { return Extended::FromBits(SignBits(negative), 0); }

bool IsZero(Extended x) { return x.BiasedExponent() == 0 && x.Significand() == 0; }
bool IsInfinity(Extended x) {
  return x.BiasedExponent() == kExponentMask && x.Significand() == kInfinitySignificand;
}
bool IsSignaling(Extended x) { return IsNaN(x) && !(x.Significand() & kQuietBit); }

Extended Invalid() {
  gStatus |= fpu::kInvalidOperation;
  return kIndefinite;
}

// A finite non-zero value as significand × 2^(biased - bias - 63) with the
// significand's top bit set; a subnormal gets a biased exponent below 1.
struct Normalized {
  bool negative;
  int biased;
  std::uint64_t sig;
};
Normalized Normalize(Extended x) {
  if (x.BiasedExponent() != 0) return {x.Negative(), x.BiasedExponent(), x.Significand()};
  const int zeros = std::countl_zero(x.Significand());
  return {x.Negative(), 1 - zeros, x.Significand() << zeros};
}

// The unit's choice when an operand is a NaN: a quiet one over a signaling
// one, then the larger significand, then the positive sign; always quiet.
Extended PropagateNaN(Extended a, Extended b) {
  if (IsSignaling(a) || IsSignaling(b)) gStatus |= fpu::kInvalidOperation;
  Extended chosen = IsNaN(a) ? a : b;
  if (IsNaN(a) && IsNaN(b)) {
    const bool quietA = a.Significand() & kQuietBit;
    const bool quietB = b.Significand() & kQuietBit;
    if (quietA != quietB)
      chosen = quietA ? a : b;
    else if (a.Significand() != b.Significand())
      chosen = a.Significand() > b.Significand() ? a : b;
    else
      chosen = Extended::FromBits(a.SignAndExponent() & b.SignAndExponent(), a.Significand());
  }
  return Extended::FromBits(chosen.SignAndExponent(), chosen.Significand() | kQuietBit);
}

// sig / 2^shift (shift >= 1) to the nearest whole number, ties to even;
// `sticky` tells of non-zero bits below sig.
std::uint64_t RoundShiftedOut(std::uint64_t sig, bool sticky, int shift) {
  if (shift > 64) return 0;  // below one half
  const std::uint64_t kept = shift == 64 ? 0 : sig >> shift;
  const std::uint64_t rest = shift == 64 ? sig : sig << (64 - shift);
  return kept + (rest > kLeadingBit || (rest == kLeadingBit && (sticky || (kept & 1))));
}

// |a| + |b| or |a| - |b| for |a| >= |b|, both finite and non-zero: exact in
// 128 bits when the exponents are close, and otherwise with the bits shifted
// out of b kept as one sticky bit, which no rounding can tell from the rest.
Extended AddMagnitudes(Normalized a, Normalized b, bool subtract) {
  const int distance = a.biased - b.biased;
  const Uint128 wideA = static_cast<Uint128>(a.sig) << 64;
  Uint128 wideB = static_cast<Uint128>(b.sig) << 64;
  if (distance >= 128)
    wideB = 1;
  else if (distance > 0)
    wideB = wideB >> distance | static_cast<Uint128>((wideB << (128 - distance)) != 0);
  int biased = a.biased;
  Uint128 sum;
  if (!subtract) {
    sum = wideA + wideB;
    if (sum < wideA) {  // carried out: one bit more, the lost one kept sticky
      sum = sum >> 1 | (sum & 1) | static_cast<Uint128>(1) << 127;
      ++biased;
    }
  } else {
    sum = wideA - wideB;
    if (sum == 0) return Zero(false);  // x - x is +0 when rounding to nearest
    const auto high = static_cast<std::uint64_t>(sum >> 64);
    const int zeros =
        high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(sum));
    sum <<= zeros;
    biased -= zeros;
  }
  return Round(a.negative, biased, static_cast<std::uint64_t>(sum >> 64),
               static_cast<std::uint64_t>(sum));
}

// Integer square root of n: the largest r with r² <= n (n below 2^128).
std::uint64_t SquareRootFloor(Uint128 n) {
  // A double estimate is within 2^12 of the root; one Newton step, which never
  // lands below the root, leaves it within one or two.
  const double estimate = std::sqrt(static_cast<double>(n));
  Uint128 r = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
  if (r == 0) r = 1;
  r = (r + n / r) >> 1;
  if (r > ~std::uint64_t{0}) r = ~std::uint64_t{0};
  while (r * r > n) --r;
  return static_cast<std::uint64_t>(r);
}

}  // namespace

Extended RoundGenerally(bool negative, int biased, std::uint64_t sig, std::uint64_t extra) {
  if (biased >= 1) {
    const bool up = extra > kLeadingBit || (extra == kLeadingBit && (sig & 1));
    sig += up;
    if (sig == 0) {
      sig = kLeadingBit;
      ++biased;
    }
    if (biased >= kExponentMask) {
      gStatus |= fpu::kOverflow;
      return Infinity(negative);
    }
    return Extended::FromBits(static_cast<std::uint16_t>(SignBits(negative) | biased), sig);
  }
  // Below the normal range: the format's own subnormals, one rounding. A carry
  // into the leading bit gives the smallest normal, exponent field 1.
  const std::uint64_t kept = RoundShiftedOut(sig, extra != 0, 1 - biased);
  return Extended::FromBits(static_cast<std::uint16_t>(SignBits(negative) | (kept >> 63)), kept);
}

Extended Add(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (IsInfinity(a) || IsInfinity(b)) {
    if (IsInfinity(a) && IsInfinity(b) && a.Negative() != b.Negative()) return Invalid();
    return IsInfinity(a) ? a : b;
  }
  if (IsZero(a) || IsZero(b)) {
    if (IsZero(a) && IsZero(b)) return Zero(a.Negative() && b.Negative());
    return IsZero(a) ? b : a;
  }
  Normalized x = Normalize(a);
  Normalized y = Normalize(b);
  if (x.biased < y.biased || (x.biased == y.biased && x.sig < y.sig)) std::swap(x, y);
  return AddMagnitudes(x, y, x.negative != y.negative);
}

Extended Subtract(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);  // before b's sign changes
  return Add(a, -b);
}

Extended MultiplyGenerally(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  const bool negative = a.Negative() != b.Negative();
  if (IsInfinity(a) || IsInfinity(b))
    return IsZero(a) || IsZero(b) ? Invalid() : Infinity(negative);
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Normalized x = Normalize(a);
  const Normalized y = Normalize(b);
  std::uint64_t extra;
  bool carried;
  const std::uint64_t sig = MultiplySignificands(x.sig, y.sig, extra, carried);
  return Round(negative, x.biased + y.biased - kBias + carried, sig, extra);
}

Extended DivideGenerally(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  const bool negative = a.Negative() != b.Negative();
  if (IsInfinity(a)) return IsInfinity(b) ? Invalid() : Infinity(negative);
  if (IsInfinity(b)) return Zero(negative);
  if (IsZero(b)) {
    if (IsZero(a)) return Invalid();
    gStatus |= fpu::kZeroDivide;
    return Infinity(negative);
  }
  if (IsZero(a)) return Zero(negative);
  const Normalized x = Normalize(a);
  const Normalized y = Normalize(b);
  std::uint64_t extra;
  bool belowOne;
  const std::uint64_t sig = DivideSignificands(x.sig, y.sig, extra, belowOne);
  return Round(negative, x.biased - y.biased + kBias - belowOne, sig, extra);
}

StoredDouble StoreGenerally(Extended x) {
  const std::uint64_t sign = static_cast<std::uint64_t>(x.Negative()) << 63;
  if (x.BiasedExponent() == kExponentMask) {
    if (IsInfinity(x)) return {std::bit_cast<double>(sign | 0x7FF0'0000'0000'0000), 0};
    // The payload's leading 52 bits, made quiet.
    const std::uint64_t payload = (x.Significand() >> 11) & ((std::uint64_t{1} << 52) - 1);
    return {std::bit_cast<double>(sign | 0x7FF8'0000'0000'0000 | payload),
            static_cast<std::uint16_t>(IsSignaling(x) ? fpu::kInvalidOperation : 0)};
  }
  if (IsZero(x)) return {std::bit_cast<double>(sign), 0};
  const Normalized n = Normalize(x);
  const int exponent = n.biased - kBias;
  if (exponent >= -1022) {
    std::uint64_t kept = n.sig >> 11;
    const std::uint64_t rest = n.sig & 0x7FF;
    kept += rest > 0x400 || (rest == 0x400 && (kept & 1));
    const std::int64_t field = exponent + 1022 + static_cast<std::int64_t>(kept >> 53);
    if (field >= 0x7FE)
      return {std::bit_cast<double>(sign | 0x7FF0'0000'0000'0000), fpu::kOverflow};
    return {
        std::bit_cast<double>(sign | ((static_cast<std::uint64_t>(exponent + 1022) << 52) + kept)),
        0};
  }
  // A double subnormal is a whole number of 2^-1074; a carry into bit 52
  // makes the smallest normal.
  const std::uint64_t units = RoundShiftedOut(n.sig, false, -1011 - exponent);
  return {std::bit_cast<double>(sign | units), 0};
}

StoredInteger RoundToIntegerGenerally(Extended x) {
  constexpr StoredInteger kInvalid = {std::numeric_limits<std::int64_t>::min(),
                                      fpu::kInvalidOperation};
  if (x.BiasedExponent() == kExponentMask) return kInvalid;
  if (IsZero(x)) return {0, 0};
  const Normalized n = Normalize(x);
  const int exponent = n.biased - kBias;
  if (exponent >= 63) {
    if (n.negative && exponent == 63 && n.sig == kLeadingBit)
      return {std::numeric_limits<std::int64_t>::min(), 0};
    return kInvalid;
  }
  const std::uint64_t magnitude = RoundShiftedOut(n.sig, false, 63 - exponent);
  if (magnitude > (n.negative ? kLeadingBit : kLeadingBit - 1)) return kInvalid;
  return {static_cast<std::int64_t>(n.negative ? 0 - magnitude : magnitude), 0};
}

std::uint16_t UnorderedFlags(Extended a, Extended b, bool signaling) {
  return signaling || IsSignaling(a) || IsSignaling(b) ? fpu::kInvalidOperation : 0;
}

}  // namespace solveur::detail

namespace solveur::fpu {

Extended Sqrt(Extended x) {
  using namespace detail;
  if (IsNaN(x)) return PropagateNaN(x, x);
  if (IsZero(x)) return x;  // -0 too
  if (x.Negative()) return Invalid();
  if (IsInfinity(x)) return x;
  const Normalized n = Normalize(x);
  const int exponent = n.biased - kBias;
  // sqrt(sig × 2^(63 + odd)) has 64 bits; the exponent left is even.
  const Uint128 wide = static_cast<Uint128>(n.sig) << (63 + (exponent & 1));
  std::uint64_t root = SquareRootFloor(wide);
  // The root is never a tie: above one half exactly when the remainder is
  // above the root.
  const Uint128 remainder = wide - static_cast<Uint128>(root) * root;
  int biased = (exponent >> 1) + kBias;
  if (remainder > root && ++root == 0) {
    root = kLeadingBit;
    ++biased;
  }
  return Extended::FromBits(static_cast<std::uint16_t>(biased), root);
}

}  // namespace solveur::fpu
