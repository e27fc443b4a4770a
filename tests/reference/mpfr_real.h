// An MPFR number that frees itself: the one value type of the reference.
#pragma once

#include <cstdint>  // before mpfr.h, so that it declares the intmax_t functions

#include <mpfr.h>

namespace solveur::reference {

class Real {
 public:
  explicit Real(mpfr_prec_t precision) {
    mpfr_init2(value_, precision);
    mpfr_set_zero(value_, 1);
  }
  ~Real() { mpfr_clear(value_); }
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }
  operator mpfr_ptr() { return value_; }
  operator mpfr_srcptr() const { return value_; }

 private:
  mpfr_t value_;
};

}  // namespace solveur::reference
