/*
 * Scales an extended value by a power of ten through a few rounded factors. One table object,
 * built at first use, holds the powers; scaling splits the exponent into at most three of them and
 * rounds after each step. The split and the order of the steps therefore both shape the last bit.
 */
#include "tests/reference/ten_powers.h"

#include <deque>
#include <stdexcept>
#include <string>

#include "tests/reference/float_formats.h"

namespace solveur::reference {
namespace {

// 10 × 512: the largest exponent the tables can add up to is 31 + 480 + 4608 = 5119.
constexpr long long kScaleLimit = 5120;

class PowerTables {
 public:
  PowerTables() {
    for (int k = 0; k < 32; ++k) Add(k);
    for (int j = 1; j <= 15; ++j) Add(32 * j);
    for (int j = 1; j <= 9; ++j) Add(512 * j);
  }

  // Indexes follow the order of insertion: 10^480 sits at 31 + 15 = 46 and 10^512 at 47.
  mpfr_srcptr Find(int k) const {
    if (k >= 0 && k < 32) return powers_[k];
    if (k % 32 == 0 && k / 32 <= 15) return powers_[31 + k / 32];
    if (k % 512 == 0 && k / 512 <= 9) return powers_[46 + k / 512];
    throw std::out_of_range("no table holds 10^" + std::to_string(k));
  }

 private:
  void Add(int k) {
    // A deque, because Real can be neither copied nor moved.
    Real& power = powers_.emplace_back(kExtended.precision);
    ToExtended(power, mpfr_ui_pow_ui(power, 10, static_cast<unsigned long>(k), MPFR_RNDN));
  }

  std::deque<Real> powers_;
};

}  // namespace

mpfr_srcptr PowerOfTen(int k) {
  static const PowerTables tables;
  return tables.Find(k);
}

bool ScaleByPowerOfTen(mpfr_ptr v, long long n) {
  if (n == 0) return false;
  const long long m = n < 0 ? -n : n;
  if (m >= kScaleLimit) {
    if (n > 0) throw std::out_of_range("scaling by 10^" + std::to_string(n));
    mpfr_set_zero(v, 1);
    return false;
  }
  auto apply = [&](long long k) {
    mpfr_srcptr power = PowerOfTen(static_cast<int>(k));
    return ToExtended(v,
                      n > 0 ? mpfr_mul(v, v, power, MPFR_RNDN) : mpfr_div(v, v, power, MPFR_RNDN));
  };
  // For n = 1000 the factors are 10^8, 10^480, then 10^512.
  bool overflow = apply(m % 32);
  if ((m / 32) % 16 != 0) overflow |= apply(32 * ((m / 32) % 16));
  if (m / 512 != 0) overflow |= apply(512 * (m / 512));
  return overflow;
}

}  // namespace solveur::reference
