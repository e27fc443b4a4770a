// The worksheet's draws: whole numbers from a seed, the same on every
// platform.
#pragma once

#include <cstdint>
#include <random>

namespace solveur::study {

// Whole numbers from the generator's raw output, which the C++ standard fixes
// (its distributions it does not): the same on every platform.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}

  // Uniform in [0, n), n ≥ 1, without the bias of a plain modulo.
  std::uint64_t Below(std::uint64_t n) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t r = engine_();
    while (r >= limit) r = engine_();
    return r % n;
  }

  // Uniform in [low, high].
  long Between(long low, long high) {
    return low + static_cast<long>(Below(static_cast<std::uint64_t>(high - low) + 1));
  }

  long Nonzero(long low, long high) {
    long v = 0;
    while (v == 0) v = Between(low, high);
    return v;
  }

  // One of a few values.
  template <std::size_t N>
  long OneOf(const long (&values)[N]) {
    return values[Below(N)];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace solveur::study
