// Production against reference on seeded random inputs of many shapes.
// SOLVEUR_DIFFERENTIAL_CASES sets the number of cases of each test (a longer
// run), SOLVEUR_DIFFERENTIAL_SEED the seed.
#include <string>

#include <gtest/gtest.h>

#include "solver/decimal_mark.h"
#include "tests/reference/comparisons.h"
#include "tests/reference/differential_settings.h"
#include "tests/reference/mismatch_log.h"
#include "tests/reference/random_inputs.h"

namespace solveur::reference {
namespace {

class Differential : public testing::Test {
 protected:
  // Each test draws from a stream of its own, so that one can be rerun alone.
  RandomInputs Inputs(std::uint64_t stream) const {
    return RandomInputs(seed_ * 0x9E3779B97F4A7C15u + stream);
  }
  std::string Rerun() const {
    return "seed " + std::to_string(seed_) + " (SOLVEUR_DIFFERENTIAL_SEED)";
  }

  void TearDown() override { ReadDecimalMark("."); }

  const std::size_t cases_ = DifferentialCases();
  const std::uint64_t seed_ = DifferentialSeed();
};

TEST_F(Differential, ParseCoefficient) {
  RandomInputs inputs = Inputs(1);
  MismatchLog mismatches("ParseCoefficient");
  for (std::size_t i = 0; i < cases_; ++i) {
    const std::string mark = inputs.Mark();
    const std::string difference = CompareParse(inputs.CoefficientText(mark), mark);
    if (!difference.empty()) mismatches.Add(difference);
  }
  mismatches.ExpectNone(cases_, Rerun());
}

TEST_F(Differential, ShowOfRoundedValue) {
  RandomInputs inputs = Inputs(2);
  MismatchLog mismatches("FormatResult(RoundToThousandths(x))");
  for (std::size_t i = 0; i < cases_; ++i) {
    const std::string mark = inputs.Mark();
    const std::string difference = CompareShow(inputs.ShowArgument(), mark);
    if (!difference.empty()) mismatches.Add(difference);
  }
  mismatches.ExpectNone(cases_, Rerun());
}

TEST_F(Differential, SolveEquation) {
  RandomInputs inputs = Inputs(3);
  MismatchLog mismatches("SolveEquation");
  for (std::size_t i = 0; i < cases_; ++i) {
    const std::string mark = inputs.Mark();
    const std::string difference = CompareSolve(inputs.EquationTexts(mark), mark);
    if (!difference.empty()) mismatches.Add(difference);
  }
  mismatches.ExpectNone(cases_, Rerun());
}

// Not a visible operation, but the one that every parse and every shown
// number goes through: a disagreement here points at the tables.
TEST_F(Differential, ScaleByPowerOfTen) {
  RandomInputs inputs = Inputs(4);
  MismatchLog mismatches("ScaleByPowerOfTen");
  for (std::size_t i = 0; i < cases_; ++i) {
    const long double v = inputs.ScaleValue();
    const std::string difference = CompareScale(v, inputs.ScaleExponent());
    if (!difference.empty()) mismatches.Add(difference);
  }
  mismatches.ExpectNone(cases_, Rerun());
}

}  // namespace
}  // namespace solveur::reference
