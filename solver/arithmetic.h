// The extended arithmetic the solver computes with, chosen at configure time:
// the x87 unit itself (x87.h) or an exact software model of it
// (software_extended.h). The rest of the solver includes only this header and
// cannot tell which one it got.
//
// Each layer provides `Extended` (the 80-bit format, with its operators,
// comparisons and an unchecked `static_cast<double>`), `ExtendedFromParts`,
// `Divisor` (a value prepared for dividing by it: `a / divisor` is exactly
// `a / divisor.Value()`) and, in `fpu`: ClearFlags, FaultsAfter, StatusFlags,
// ControlWord, kLoadedControlWord, LoadStartupEnvironment, StoreDouble,
// RoundToInt64, Sqrt and BinaryExponent.
#pragma once

#include <cstdint>

#include "solver/failure.h"

namespace solveur::fpu {

// The flags of the three faults that the program's environment reports.
inline constexpr std::uint16_t kInvalidOperation = 0x0001;
inline constexpr std::uint16_t kZeroDivide = 0x0004;
inline constexpr std::uint16_t kOverflow = 0x0008;
inline constexpr std::uint16_t kReportedFaults = kInvalidOperation | kZeroDivide | kOverflow;

// The program's environment: invalid, zero-divide and overflow reported, the
// other faults silent, 64-bit significand, round to nearest even.
inline constexpr std::uint16_t kStartupControlWord = 0x1332;

// A result with the reported faults its operation raised (0 when none). After
// a fault the environment has already been loaded again as at start-up.
template <class T>
struct Checked {
  T value;
  std::uint16_t faults;
};

}  // namespace solveur::fpu

#define SOLVEUR_ARITHMETIC_LAYER_INCLUDED 1
#if defined(SOLVEUR_SOFTWARE_ARITHMETIC)
#include "solver/software_extended.h"
#else
#include "solver/x87.h"
#endif

namespace solveur::fpu {

// The reported faults raised since the last clear, which are then cleared: how
// a computation made with every fault silent takes back what it raised.
inline std::uint16_t TakeFaults(const Extended& value) {
  const std::uint16_t faults = FaultsAfter(value);
  ClearFlags();
  return faults;
}

// The error kind of a fault: invalid operation first, then division by zero,
// then overflow.
inline ErrorKind KindOfFault(std::uint16_t faults) {
  return (faults & kInvalidOperation) ? ErrorKind::kInvalidOp
         : (faults & kZeroDivide)     ? ErrorKind::kZeroDivide
                                      : ErrorKind::kOverflow;
}

}  // namespace solveur::fpu
