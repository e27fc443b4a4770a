#include "study/numbers/square_free.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

// The primes in blocks of 32, and a tree of products above the blocks: n
// modulo a node's product, then modulo each child's, down to a block, where
// each prime meets a remainder of a few words instead of the whole of n. A
// long division costs about the divisor's length times the quotient's, so
// that halving the divisor at each step beats dividing n by every block.
constexpr std::size_t kBlock = 32;
constexpr std::size_t kLevels = 6;  // the top nodes are products of 32 blocks, about 20 000 bits

const std::array<std::vector<Integer>, kLevels>& ProductTree() {
  static const std::array<std::vector<Integer>, kLevels> tree = [] {
    const std::vector<std::uint32_t>& primes = Primes();
    std::array<std::vector<Integer>, kLevels> levels;
    for (std::size_t at = 0; at < primes.size(); at += kBlock) {
      Integer product = 1;
      for (std::size_t k = at; k < std::min(at + kBlock, primes.size()); ++k) product *= primes[k];
      levels[0].push_back(std::move(product));
    }
    for (std::size_t level = 1; level < kLevels; ++level) {
      const std::vector<Integer>& below = levels[level - 1];
      for (std::size_t k = 0; k < below.size(); k += 2)
        levels[level].push_back(k + 1 < below.size() ? below[k] * below[k + 1] : below[k]);
    }
    return levels;
  }();
  return tree;
}

// The primes under node `index` of `level` that divide n, from
// residue = n mod the node's product.
void DividingPrimes(const Integer& residue, std::size_t level, std::size_t index,
                    std::vector<std::uint32_t>& found) {
  const std::vector<std::uint32_t>& primes = Primes();
  const std::size_t first = (index << level) * kBlock;
  const std::size_t end = std::min(((index + 1) << level) * kBlock, primes.size());
  if (residue == 0) {
    found.insert(found.end(), primes.begin() + static_cast<std::ptrdiff_t>(first),
                 primes.begin() + static_cast<std::ptrdiff_t>(end));
    return;
  }
  if (level == 0) {
    std::vector<std::uint32_t> pieces;
    export_bits(residue, std::back_inserter(pieces), 32, false);
    for (std::size_t k = first; k < end; ++k)
      if (Remainder(pieces, primes[k]) == 0) found.push_back(primes[k]);
    return;
  }
  const std::vector<Integer>& children = ProductTree()[level - 1];
  for (std::size_t child = 2 * index; child < std::min(2 * index + 2, children.size()); ++child)
    DividingPrimes(residue % children[child], level - 1, child, found);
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

  const std::vector<Integer>& top = ProductTree()[kLevels - 1];
  std::vector<std::uint32_t> dividing;
  for (std::size_t k = 0; k < top.size(); ++k) DividingPrimes(n % top[k], kLevels - 1, k, dividing);
  Integer rest = n, s = 1;
  for (std::uint32_t p : dividing) {
    const Integer square = Integer(p) * p;
    while (true) {
      Integer q, r;
      divide_qr(rest, square, q, r);
      if (r != 0) break;
      rest = std::move(q);
      s *= p;
    }
  }
  const Integer root = boost::multiprecision::sqrt(rest);
  if (root * root == rest) return {s * root, Integer(1)};
  return {s, rest};
}

}  // namespace solveur::study
