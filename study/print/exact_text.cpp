#include "study/print/exact_text.h"

#include "study/lesson/outline.h"
#include "study/print/text_printer.h"

namespace solveur::study {

std::string RationalText(const Rational& q) { return FormulaText(outline::RationalFormula(q)); }

std::string RealText(const Real& x) { return FormulaText(outline::RealFormula(x)); }

std::string BoundText(const Bound& bound) { return FormulaText(outline::BoundFormula(bound)); }

std::string JsonRational(const Rational& q) {
  std::string text = boost::multiprecision::numerator(q).str();
  if (boost::multiprecision::denominator(q) != 1)
    text += "/" + boost::multiprecision::denominator(q).str();
  return text;
}

}  // namespace solveur::study
