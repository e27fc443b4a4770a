#include <gtest/gtest.h>

#include "solver/arithmetic.h"

// The study runs the window's solve, which needs the solver's environment.
int main(int argc, char** argv) {
  solveur::fpu::LoadStartupEnvironment();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
