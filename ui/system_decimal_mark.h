// The decimal mark of the user's locale, handed to the solver.
#pragma once

namespace solveur {

// Read at start-up, before the window exists, and again whenever Qt reports a
// locale change. Texts already in the fields stay as they are.
void ReadSystemDecimalMark();

}  // namespace solveur
