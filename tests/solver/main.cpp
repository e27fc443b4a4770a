#include <gtest/gtest.h>

#include "x87.h"

int main(int argc, char** argv) {
  solveur::x87::LoadStartupEnvironment();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
