// The only file that knows the arithmetic is done by an x87 unit. The rest of
// the solver computes with `Extended` and its operators and calls the few
// checked operations below, so that an exact software extended type could take
// this file's place on a processor without x87.
//
// The hardware keeps every fault masked: an unmasked x87 fault arrives as a
// signal at some later instruction, which cannot become a C++ exception
// safely. Faults that the program's environment treats as unmasked (invalid
// operation, divide by zero, overflow) are found instead by reading the status
// word in the same instruction sequence as the result it belongs to.
#pragma once

#include <cstdint>
#include <limits>

#if !defined(__x86_64__) && !defined(__i386__)
#error "this arithmetic layer needs an x87 floating-point unit"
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

namespace x87 {

// Status-word bits of the three faults the environment reports.
inline constexpr std::uint16_t kInvalidOperation = 0x0001;
inline constexpr std::uint16_t kDenormalOperand = 0x0002;
inline constexpr std::uint16_t kZeroDivide = 0x0004;
inline constexpr std::uint16_t kOverflow = 0x0008;
inline constexpr std::uint16_t kUnderflow = 0x0010;
inline constexpr std::uint16_t kInexact = 0x0020;
inline constexpr std::uint16_t kStackFault = 0x0040;
inline constexpr std::uint16_t kReportedFaults = kInvalidOperation | kZeroDivide | kOverflow;
inline constexpr std::uint16_t kAllFlags = 0x007F;

// The program's environment: invalid, zero-divide and overflow reported,
// the rest silent, 64-bit significand, round to nearest even.
inline constexpr std::uint16_t kStartupControlWord = 0x1332;
// What the hardware is given: the same with the reported faults masked too,
// since they are detected from the status word instead (bit 6 is reserved and
// always reads as set).
inline constexpr std::uint16_t kHardwareControlWord = kStartupControlWord | kReportedFaults | 0x0040;

// Flags cleared, register stack emptied, start-up control word loaded.
// Out of line: it must only run where the ABI leaves the register stack empty.
[[gnu::noinline]] void LoadStartupEnvironment();

[[gnu::noinline]] std::uint16_t ControlWord();
[[gnu::noinline]] std::uint16_t StatusFlags();

inline void ClearFlags() { asm volatile("fnclex" ::: "memory"); }

// The fault flags raised since the last clear; reading them waits for `value`,
// so no operation that leads to it can be moved past the test.
inline std::uint16_t FaultsAfter(const Extended& value) {
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status) : "t"(value));
  return status & kReportedFaults;
}

// Reinitialises the unit as after start-up, then throws the error of the
// fault named by `status` (the error kinds are in errors.h).
[[noreturn, gnu::cold, gnu::noinline]] void RaiseFault(std::uint16_t status);

// Rounds to double, reporting overflow at this very store.
inline double StoreDouble(Extended x) {
  double stored;
  std::uint16_t status;
  asm volatile("fstl %0\n\tfnstsw %1" : "=m"(stored), "=a"(status) : "t"(x));
  if (status & kReportedFaults) [[unlikely]]
    RaiseFault(status);
  return stored;
}

// Rounds to the nearest whole number (ties to even); invalid operation when it
// lies outside the signed 64-bit range.
inline std::int64_t RoundToInt64(Extended x) {
  std::int64_t whole;
  std::uint16_t status;
  asm volatile("fld %%st(0)\n\tfistpll %0\n\tfnstsw %1" : "=m"(whole), "=a"(status) : "t"(x));
  if (status & kReportedFaults) [[unlikely]]
    RaiseFault(status);
  return whole;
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

}  // namespace x87
}  // namespace solveur
