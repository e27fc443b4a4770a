// How long the differential tests run, from the environment.
#pragma once

#include <cstddef>
#include <cstdint>

namespace solveur::reference {

// Random cases per differential test: SOLVEUR_DIFFERENTIAL_CASES, else 300000.
// Throws std::invalid_argument when the variable is not a whole number.
std::size_t DifferentialCases();

// SOLVEUR_DIFFERENTIAL_SEED, else a fixed seed, so that every run of the
// regular suite sees the same cases and a failure can be run again.
std::uint64_t DifferentialSeed();

}  // namespace solveur::reference
