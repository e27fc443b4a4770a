// The software extended arithmetic against the x87 unit, operation by
// operation: the same result bits and the same reported faults, or a failure
// naming the operation and its operands in hexadecimal.
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/arithmetic.h"
#include "solver/powers_of_ten.h"
#include "tests/arithmetic/hard_operands.h"
#include "tests/arithmetic/x87_unit.h"
#include "tests/support/environment_count.h"

namespace {

using solveur::Extended;
using x87_unit::Bits;
namespace fpu = solveur::fpu;

// Checks the software extended arithmetic by giving the same operands to it and to the processor's
// x87 instructions, then comparing result bits and reported faults. The tests share one fixture,
// which loads both environments before a test, seeds the operand generator, counts mismatches and
// limits how many are printed. In a typical pass the flags are cleared, the software operation
// runs, its flags are read, the unit runs, and Check gets both outcomes. That order matters: flags
// read later, or not cleared first, could belong to another operation.
std::uint64_t Cases() {
  return test_support::CountFromEnvironment("SOLVEUR_ARITHMETIC_CASES", 10'000'000);
}
std::uint64_t Seed() {
  return test_support::CountFromEnvironment("SOLVEUR_ARITHMETIC_SEED", 20240301);
}

// Bits holds the significand first, while FromBits takes the sign and exponent first, so the two
// fields swap places here and again in BitsOf.
Extended Software(Bits x) { return Extended::FromBits(x.signAndExponent, x.significand); }
Bits BitsOf(Extended x) { return {x.Significand(), x.SignAndExponent()}; }

// Prints the 80 bits as one number, four digits of sign and exponent followed by sixteen of
// significand: 1.0 gives 0x3fff8000000000000000. That is 22 characters and the terminator, within
// the 32 reserved.
std::string Hex(Bits x) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%04" PRIx16 "%016" PRIx64, x.signAndExponent, x.significand);
  return text;
}
std::string Hex(std::uint64_t x) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016" PRIx64, x);
  return text;
}
// Shows the two's complement pattern, so -1 prints as 0xffffffffffffffff.
std::string Hex(std::int64_t x) { return Hex(static_cast<std::uint64_t>(x)); }

// The x87 status word also carries condition codes and the stack top, which the software need not
// reproduce. Masking both sides leaves only the faults that have to agree.
std::uint16_t Reported(std::uint16_t status) { return status & fpu::kReportedFaults; }

// What one side gave: the result as text and the reported faults.
struct Outcome {
  // Kept as text so that one type serves extended values, doubles, integers and the true or false
  // of a relation.
  std::string result;
  std::uint16_t faults;
  bool operator==(const Outcome&) const = default;
};

std::string Describe(const Outcome& outcome) {
  char faults[16];
  std::snprintf(faults, sizeof faults, "0x%" PRIx16, outcome.faults);
  return outcome.result + " faults " + faults;
}

class SoftwareAgainstX87 : public testing::Test {
 protected:
  // Runs before each test, so no test inherits the environment another one left. The startup
  // environment is loaded second and therefore has the last word on any setting the two have in
  // common.
  void SetUp() override {
    x87_unit::LoadMaskedEnvironment();
    fpu::LoadStartupEnvironment();
  }
  // The total is added only when some mismatches went unprinted: with 11 of them, ten failures are
  // shown in full and this line gives the 11.
  void TearDown() override {
    if (mismatches_ > kShown) ADD_FAILURE() << mismatches_ << " mismatches in all";
  }

  // Mixing in the test's name gives the tests different sequences from one seed, while the same
  // seed and name repeat a sequence. Two generators made within one test therefore produce
  // identical operands.
  hard_operands::Generator NewGenerator() {
    return hard_operands::Generator(
        Seed() ^
        std::hash<std::string>()(testing::UnitTest::GetInstance()->current_test_info()->name()));
  }
  // Tested once per pass, so a test that checks several things in a pass can go a little beyond
  // kGiveUp: Compare may enter at 999 mismatches and leave at 1005.
  bool GoOn(std::uint64_t i) const { return i < cases_ && mismatches_ < kGiveUp; }

  // Compares cheaply; the texts are made only for a mismatch.
  template <class MakeText>
  void Check(bool same, MakeText makeText) {
    if (same) [[likely]]
      return;
    // The increment comes first, so mismatches beyond the tenth are still counted for GoOn and
    // TearDown although their texts are never built.
    if (++mismatches_ <= kShown) {
      const auto [operation, software, unit] = makeText();
      // The seed is printed because a rerun needs it to generate the same operands.
      ADD_FAILURE() << operation << ": software " << Describe(software) << ", x87 "
                    << Describe(unit) << " (SOLVEUR_ARITHMETIC_SEED=" << Seed() << ")";
    }
  }

  // a op b, and the faults the software raised for it.
  template <class Operation, class Unit>
  void CheckBinary(const char* name, hard_operands::Pair (hard_operands::Generator::*generate)(),
                   Operation operation, Unit unitOperation) {
    auto generator = NewGenerator();
    for (std::uint64_t i = 0; GoOn(i); ++i) {
      const auto operands = (generator.*generate)();
      const Bits a = operands.first, b = operands.second;  // named for the lambdas below
      // Cleared after the operands are generated, so faults raised in making them are not charged
      // to the operation. The conversions from and to Bits do fall between this call and the
      // reading of the flags.
      fpu::ClearFlags();
      const Bits mine = BitsOf(operation(Software(a), Software(b)));
      // Must be read before the unit runs: its instruction sequence starts with fnclex, which
      // wipes any flags held in the x87 status word.
      const std::uint16_t myFaults = Reported(fpu::StatusFlags());
      const auto unit = unitOperation(a, b);
      // Values are compared as bit patterns, so the sign of a zero and the payload of a NaN have
      // to match too.
      Check(mine == unit.value && myFaults == Reported(unit.status), [&] {
        return std::tuple{std::string(name) + "(" + Hex(a) + ", " + Hex(b) + ")",
                          Outcome{Hex(mine), myFaults},
                          Outcome{Hex(unit.value), Reported(unit.status)}};
      });
    }
  }

  // op a, and the faults the software raised for it.
  template <class Operation, class Unit>
  void CheckUnary(const char* name, Bits (hard_operands::Generator::*generate)(),
                  Operation operation, Unit unitOperation) {
    auto generator = NewGenerator();
    for (std::uint64_t i = 0; GoOn(i); ++i) {
      const Bits a = (generator.*generate)();
      // The same order as in CheckBinary: clear, compute, read the flags, and only then run the
      // unit.
      fpu::ClearFlags();
      const Bits mine = BitsOf(operation(Software(a)));
      const std::uint16_t myFaults = Reported(fpu::StatusFlags());
      const auto unit = unitOperation(a);
      Check(mine == unit.value && myFaults == Reported(unit.status), [&] {
        return std::tuple{std::string(name) + "(" + Hex(a) + ")", Outcome{Hex(mine), myFaults},
                          Outcome{Hex(unit.value), Reported(unit.status)}};
      });
    }
  }

  // Read once for each fixture object, so the loop condition does not look up the environment on
  // every pass.
  std::uint64_t cases_ = Cases();
  std::uint64_t mismatches_ = 0;
  static constexpr std::uint64_t kShown = 10;
  static constexpr std::uint64_t kGiveUp = 1000;
};

TEST_F(SoftwareAgainstX87, Add) {
  CheckBinary(
      "add", &hard_operands::Generator::ForAdd, [](Extended a, Extended b) { return a + b; },
      x87_unit::Add);
}

TEST_F(SoftwareAgainstX87, Subtract) {
  CheckBinary(
      "sub", &hard_operands::Generator::ForAdd, [](Extended a, Extended b) { return a - b; },
      x87_unit::Subtract);
}

TEST_F(SoftwareAgainstX87, Multiply) {
  CheckBinary(
      "mul", &hard_operands::Generator::ForMultiply, [](Extended a, Extended b) { return a * b; },
      x87_unit::Multiply);
}

TEST_F(SoftwareAgainstX87, Divide) {
  CheckBinary(
      "div", &hard_operands::Generator::ForDivide, [](Extended a, Extended b) { return a / b; },
      x87_unit::Divide);
}

// Division by a prepared divisor, both ways the layer can do it: the
// processor's instruction and the reciprocal, whichever this one uses.
using solveur::detail::DivisionBy;
// Fixing the way at compile time makes each one a plain function, whose address the table test
// below can store.
template <DivisionBy kHow>
Extended DivideBy(Extended a, const solveur::Divisor& b) {
  return solveur::detail::DivideBy<kHow>(a, b);
}

TEST_F(SoftwareAgainstX87, DivideByDivisor) {
  CheckBinary(
      "div by divisor (instruction)", &hard_operands::Generator::ForDivide,
      [](Extended a, Extended b) {
        // The divisor is prepared inside the lambda, between clearing and reading the flags. Any
        // fault raised in preparing it therefore counts, and the total must equal that of a single
        // fdiv.
        return DivideBy<DivisionBy::kInstruction>(a, solveur::Divisor(b));
      },
      x87_unit::Divide);
  // The second run starts a new generator with the same seed, so both ways meet the same operands.
  // The mismatch count carries over, and if the first run reached kGiveUp this one does nothing.
  CheckBinary(
      "div by divisor (reciprocal)", &hard_operands::Generator::ForDivide,
      [](Extended a, Extended b) {
        return DivideBy<DivisionBy::kReciprocal>(a, solveur::Divisor(b));
      },
      x87_unit::Divide);
}

// The tables' divisors, whose reciprocals the compiler worked out.
TEST_F(SoftwareAgainstX87, DivideByATablePowerOfTen) {
  namespace powers = solveur::powers_of_ten;
  std::vector<solveur::Divisor> divisors(powers::kUnitDivisors.begin(),
                                         powers::kUnitDivisors.end());
  // This table and the next go in from index 1 on, leaving out their first entries; the units
  // table above goes in whole.
  divisors.insert(divisors.end(), powers::kThirtyTwoDivisors.begin() + 1,
                  powers::kThirtyTwoDivisors.end());
  divisors.insert(divisors.end(), powers::kFiveHundredTwelveDivisors.begin() + 1,
                  powers::kFiveHundredTwelveDivisors.end());
  auto generator = NewGenerator();
  for (std::uint64_t i = 0; GoOn(i); ++i) {
    // Taking the divisors in rotation covers the whole list once the case count reaches its size.
    const solveur::Divisor& divisor = divisors[i % divisors.size()];
    // Only the dividend is used from the generated pair. The unit divides by the bits of the
    // divisor's own value, so both sides work with the same number.
    const Bits a = generator.ForDivide().first, b = BitsOf(divisor.Value());
    const auto unit = x87_unit::Divide(a, b);
    // Both ways are held against the one unit result computed above. The divisors were prepared
    // before the loop, so here only the division itself can raise the faults compared.
    const struct {
      const char* name;
      Extended (*divide)(Extended, const solveur::Divisor&);
    } ways[] = {{"instruction", &DivideBy<DivisionBy::kInstruction>},
                {"reciprocal", &DivideBy<DivisionBy::kReciprocal>}};
    for (const auto& way : ways) {
      fpu::ClearFlags();
      const Bits mine = BitsOf(way.divide(Software(a), divisor));
      const std::uint16_t myFaults = Reported(fpu::StatusFlags());
      Check(mine == unit.value && myFaults == Reported(unit.status), [&] {
        return std::tuple{
            std::string("div by table power (") + way.name + ")(" + Hex(a) + ", " + Hex(b) + ")",
            Outcome{Hex(mine), myFaults}, Outcome{Hex(unit.value), Reported(unit.status)}};
      });
    }
  }
}

TEST_F(SoftwareAgainstX87, Sqrt) {
  CheckUnary(
      "sqrt", &hard_operands::Generator::ForSqrt, [](Extended a) { return fpu::Sqrt(a); },
      x87_unit::Sqrt);
}

// The unit's fchs just flips the sign bit, even of a NaN. A negation written as 0 - a would fail
// for a = +0, giving +0 where the unit gives -0.
TEST_F(SoftwareAgainstX87, Negate) {
  CheckUnary(
      "neg", &hard_operands::Generator::ForNegate, [](Extended a) { return -a; }, x87_unit::Negate);
}

// The checked store and the unchecked conversion both, against one fstp.
TEST_F(SoftwareAgainstX87, StoreDouble) {
  auto generator = NewGenerator();
  for (std::uint64_t i = 0; GoOn(i); ++i) {
    const Bits a = generator.ForStoreDouble();
    fpu::ClearFlags();
    const fpu::Checked<double> stored = fpu::StoreDouble(Software(a));
    // When the checked store reports a fault it must leave the status flags at zero. This has to
    // be tested before the unchecked conversion, which may set them again.
    const bool environmentReloaded = stored.faults == 0 || fpu::StatusFlags() == 0;
    const auto unchecked = static_cast<double>(Software(a));
    // No second clearing is needed: either the store reported no fault, or the flags were just
    // required to be zero. What is read here should thus come from the conversion alone.
    const std::uint16_t uncheckedFaults = Reported(fpu::StatusFlags());
    // Compared as integers, because == on doubles would reject equal NaNs and accept -0 for +0.
    const auto mine = std::bit_cast<std::uint64_t>(stored.value);
    const auto unit = x87_unit::StoreDouble(a);
    const std::uint16_t unitFaults = Reported(unit.status);
    Check(mine == unit.value && stored.faults == unitFaults && environmentReloaded &&
              std::bit_cast<std::uint64_t>(unchecked) == unit.value &&
              uncheckedFaults == unitFaults,
          [&] {
            // The unchecked faults appear in decimal, while Describe prints the checked ones in
            // hexadecimal: 16 here is 0x10 there.
            return std::tuple{
                "store double(" + Hex(a) + ")",
                Outcome{Hex(mine) + " (unchecked " + Hex(std::bit_cast<std::uint64_t>(unchecked)) +
                            ", faults " + std::to_string(uncheckedFaults) +
                            (environmentReloaded ? ")" : ", flags left set)"),
                        stored.faults},
                Outcome{Hex(unit.value), unitFaults}};
          });
  }
}

TEST_F(SoftwareAgainstX87, RoundToInt64) {
  auto generator = NewGenerator();
  for (std::uint64_t i = 0; GoOn(i); ++i) {
    const Bits a = generator.ForRoundToInt64();
    fpu::ClearFlags();
    const fpu::Checked<std::int64_t> whole = fpu::RoundToInt64(Software(a));
    const auto unit = x87_unit::RoundToInt64(a);
    // The faults come with the returned value, so the status flags are not read. The value is
    // compared even when a fault is reported: for an operand out of range the unit stores
    // 0x8000000000000000, and the software must return the same.
    Check(whole.value == unit.value && whole.faults == Reported(unit.status), [&] {
      return std::tuple{"round to int64(" + Hex(a) + ")", Outcome{Hex(whole.value), whole.faults},
                        Outcome{Hex(unit.value), Reported(unit.status)}};
    });
  }
}

// A 64-bit significand holds every int64 exactly, so the unit neither rounds nor faults here, and
// the software must not report a fault either.
TEST_F(SoftwareAgainstX87, FromInt64) {
  auto generator = NewGenerator();
  for (std::uint64_t i = 0; GoOn(i); ++i) {
    const std::int64_t v = generator.ForFromInt64();
    fpu::ClearFlags();
    const Bits mine = BitsOf(Extended(v));
    const std::uint16_t myFaults = Reported(fpu::StatusFlags());
    const auto unit = x87_unit::FromInt64(v);
    Check(mine == unit.value && myFaults == Reported(unit.status), [&] {
      return std::tuple{"int64 to extended(" + Hex(v) + ")", Outcome{Hex(mine), myFaults},
                        Outcome{Hex(unit.value), Reported(unit.status)}};
    });
  }
}

TEST_F(SoftwareAgainstX87, FromDouble) {
  auto generator = NewGenerator();
  for (std::uint64_t i = 0; GoOn(i); ++i) {
    const std::uint64_t v = generator.ForFromDouble();
    fpu::ClearFlags();
    // The operand stays an integer up to this cast, so both sides start from the same pattern. A
    // signaling NaN is the delicate case: fldl quiets it as it loads.
    const Bits mine = BitsOf(Extended(std::bit_cast<double>(v)));
    const std::uint16_t myFaults = Reported(fpu::StatusFlags());
    const auto unit = x87_unit::FromDouble(v);
    Check(mine == unit.value && myFaults == Reported(unit.status), [&] {
      return std::tuple{"double to extended(" + Hex(v) + ")", Outcome{Hex(mine), myFaults},
                        Outcome{Hex(unit.value), Reported(unit.status)}};
    });
  }
}

// Each relation on its own, with the faults it raised: == and != quiet (as
// fucomi), the order relations signaling (as fcomi).
TEST_F(SoftwareAgainstX87, Compare) {
  auto generator = NewGenerator();
  for (std::uint64_t i = 0; GoOn(i); ++i) {
    const auto operands = generator.ForCompare();
    const Bits a = operands.first, b = operands.second;
    const Extended x = Software(a), y = Software(b);
    // The two forms order operands alike but differ in faults: a quiet NaN raises invalid in fcomi
    // and not in fucomi. Hence each relation below takes its status from the matching form.
    const auto quiet = x87_unit::Compare(a, b, false);
    const auto signaling = x87_unit::Compare(a, b, true);
    const auto [less, equal, unordered] = signaling.value;
    // The unit reports less and equal as false for unordered operands, so without the last term a
    // NaN would count as greater.
    const bool greater = !less && !equal && !unordered;
    // With a NaN on either side only != is expected to be true; the other five must be false.
    const struct {
      const char* name;
      bool (*relation)(Extended, Extended);
      bool unit;
      std::uint16_t unitStatus;
    } relations[] = {
        {"==", [](Extended p, Extended q) { return p == q; }, quiet.value.equal && !unordered,
         quiet.status},
        {"!=", [](Extended p, Extended q) { return p != q; }, !quiet.value.equal || unordered,
         quiet.status},
        {"<", [](Extended p, Extended q) { return p < q; }, less && !unordered, signaling.status},
        {"<=", [](Extended p, Extended q) { return p <= q; }, (less || equal) && !unordered,
         signaling.status},
        {">", [](Extended p, Extended q) { return p > q; }, greater, signaling.status},
        {">=", [](Extended p, Extended q) { return p >= q; }, (greater || equal) && !unordered,
         signaling.status},
    };
    for (const auto& relation : relations) {
      // Cleared for each relation, or a fault raised by < would also be charged to the ones after
      // it.
      fpu::ClearFlags();
      const bool mine = relation.relation(x, y);
      const std::uint16_t myFaults = Reported(fpu::StatusFlags());
      Check(mine == relation.unit && myFaults == Reported(relation.unitStatus), [&] {
        return std::tuple{Hex(a) + " " + relation.name + " " + Hex(b),
                          Outcome{mine ? "true" : "false", myFaults},
                          Outcome{relation.unit ? "true" : "false", Reported(relation.unitStatus)}};
      });
    }
  }
}

}  // namespace
