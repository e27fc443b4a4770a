#include "study/picture/tick_formatter.h"

#include <string>

#include "study/numbers/decimal.h"

namespace solveur::study {

outline::Formula TickFormula(const AxisTicks& ticks, const Integer& k, std::string_view mark) {
  const std::string text = ScaledDecimal(k * ticks.step.mantissa, ticks.step.exponent, mark);
  // A formula's decimal is unsigned; its minus is a sign before it.
  if (text.starts_with('-'))
    return outline::Negated(outline::Leaf(outline::Formula::Kind::kDecimal, text.substr(1)));
  return outline::Leaf(outline::Formula::Kind::kDecimal, text);
}

}  // namespace solveur::study
