/*
 * Loads the solver's floating-point environment before GoogleTest runs any test.
 */
#include <gtest/gtest.h>

#include "solver/arithmetic.h"

int main(int argc, char** argv) {
  solveur::fpu::LoadStartupEnvironment();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
