#include "tests/reference/float_formats.h"

#include <cassert>

namespace solveur::reference {

bool FitInto(mpfr_ptr x, int inexact, const Format& format) {
  assert(mpfr_get_prec(x) == format.precision);
  if (!mpfr_regular_p(x)) return mpfr_inf_p(x) != 0;
  const mpfr_exp_t exponent = mpfr_get_exp(x);
  if (exponent > format.maxExponent) {
    mpfr_set_inf(x, mpfr_sgn(x));
    return true;
  }
  // The normal range needs nothing more; the rounding to the precision is final.
  if (exponent >= format.minExponent + format.precision - 1) return false;

  // Subnormal range: MPFR rounds again to the bits the format keeps there, using
  // the first rounding's ternary value so that no tie is decided twice.
  const mpfr_exp_t wideMin = mpfr_get_emin();
  const mpfr_exp_t wideMax = mpfr_get_emax();
  mpfr_set_emin(format.minExponent);
  mpfr_set_emax(format.maxExponent);
  inexact = mpfr_check_range(x, inexact, MPFR_RNDN);
  mpfr_subnormalize(x, inexact, MPFR_RNDN);
  mpfr_set_emin(wideMin);
  mpfr_set_emax(wideMax);
  return false;
}

StoredDouble StoreDouble(mpfr_srcptr x) {
  Real stored(kDouble.precision);
  const bool overflow = FitInto(stored, mpfr_set(stored, x, MPFR_RNDN), kDouble);
  // Exact: the value is a double by now.
  return {overflow, mpfr_get_d(stored, MPFR_RNDN)};
}

void SetExtended(mpfr_ptr x, long double v) {
  assert(mpfr_get_prec(x) == kExtended.precision);
  mpfr_set_ld(x, v, MPFR_RNDN);
}

long double GetExtended(mpfr_srcptr x) {
  assert(mpfr_get_prec(x) == kExtended.precision);
  return mpfr_get_ld(x, MPFR_RNDN);
}

}  // namespace solveur::reference
