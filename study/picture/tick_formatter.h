// How an axis's tick is written: its value exactly, as the window lays out
// its numbers ("−2,5", "0,0002", "2,5E−7"), as a formula that each printer
// writes in its format. Where the ticks go is tick_locator.h's.
#pragma once

#include <string_view>

#include "study/lesson/formula.h"
#include "study/picture/tick_locator.h"

namespace solveur::study {

// The value of the tick k of `ticks`, in the run's decimal mark.
outline::Formula TickFormula(const AxisTicks& ticks, const Integer& k, std::string_view mark);

}  // namespace solveur::study
