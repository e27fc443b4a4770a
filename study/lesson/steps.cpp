/*
 * Builds the chains of the working and the formulas they share. Continue is the way members enter
 * a chain, and ChainOf and Inline depend on the balance it keeps: one relation fewer than members.
 * The other functions turn exact values into formulas, and much of their work is placing signs, so
 * that a negative value gives neither two operators in a row nor a stray minus.
 */
#include "study/lesson/steps.h"

#include <cstddef>
#include <string>

#include "study/numbers/decimal.h"

namespace solveur::study::outline {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

void Continue(Chain& chain, Relation relation, Formula member) {
  // A repeated member is dropped with its relation, so "3 = 3" is never written and the two lists
  // stay in step.
  if (!chain.members.empty() && SameWriting(chain.members.back(), member)) return;
  // The first member has nothing before it, and its relation is ignored.
  if (!chain.members.empty()) chain.relations.push_back(relation);
  chain.members.push_back(std::move(member));
}

Formula Inline(const Chain& chain) {
  Formula row = Row();
  for (std::size_t i = 0; i < chain.members.size(); ++i) {
    if (i > 0) row.children.push_back(Op(chain.relations[i - 1] == Relation::kEquals ? "=" : "≈"));
    Append(row, chain.members[i]);
  }
  return row;
}

Formula Equals(Formula name, Formula value) {
  return Relates(std::move(name), "=", std::move(value));
}

Formula Relates(Formula left, std::string_view op, Formula right) {
  // Room for the right side's items at once, rather than a growth per item.
  Formula row = Row();
  row.children.reserve(2 + (right.kind == Formula::Kind::kRow ? right.children.size() : 1));
  row.children.push_back(std::move(left));
  row.children.push_back(Op(op));
  Append(row, std::move(right));
  return row;
}

Formula NumberSet(std::string_view name) { return Leaf(Formula::Kind::kNumberSet, name); }

Formula Factor(const Rational& q, std::string_view mark) {
  Formula f = CoefficientFormula(q, mark);
  // The sign is tested on the value and the fraction on its written form, so a positive number
  // written as a decimal gets no brackets.
  return q.sign() < 0 || f.kind == Formula::Kind::kFraction ? Brackets(std::move(f)) : f;
}

Formula Base(const Rational& q, std::string_view mark) {
  Formula f = CoefficientFormula(q, mark);
  return f.kind == Formula::Kind::kNumber || f.kind == Formula::Kind::kDecimal
             ? f
             : Brackets(std::move(f));
}

Formula DecimalFormula(const Real& x, std::string_view mark) {
  // A whole part of a complex value is a number, its digits those alone.
  if (IsWhole(x)) return RationalFormula(x.rational);
  return SignedDecimal(ThreePlaces(x, mark));
}

Formula SignedDecimal(std::string text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  Formula f = Leaf(Formula::Kind::kDecimal, text);
  return negative ? Negated(std::move(f)) : f;
}

Formula Imaginary(const Real& magnitude) {
  // An irrational magnitude is read as sqrtFactor·√sqrtOf, its rational part being ignored, so it
  // must have none. For 2√3/3 the factor is 2/3: 2, i and √3 go on top, 3 below.
  const Rational& q = magnitude.IsRational() ? magnitude.rational : magnitude.sqrtFactor;
  std::vector<Formula> factors;
  if (numerator(q) != 1) factors.push_back(Num(numerator(q)));
  factors.push_back(Sym("i"));
  if (!magnitude.IsRational()) factors.push_back(Root(Num(magnitude.sqrtOf)));
  Formula top = factors.size() == 1 ? std::move(factors.front()) : Product(std::move(factors));
  if (denominator(q) == 1) return top;
  return Over(std::move(top), Num(denominator(q)));
}

Real Magnitude(const Real& x) {
  if (x.IsRational()) return Real(abs(x.rational));
  // Each part loses its sign separately, which gives |x| only when one part is 0 or both have the
  // same sign. The imaginary part of a root, ±√(−Δ)/(2a), has a single part.
  return Real(abs(x.rational), abs(x.sqrtFactor), x.sqrtOf);
}

Formula XMinus(const Real& root, const ValueWriting& writing) {
  if (root.IsZero()) return Sym("x");
  // The sign is that of the first term written, not of the whole value: −3 + √22 counts as
  // negative though it is above 0, and gives x + 3 − √22.
  const bool negative =
      root.rational.sign() < 0 || (root.rational.sign() == 0 && root.sqrtFactor.sign() < 0);
  const Real opposite = negative ? Real(-root.rational, -root.sqrtFactor, root.sqrtOf) : root;
  Formula row = Row(Sym("x"), Op(negative ? "+" : "−"));
  Formula value = ValueFormula(opposite.IsRational() ? Real(opposite.rational) : opposite, writing);
  // Only a row is unfolded. A fraction such as (1 − √5)/2 stays whole behind the minus, with its
  // inner signs unchanged.
  if (!negative && value.kind == Formula::Kind::kRow) {
    // x − (3 − √5): the terms folded, x − 3 + √5.
    for (Formula& item : value.children)
      if (item.kind == Formula::Kind::kOperator) item.text = item.text == "−" ? "+" : "−";
  }
  Append(row, std::move(value));
  return row;
}

Formula TimesCoefficient(const Rational& a, std::vector<Formula> factors, std::string_view mark) {
  // The sign is set aside until the product is complete, so a = −3 gives a minus before 3(…) and a
  // = −1 writes no 1.
  if (abs(a) != 1) factors.insert(factors.begin(), CoefficientFormula(abs(a), mark));
  Formula product = factors.size() == 1 ? std::move(factors.front()) : Product(std::move(factors));
  return a.sign() < 0 ? Negated(std::move(product)) : product;
}

Formula MinusOver(std::string_view top, Formula bottom) {
  return Over(Negated(Sym(top)), std::move(bottom));
}

Formula Ratio(const Rational& top, const Rational& bottom, std::string_view mark) {
  if (bottom == 1) return CoefficientFormula(top, mark);
  // The rest handles a positive bottom. Top and bottom are never reduced: −6 over 4 reads −6/4,
  // and the simplified value is left to the next member of the chain.
  if (bottom.sign() < 0)
    return Over(CoefficientFormula(top, mark), CoefficientFormula(bottom, mark));
  Formula fraction = Over(CoefficientFormula(abs(top), mark), CoefficientFormula(bottom, mark));
  return top.sign() < 0 ? Negated(std::move(fraction)) : fraction;
}

Formula TwoA() { return Product(Num(2), Sym("a")); }

}  // namespace solveur::study::outline
