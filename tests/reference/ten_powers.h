// The program's scaling by a power of ten, from its three tables of powers.
#pragma once

#include "tests/reference/mpfr_real.h"

namespace solveur::reference {

// 10^k rounded to extended, for the entries the tables hold: k = 0 … 31,
// 32·j for j = 1 … 15 and 512·j for j = 1 … 9.
mpfr_srcptr PowerOfTen(int k);

// v := v × 10^n, with one rounding to extended per table factor (division for
// a negative n). `v` has precision 64. n <= -5120 gives +0; n >= 5120 is never
// asked for and throws std::out_of_range. True when a step went beyond the
// extended range (v is then infinite).
bool ScaleByPowerOfTen(mpfr_ptr v, long long n);

}  // namespace solveur::reference
