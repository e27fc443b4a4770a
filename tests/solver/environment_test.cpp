#include <gtest/gtest.h>

#include <functional>

#include "decimal_mark_scope.h"
#include "errors.h"
#include "number_text.h"
#include "x87.h"

namespace x87 = solveur::x87;

namespace {

TEST(FloatingPointEnvironment, IsTheStartupOneAfterEveryError) {
  DecimalMarkScope scope(",");
  const std::uint16_t startup = x87::ControlWord();
  EXPECT_EQ(startup, x87::kHardwareControlWord);
  const std::function<void()> failing[] = {
      [] { solveur::ParseCoefficient("abc"); },
      [] { solveur::ParseCoefficient("1" + std::string(5000, '0')); },  // beyond extended
      [] { solveur::ParseCoefficient("1" + std::string(5000, '0') + "x"); },  // then not a number
      [] { solveur::ParseCoefficient("1e400"); },
      [] { solveur::RoundToThousandths(1e16); },
      [] { solveur::Show(-1e300); },
  };
  for (const auto& fail : failing) {
    EXPECT_THROW(fail(), solveur::Exception);
    EXPECT_EQ(x87::ControlWord(), startup);
    EXPECT_EQ(x87::StatusFlags(), 0);
  }
}

TEST(FloatingPointEnvironment, StartupWordIsExtendedPrecisionRoundToNearest) {
  EXPECT_EQ(x87::kStartupControlWord & 0x0F00, 0x0300);  // 64-bit significand, nearest
  EXPECT_EQ(x87::kStartupControlWord & 0x3F, 0x32);       // invalid, zero-divide, overflow reported
}

TEST(MapFault, EachFaultHasItsKindAndMessage) {
  using solveur::Fault;
  const struct {
    Fault fault;
    const char* kind;
    const char* message;
  } cases[] = {
      {Fault::InvalidOperation, "EInvalidOp", "Opération en virgule flottante incorrecte"},
      {Fault::Inexact, "EInvalidOp", "Opération en virgule flottante incorrecte"},
      {Fault::StackFault, "EInvalidOp", "Opération en virgule flottante incorrecte"},
      {Fault::ZeroDivide, "EZeroDivide", "Division par zéro en virgule flottante"},
      {Fault::Overflow, "EOverflow", "Débordement en virgule flottante"},
      {Fault::Underflow, "EUnderflow", "Débordement inférieur flottant"},
      {Fault::DenormalOperand, "EUnderflow", "Débordement inférieur flottant"},
  };
  for (const auto& [fault, kind, message] : cases) {
    try {
      std::rethrow_exception(solveur::MapFault(fault));
    } catch (const solveur::EMathError& e) {
      EXPECT_STREQ(e.KindName(), kind);
      EXPECT_EQ(e.Message(), message);
    }
  }
}

}  // namespace
