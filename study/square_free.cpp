#include "study/square_free.h"

#include <algorithm>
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

// The primes in blocks, with each block's product: n modulo a block's
// product is one long division, after which each prime of the block meets a
// remainder of a few words instead of the whole of n.
constexpr std::size_t kBlock = 32;

const std::vector<Integer>& BlockProducts() {
  static const std::vector<Integer> products = [] {
    const std::vector<std::uint32_t>& primes = Primes();
    std::vector<Integer> out;
    for (std::size_t at = 0; at < primes.size(); at += kBlock) {
      Integer product = 1;
      for (std::size_t k = at; k < std::min(at + kBlock, primes.size()); ++k) product *= primes[k];
      out.push_back(std::move(product));
    }
    return out;
  }();
  return products;
}

}  // namespace

SquareSplit SplitSquare(const Integer& n) {
  if (n < kExactBelow) return SplitSmall(static_cast<std::uint64_t>(n));
  // The decimal coefficients' denominators are 2^i·5^j: those two primes by
  // their bits and by a short loop, before the long search.
  const std::size_t twos = lsb(n);
  Integer odd = n >> twos, fives = 1, five = 0;
  while (true) {
    Integer q, r;
    divide_qr(odd, Integer(5), q, r);
    if (r != 0) break;
    odd = std::move(q);
    fives *= 5;
    five ^= 1;
  }
  if (twos > 0 || fives > 1) {
    // n = 2^twos · 5^k · odd: the squares of 2 and 5 out, then odd alone.
    SquareSplit split = SplitSquare(odd);
    split.square *= Integer(1) << (twos / 2);
    split.square *= boost::multiprecision::sqrt(five == 1 ? fives / 5 : fives);
    if (twos % 2 == 1) split.free *= 2;
    if (five == 1) split.free *= 5;
    return split;
  }

  const std::vector<std::uint32_t>& primes = Primes();
  const std::vector<Integer>& products = BlockProducts();
  Integer rest = n, s = 1;
  std::vector<std::uint32_t> pieces;
  for (std::size_t block = 0; block < products.size(); ++block) {
    pieces.clear();
    export_bits(Integer(rest % products[block]), std::back_inserter(pieces), 32, false);
    const std::size_t end = std::min((block + 1) * kBlock, primes.size());
    for (std::size_t k = block * kBlock; k < end; ++k) {
      if (Remainder(pieces, primes[k]) != 0) continue;
      const Integer square = Integer(primes[k]) * primes[k];
      while (true) {
        Integer q, r;
        divide_qr(rest, square, q, r);
        if (r != 0) break;
        rest = std::move(q);
        s *= primes[k];
      }
    }
  }
  const Integer root = boost::multiprecision::sqrt(rest);
  if (root * root == rest) return {s * root, Integer(1)};
  return {s, rest};
}

}  // namespace solveur::study
