// The x87 unit itself, one instruction at a time, with all faults masked and
// the status word read right after: what the software arithmetic must equal.
#pragma once

#include <cstdint>
#include <cstring>

namespace x87_unit {

// The unit's 80-bit memory format.
struct Bits {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  bool operator==(const Bits&) const = default;
};

inline long double FromBits(Bits bits) {
  long double x = 0;
  std::memcpy(&x, &bits.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &bits.signAndExponent, 2);
  return x;
}

inline Bits ToBits(long double x) {
  Bits bits;
  std::memcpy(&bits.significand, &x, 8);
  std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return bits;
}

// All faults masked (they are read from the status word), 64-bit significand,
// round to nearest even.
inline void LoadMaskedEnvironment() {
  const std::uint16_t word = 0x137F;
  asm volatile("fninit\n\tfldcw %0" ::"m"(word));
}

template <class T>
struct Result {
  T value;
  std::uint16_t status;
};

// Each form leaves st(0) = a op b, in AT&T operand order.
#define X87_UNIT_BINARY(Name, Instruction)                          \
  inline Result<Bits> Name(Bits a, Bits b) {                        \
    const long double x = FromBits(a), y = FromBits(b);             \
    long double r;                                                  \
    std::uint16_t status;                                           \
    asm volatile("fnclex\n\tfldt %[y]\n\tfldt %[x]\n\t" Instruction \
                 " %%st(1), %%st\n\t"                               \
                 "fstpt %[r]\n\tfstp %%st(0)\n\tfnstsw %[s]"        \
                 : [r] "=m"(r), [s] "=a"(status)                    \
                 : [x] "m"(x), [y] "m"(y));                         \
    return {ToBits(r), status};                                     \
  }
X87_UNIT_BINARY(Add, "fadd")
X87_UNIT_BINARY(Subtract, "fsub")
X87_UNIT_BINARY(Multiply, "fmul")
X87_UNIT_BINARY(Divide, "fdiv")
#undef X87_UNIT_BINARY

inline Result<Bits> Sqrt(Bits a) {
  const long double x = FromBits(a);
  long double r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldt %[x]\n\tfsqrt\n\tfstpt %[r]\n\tfnstsw %[s]"
               : [r] "=m"(r), [s] "=a"(status)
               : [x] "m"(x));
  return {ToBits(r), status};
}

inline Result<Bits> Negate(Bits a) {
  const long double x = FromBits(a);
  long double r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldt %[x]\n\tfchs\n\tfstpt %[r]\n\tfnstsw %[s]"
               : [r] "=m"(r), [s] "=a"(status)
               : [x] "m"(x));
  return {ToBits(r), status};
}

inline Result<std::uint64_t> StoreDouble(Bits a) {
  const long double x = FromBits(a);
  std::uint64_t r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldt %[x]\n\tfstpl %[r]\n\tfnstsw %[s]"
               : [r] "=m"(r), [s] "=a"(status)
               : [x] "m"(x));
  return {r, status};
}

inline Result<std::int64_t> RoundToInt64(Bits a) {
  const long double x = FromBits(a);
  std::int64_t r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldt %[x]\n\tfistpll %[r]\n\tfnstsw %[s]"
               : [r] "=m"(r), [s] "=a"(status)
               : [x] "m"(x));
  return {r, status};
}

inline Result<Bits> FromInt64(std::int64_t v) {
  long double r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfildll %[v]\n\tfstpt %[r]\n\tfnstsw %[s]"
               : [r] "=m"(r), [s] "=a"(status)
               : [v] "m"(v));
  return {ToBits(r), status};
}

inline Result<Bits> FromDouble(std::uint64_t bits) {
  long double r;
  std::uint16_t status;
  asm volatile("fnclex\n\tfldl %[v]\n\tfstpt %[r]\n\tfnstsw %[s]"
               : [r] "=m"(r), [s] "=a"(status)
               : [v] "m"(bits));
  return {ToBits(r), status};
}

// The outcome of a comparison of a with b: which of less, equal, unordered.
struct Order {
  bool less, equal, unordered;
  bool operator==(const Order&) const = default;
};

// Quiet (fucomi, for == and !=) or signaling (fcomi, for the order relations).
inline Result<Order> Compare(Bits a, Bits b, bool signaling) {
  const long double x = FromBits(a), y = FromBits(b);
  bool carry, zero, parity;
  std::uint16_t status;
  if (signaling)
    asm volatile(
        "fnclex\n\tfldt %[y]\n\tfldt %[x]\n\tfcomip %%st(1), %%st\n\tfstp %%st(0)\n\tfnstsw %[s]"
        : [s] "=a"(status), "=@ccc"(carry), "=@ccz"(zero), "=@ccp"(parity)
        : [x] "m"(x), [y] "m"(y));
  else
    asm volatile(
        "fnclex\n\tfldt %[y]\n\tfldt %[x]\n\tfucomip %%st(1), %%st\n\tfstp %%st(0)\n\tfnstsw %[s]"
        : [s] "=a"(status), "=@ccc"(carry), "=@ccz"(zero), "=@ccp"(parity)
        : [x] "m"(x), [y] "m"(y));
  if (parity) return {{false, false, true}, status};
  return {{carry, zero, false}, status};
}

}  // namespace x87_unit
