/*
 * A value becomes an outline formula and then text; only the JSON form is assembled here digit by
 * digit, in ASCII.
 */
#include "study/print/exact_text.h"

#include "study/lesson/outline.h"
#include "study/numbers/machine_word.h"
#include "study/print/text_printer.h"

namespace solveur::study {

std::string RationalText(const Rational& q) { return FormulaText(outline::RationalFormula(q)); }

std::string RealText(const Real& x) { return FormulaText(outline::RealFormula(x)); }

std::string BoundText(const Bound& bound) { return FormulaText(outline::BoundFormula(bound)); }

// The sign goes first and a denominator of 1 is dropped: −3/2 gives "-3/2", 4 gives "4".
std::string JsonRational(const Rational& q) {
  std::string text = q.sign() < 0 ? "-" : "";
  text += DigitsOf(NumeratorOf(q));
  if (DenominatorOf(q) != 1) text.append("/").append(DigitsOf(DenominatorOf(q)));
  return text;
}

}  // namespace solveur::study
