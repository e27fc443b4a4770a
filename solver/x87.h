// The x87 unit: the only file that knows the solver computes on it. Included
// through arithmetic.h, which declares what every arithmetic layer provides.
//
// The hardware keeps every fault masked: an unmasked x87 fault arrives as a
// signal at some later instruction, which cannot become a failure value
// safely. Faults that the program's environment treats as unmasked (invalid
// operation, divide by zero, overflow) are found instead by reading the status
// word in the same instruction sequence as the result it belongs to.
#pragma once

#if !defined(SOLVEUR_ARITHMETIC_LAYER_INCLUDED)
#error "include arithmetic.h, not the layer itself"
#endif

#include <cstdint>
#include <limits>

#if !defined(__x86_64__) && !defined(__i386__)
#error "the x87 arithmetic needs an x86 processor: configure with -DSOLVEUR_ARITHMETIC=software"
#endif
#if defined(__FAST_MATH__)
#error "fast-math would reorder and fold the arithmetic whose every rounding matters"
#endif

namespace solveur {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "long double must be the 80-bit x87 extended format");

// significand × 2^exponent, exactly: for constant tables. The result must be a
// normal extended value.
constexpr Extended ExtendedFromParts(std::uint64_t significand, int exponent) {
  Extended value = static_cast<Extended>(significand);
  for (; exponent >= 1024; exponent -= 1024) value *= 0x1p1024L;
  for (; exponent <= -1024; exponent += 1024) value *= 0x1p-1024L;
  for (; exponent > 0; --exponent) value *= 2;
  for (; exponent < 0; ++exponent) value /= 2;
  return value;
}

// A divisor prepared for many divisions by it: the unit divides alike
// whatever the divisor, so it is the value itself.
class Divisor {
 public:
  constexpr Divisor() = default;
  constexpr explicit Divisor(Extended value) : value_(value) {}
  constexpr Extended Value() const { return value_; }

  friend Extended operator/(Extended a, const Divisor& b) { return a / b.value_; }

 private:
  Extended value_ = 1;
};

namespace fpu {

// What the hardware is given: the program's environment with the reported
// faults masked too, since they are read from the status word instead (bit 6
// is reserved and always reads as set).
inline constexpr std::uint16_t kLoadedControlWord = kStartupControlWord | kReportedFaults | 0x0040;

// Flags cleared, register stack emptied, the environment loaded.
// Out of line: it must only run where the ABI leaves the register stack empty.
[[gnu::noinline]] void LoadStartupEnvironment();

[[gnu::noinline]] std::uint16_t ControlWord();
// Every exception flag of the status word.
[[gnu::noinline]] std::uint16_t StatusFlags();

inline void ClearFlags() { asm volatile("fnclex" ::: "memory"); }

// The reported fault flags raised since the last clear; reading them waits for
// `value`, so no operation that leads to it can be moved past the test.
inline std::uint16_t FaultsAfter(const Extended& value) {
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status) : "t"(value));
  return status & kReportedFaults;
}

// Loads the environment again after a fault, which clears the status word's
// flags (fninit), and returns the reported faults of `status`, read before.
[[gnu::cold, gnu::noinline]] std::uint16_t ResetAfterFault(std::uint16_t status);

// Rounds to double; overflow is reported at this very store.
inline Checked<double> StoreDouble(Extended x) {
  double stored;
  std::uint16_t status;
  asm volatile("fstl %0\n\tfnstsw %1" : "=m"(stored), "=a"(status) : "t"(x));
  if (status & kReportedFaults) [[unlikely]]
    return {stored, ResetAfterFault(status)};
  return {stored, 0};
}

// Rounds to the nearest whole number (ties to even); invalid operation when it
// lies outside the signed 64-bit range.
inline Checked<std::int64_t> RoundToInt64(Extended x) {
  std::int64_t whole;
  std::uint16_t status;
  asm volatile("fld %%st(0)\n\tfistpll %0\n\tfnstsw %1" : "=m"(whole), "=a"(status) : "t"(x));
  if (status & kReportedFaults) [[unlikely]]
    return {whole, ResetAfterFault(status)};
  return {whole, 0};
}

// Square root rounded to extended.
inline Extended Sqrt(Extended x) {
  Extended root;
  asm("fsqrt" : "=t"(root) : "0"(x));
  return root;
}

// The binary exponent e of a finite non-zero x, 2^e <= |x| < 2^(e+1).
inline int BinaryExponent(Extended x) {
  struct Bits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
  };
  Bits bits;
  static_assert(sizeof(Bits) <= sizeof(Extended));
  __builtin_memcpy(&bits, &x, 10);
  const int biased = bits.signAndExponent & 0x7FFF;
  if (biased != 0) return biased - 16383;
  return -16382 - __builtin_clzll(bits.significand);  // subnormal extended
}

}  // namespace fpu
}  // namespace solveur
