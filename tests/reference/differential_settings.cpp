/*
 * Reads the size and the seed of the random runs from the environment, falling back to fixed
 * defaults.
 */
#include "tests/reference/differential_settings.h"

#include "tests/support/environment_count.h"

namespace solveur::reference {

std::size_t DifferentialCases() {
  return test_support::CountFromEnvironment("SOLVEUR_DIFFERENTIAL_CASES", 300000);
}

std::uint64_t DifferentialSeed() {
  return test_support::CountFromEnvironment("SOLVEUR_DIFFERENTIAL_SEED", 20240229);
}

}  // namespace solveur::reference
