// The double nearest to an exact value, found from its exact digits rather
// than from any floating-point computation.
#pragma once

#include <optional>

#include "study/numbers/exact_number.h"

namespace solveur::study {

// x correctly rounded to a double: ties to even, subnormals with the fewer
// bits the format gives them, a negative value too small for any as -0.
// nullopt where x rounds beyond the largest double, which is where a store of
// x would overflow.
std::optional<double> NearestDouble(const Real& x);

}  // namespace solveur::study
