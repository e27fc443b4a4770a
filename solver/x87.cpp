#include "x87.h"

#include <exception>

#include "errors.h"

namespace solveur::x87 {

void LoadStartupEnvironment() {
  const std::uint16_t word = kHardwareControlWord;
  asm volatile("fninit\n\tfldcw %0" ::"m"(word) : "memory");
}

std::uint16_t ControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

std::uint16_t StatusFlags() {
  std::uint16_t status;
  asm volatile("fnstsw %0" : "=a"(status));
  return status & kAllFlags;
}

void RaiseFault(std::uint16_t status) {
  LoadStartupEnvironment();
  const Fault fault = (status & kInvalidOperation) ? Fault::InvalidOperation
                      : (status & kZeroDivide)     ? Fault::ZeroDivide
                                                   : Fault::Overflow;
  std::rethrow_exception(MapFault(fault));
}

}  // namespace solveur::x87
