/*
 * Loads, reads and resets the x87 control and status words through short pieces of inline
 * assembly.
 */
#include "solver/arithmetic.h"

namespace solveur::fpu {

void LoadStartupEnvironment() {
  const std::uint16_t word = kLoadedControlWord;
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
  // Bits 0 to 6: the six exception flags and the stack fault.
  return status & 0x007F;
}

std::uint16_t ResetAfterFault(std::uint16_t status) {
  LoadStartupEnvironment();
  return status & kReportedFaults;
}

}  // namespace solveur::fpu
