/*
 * Checks that failures leave the x87 unit as it was at startup, and that faults, error kinds,
 * exception classes and messages correspond. The failures are provoked through the parsing,
 * rounding and showing functions, which report them as values, while Raise is tested for the
 * exception form.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "solver/arithmetic.h"
#include "solver/errors.h"
#include "solver/number_text.h"

namespace fpu = solveur::fpu;

namespace {

TEST(FloatingPointEnvironment, IsTheStartupOneAfterEveryFailure) {
  const std::uint16_t startup = fpu::ControlWord();
  EXPECT_EQ(startup, fpu::kLoadedControlWord);
  // Each entry fails at a different point: 1e400 fits extended but not double, and 1e16 would need
  // 1e19 thousandths, more than a signed 64-bit integer holds.
  const std::function<solveur::ErrorKind()> failing[] = {
      [] { return solveur::ParseCoefficient("abc", ",").error; },
      [] {
        return solveur::ParseCoefficient("1" + std::string(5000, '0'), ",").error;
      },  // beyond extended
      [] {
        return solveur::ParseCoefficient("1" + std::string(5000, '0') + "x", ",").error;
      },  // then not a number
      [] { return solveur::ParseCoefficient("1e400", ",").error; },
      [] { return solveur::RoundToThousandths(1e16).error; },
      [] { return solveur::Show(-1e300, ",").error; },
  };
  // Nothing resets the unit between entries, so a flag or control word left behind by one failure
  // is caught right after it.
  for (const auto& fail : failing) {
    EXPECT_NE(fail(), solveur::ErrorKind::kNone);
    EXPECT_EQ(fpu::ControlWord(), startup);
    EXPECT_EQ(fpu::StatusFlags() & fpu::kReportedFaults, 0);
  }
}

TEST(FloatingPointEnvironment, StartupWordIsExtendedPrecisionRoundToNearest) {
  EXPECT_EQ(fpu::kStartupControlWord & 0x0F00, 0x0300);  // 64-bit significand, nearest
  // A set bit masks its exception. 0x32 sets bits 1, 4 and 5 (denormal, underflow, precision),
  // which leaves bits 0, 2 and 3 clear to be reported.
  EXPECT_EQ(fpu::kStartupControlWord & 0x3F, 0x32);      // invalid, zero-divide, overflow reported
}

TEST(Failure, EachKindIsRaisedAsItsErrorWithItsMessage) {
  using solveur::ErrorKind;
  const struct {
    ErrorKind kind;
    const char* name;
    const char* message;
  } cases[] = {
      {ErrorKind::kConvertError, "EConvertError",
       "' 1,5 x' n'est pas une valeur en virgule flottante correcte"},
      {ErrorKind::kInvalidOp, "EInvalidOp", "Opération en virgule flottante incorrecte"},
      {ErrorKind::kZeroDivide, "EZeroDivide", "Division par zéro en virgule flottante"},
      {ErrorKind::kOverflow, "EOverflow", "Débordement en virgule flottante"},
  };
  for (const auto& [kind, name, message] : cases) {
    EXPECT_EQ(solveur::KindName(kind), name);
    // Only the conversion message quotes the text, with its leading blank kept; the other kinds
    // are given it too and ignore it.
    EXPECT_EQ(solveur::ErrorMessage(kind, " 1,5 x"), message);
    try {
      solveur::Raise(kind, solveur::ErrorMessage(kind, " 1,5 x"));
    } catch (const solveur::Exception& e) {
      EXPECT_STREQ(e.KindName(), name);
      EXPECT_EQ(e.Message(), message);
      // The three arithmetic kinds can be caught as EMathError, a conversion error cannot.
      EXPECT_EQ(dynamic_cast<const solveur::EMathError*>(&e) != nullptr,
                kind != ErrorKind::kConvertError);
    }
  }
}

TEST(Failure, FaultsMapToKindsInTheUnitsOrder) {
  using solveur::ErrorKind;
  // When several flags are set at once a single kind is reported: invalid operation wins over
  // overflow, and so does division by zero.
  EXPECT_EQ(fpu::KindOfFault(fpu::kInvalidOperation | fpu::kOverflow), ErrorKind::kInvalidOp);
  EXPECT_EQ(fpu::KindOfFault(fpu::kZeroDivide | fpu::kOverflow), ErrorKind::kZeroDivide);
  EXPECT_EQ(fpu::KindOfFault(fpu::kOverflow), ErrorKind::kOverflow);
}

}  // namespace
