#include "study/square_free.h"

#include <cstdint>
#include <iterator>
#include <vector>

namespace solveur::study {
namespace {

constexpr std::uint64_t kExactBelow = 1'000'000'000'000;  // 10^12
constexpr std::uint32_t kPrimesBelow = 1'000'000;

// The primes below kPrimesBelow, sieved on first use (a few milliseconds,
// only for a large n).
const std::vector<std::uint32_t>& Primes() {
  static const std::vector<std::uint32_t> primes = [] {
    std::vector<bool> composite(kPrimesBelow, false);
    std::vector<std::uint32_t> found;
    found.reserve(78'498);
    for (std::uint32_t p = 2; p < kPrimesBelow; ++p) {
      if (composite[p]) continue;
      found.push_back(p);
      for (std::uint64_t k = std::uint64_t{p} * p; k < kPrimesBelow; k += p) composite[k] = true;
    }
    return found;
  }();
  return primes;
}

// Below 10^12: trial division up to the cube root leaves a cofactor with at
// most two prime factors, a square exactly when it is one.
SquareSplit SplitSmall(std::uint64_t n) {
  std::uint64_t s = 1, r = 1;
  for (std::uint64_t p = 2; p * p * p <= n; p += (p == 2 ? 1 : 2)) {
    while (n % (p * p) == 0) {
      n /= p * p;
      s *= p;
    }
    if (n % p == 0) {
      n /= p;
      r *= p;
    }
  }
  auto root = static_cast<std::uint64_t>(boost::multiprecision::sqrt(Integer(n)));
  if (root * root == n) {
    s *= root;
  } else {
    r *= n;
  }
  return {Integer(s), Integer(r)};
}

// n mod m for m < 2^32, by 32-bit pieces of n's magnitude.
std::uint32_t Remainder(const std::vector<std::uint32_t>& pieces, std::uint32_t m) {
  std::uint64_t rem = 0;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) rem = ((rem << 32) | *it) % m;
  return static_cast<std::uint32_t>(rem);
}

}  // namespace

SquareSplit SplitSquare(const Integer& n) {
  if (n < kExactBelow) return SplitSmall(static_cast<std::uint64_t>(n));

  Integer rest = n, s = 1;
  std::vector<std::uint32_t> pieces;
  export_bits(rest, std::back_inserter(pieces), 32, false);
  for (std::uint32_t p : Primes()) {
    if (Remainder(pieces, p) != 0) continue;
    const std::uint64_t square = std::uint64_t{p} * p;
    bool divided = false;
    while (true) {
      Integer q, r;
      divide_qr(rest, Integer(square), q, r);
      if (r != 0) break;
      rest = std::move(q);
      s *= p;
      divided = true;
    }
    if (divided) {
      pieces.clear();
      export_bits(rest, std::back_inserter(pieces), 32, false);
    }
  }
  const Integer root = boost::multiprecision::sqrt(rest);
  if (root * root == rest) return {s * root, Integer(1)};
  return {s, rest};
}

}  // namespace solveur::study
