#include <gtest/gtest.h>

#include "solver/arithmetic.h"
#include "solver/decimal_mark.h"

// The production code runs in the program's own environment: the x87 unit as
// at start-up, and a decimal mark that each test sets as it needs.
int main(int argc, char** argv) {
  solveur::fpu::LoadStartupEnvironment();
  solveur::ReadDecimalMark(".");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
