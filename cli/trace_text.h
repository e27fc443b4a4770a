// The working values of one solve as text: "a=0x1p+0 b=-0x1.8p+1 ...".
#pragma once

#include <string>

#include "solver/solve_equation.h"

namespace solveur::cli {

// Appends name=value for every stored value, in the order stored, separated
// by single blanks; each value as C's printf("%a") writes it.
void AppendTrace(const WorkingValues& values, std::string& out);

}  // namespace solveur::cli
