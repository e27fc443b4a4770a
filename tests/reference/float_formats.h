// The two binary formats the program computes in. A result is rounded to the
// format's precision under MPFR's wide exponent range first, then brought into
// the format's own range: a subnormal or zero below it, infinity above it. This
// is IEEE-754 rounding to nearest even, subnormals included, without double
// rounding at the bottom of the range.
#pragma once

#include "tests/reference/mpfr_real.h"

namespace solveur::reference {

struct Format {
  mpfr_prec_t precision;
  // MPFR writes x = m × 2^E with 1/2 <= m < 1, one above the IEEE exponent.
  mpfr_exp_t minExponent;  // E of the smallest subnormal
  mpfr_exp_t maxExponent;  // E of the largest finite value
};

// x87 extended: normal from 2^-16382, subnormal down to 2^-16445, below 2^16384.
inline constexpr Format kExtended{64, -16444, 16384};
// binary64: normal from 2^-1022, subnormal down to 2^-1074, below 2^1024.
inline constexpr Format kDouble{53, -1073, 1024};

// `x`, of precision format.precision, has just been rounded with ternary value
// `inexact` (the sign of rounded − exact) under the wide exponent range. Brings
// it into the format's range; true when it overflowed (x is then infinite).
bool FitInto(mpfr_ptr x, int inexact, const Format& format);

// The same for the extended format: pass the ternary value of the operation
// that just wrote `x`, e.g. ToExtended(x, mpfr_mul(x, y, z, MPFR_RNDN)).
inline bool ToExtended(mpfr_ptr x, int inexact) { return FitInto(x, inexact, kExtended); }

// `x` rounded to double.
struct StoredDouble {
  bool overflow;  // beyond the largest finite double
  double value;   // ±infinity when it overflowed
};
StoredDouble StoreDouble(mpfr_srcptr x);

// Exact conversions between the MPFR model and the hardware types that carry
// values across the production interfaces. `x` must have precision 64.
void SetExtended(mpfr_ptr x, long double v);
long double GetExtended(mpfr_srcptr x);

}  // namespace solveur::reference
