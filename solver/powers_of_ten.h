#pragma once

#include "x87.h"

namespace solveur {

// v × 10^n by the three tables of powers (10^k, 10^32j, 10^512j), one rounding
// to extended per factor. |n| below 5120; n <= -5120 gives 0.
Extended ScaleByPowerOfTen(Extended v, int n);

}  // namespace solveur
