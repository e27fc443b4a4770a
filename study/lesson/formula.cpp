/*
 * Builds the formula trees of a lesson and lays out exact numbers in them. Leaf and Node make the
 * raw nodes and the small constructors wrap them; RationalFormula, RealFormula, CoefficientFormula
 * and TrinomialFormula combine these. Number leaves hold magnitudes only, so a minus is a separate
 * operator, put in by Negated or Signed. Rows may be nested or spliced by Append depending on a
 * leading minus, and SameWriting exists to compare formulas whatever that nesting.
 */
#include "study/lesson/formula.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <utility>

#include "study/numbers/decimal.h"

namespace solveur::study::outline {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

Formula Leaf(Formula::Kind kind, std::string_view text) {
  Formula f;
  f.kind = kind;
  f.text = text;
  return f;
}

Formula Node(Formula::Kind kind, std::vector<Formula> children) {
  Formula f;
  f.kind = kind;
  f.children = std::move(children);
  return f;
}

Formula Sym(std::string_view name) { return Leaf(Formula::Kind::kSymbol, name); }
Formula Op(std::string_view op) { return Leaf(Formula::Kind::kOperator, op); }
// The sign of n is dropped, so a caller with a negative number must write the "−" itself. Zero is
// tested before msb, which is undefined for it and throws.
Formula Num(const Integer& n) {
  const Integer magnitude = abs(n);
  // Most numbers of a lesson fit in 64 bits, written much faster so.
  if (magnitude.is_zero() || msb(magnitude) < 64) {
    // The largest 64-bit value has 20 digits, so the buffer can't run out.
    char digits[24];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, magnitude.convert_to<std::uint64_t>()).ptr;
    // to_chars writes no terminator, so the length comes from `end`; Leaf copies the digits into
    // its string before the buffer goes.
    return Leaf(Formula::Kind::kNumber, std::string_view(digits, end - digits));
  }
  return Leaf(Formula::Kind::kNumber, magnitude.str());
}
Formula Row(std::vector<Formula> children) {
  return Node(Formula::Kind::kRow, std::move(children));
}
Formula Product(std::vector<Formula> factors) {
  return Node(Formula::Kind::kProduct, std::move(factors));
}
Formula Over(Formula top, Formula bottom) {
  return Node(Formula::Kind::kFraction, Items(std::move(top), std::move(bottom)));
}
Formula Root(Formula inside) { return Node(Formula::Kind::kSquareRoot, Items(std::move(inside))); }
Formula Power(Formula base, int exponent) {
  return Node(Formula::Kind::kPower, Items(std::move(base), Num(exponent)));
}
Formula Squared(Formula base) { return Power(std::move(base), 2); }
Formula Sub(std::string_view base, std::string_view index) {
  return Node(Formula::Kind::kSubscript, Items(Sym(base), Leaf(Formula::Kind::kNumber, index)));
}
Formula Brackets(Formula inside) {
  return Node(Formula::Kind::kBrackets, Items(std::move(inside)));
}
Formula Apply(std::string_view name, Formula argument) {
  return Node(Formula::Kind::kApply, Items(Sym(name), std::move(argument)));
}
Formula Fx() { return Apply("f", Sym("x")); }

// `f` is nested as it is, not spliced. The result satisfies LeadsWithMinus, which makes Append
// keep it as one item.
Formula Negated(Formula f) { return Row(Op("−"), std::move(f)); }

void Append(Formula& row, Formula f) {
  // A row inside a row is written as its items; a signed value stays one
  // item, so that its minus reads as a sign, not as a subtraction: x = −3.
  if (f.kind == Formula::Kind::kRow && !LeadsWithMinus(f)) {
    // The items are moved, not copied with their subtrees; an empty row adds nothing.
    row.children.insert(row.children.end(), std::make_move_iterator(f.children.begin()),
                        std::make_move_iterator(f.children.end()));
  } else {
    row.children.push_back(std::move(f));
  }
}

// Only the first item counts, and it must be the operator "−" itself, not a hyphen. A whole sum
// such as −x + 1 therefore leads with a minus too.
bool LeadsWithMinus(const Formula& f) {
  return f.kind == Formula::Kind::kRow && !f.children.empty() &&
         f.children.front().kind == Formula::Kind::kOperator && f.children.front().text == "−";
}

namespace {

// |n|√r with the factor 1 left out: √5, 3√5; r below 2 writes |n| alone.
Formula Radical(const Integer& n, const Integer& r) {
  // The sign of `n` is lost in each branch, so callers write it from their own test.
  if (r < 2) return Num(n);
  if (abs(n) == 1) return Root(Num(r));
  return Product(Num(n), Root(Num(r)));
}

// |q|√r as one term: √5, √5/2, 3√5/2, 3/2.
Formula TermMagnitude(const Rational& q, const Integer& r) {
  // The root goes above the bar with the numerator: q = −3/2 and r = 5 give 3√5/2, unsigned.
  Formula top = Radical(numerator(q), r);
  if (denominator(q) == 1) return top;
  return Over(std::move(top), Num(denominator(q)));
}

// Appends "± term" to a row, or the term alone (with its sign) at its start.
void Signed(Formula& row, bool negative, Formula term) {
  // `term` must come without its sign, or the sign would be written twice.
  if (negative) {
    row.children.push_back(Op("−"));
  } else if (!row.children.empty()) {
    row.children.push_back(Op("+"));
  }
  Append(row, std::move(term));
}

}  // namespace

Formula RationalFormula(const Rational& q) {
  // A radicand of 0 makes Radical write the numerator alone.
  Formula magnitude = TermMagnitude(q, 0);
  return q.sign() < 0 ? Negated(std::move(magnitude)) : magnitude;
}

Formula RealFormula(const Real& x) {
  if (x.IsRational()) return RationalFormula(x.rational);
  // (P ± Q√r)/D over the common denominator.
  const Integer d = lcm(denominator(x.rational), denominator(x.sqrtFactor));
  // `d` is a multiple of both denominators, so these divisions are exact. For 1/2 + (1/3)√3, d =
  // 6, p = 3 and q = 2, which gives (3 + 2√3)/6.
  const Integer p = numerator(x.rational) * (d / denominator(x.rational));
  const Integer q = numerator(x.sqrtFactor) * (d / denominator(x.sqrtFactor));
  // With no rational part the minus goes before the whole fraction, −√5/2; with one, the signs
  // stay in the numerator, (−3 + √5)/2.
  if (p.sign() == 0) {
    Formula magnitude = d == 1 ? Radical(q, x.sqrtOf) : Over(Radical(q, x.sqrtOf), Num(d));
    return q.sign() < 0 ? Negated(std::move(magnitude)) : magnitude;
  }
  Formula top = Row();
  Signed(top, p < 0, Num(p));
  Signed(top, q < 0, Radical(q, x.sqrtOf));
  if (d == 1) return top;
  return Over(std::move(top), Num(d));
}

ValueWriting ValueWritingFor(const Rational& a, const Rational& b, const Rational& c,
                             std::string_view mark) {
  // A whole number passes here although ShortDecimal gives nothing for it, since it is written the
  // same either way.
  const auto written = [&](const Rational& q) {
    return denominator(q) == 1 || ShortDecimal(q, mark).has_value();
  };
  const bool anyDecimal = denominator(a) != 1 || denominator(b) != 1 || denominator(c) != 1;
  // One coefficient without a short decimal is enough to keep fractions: 0,5 with 1/3 does, while
  // 0,5 with −1 and −4 gives decimals. The returned `mark` is a view, so the caller's text must
  // outlive it.
  return {mark, !mark.empty() && anyDecimal && written(a) && written(b) && written(c)};
}

Formula ValueFormula(const Real& x, const ValueWriting& writing) {
  // The data may be decimal and the value not: 1/3 still comes out as a fraction, through
  // CoefficientFormula.
  if (writing.decimals && x.IsRational()) return CoefficientFormula(x.rational, writing.mark);
  return RealFormula(x);
}

Formula BoundFormula(const Bound& bound, const ValueWriting& writing) {
  if (bound.kind != Bound::Kind::kFinite) return BoundFormula(bound);
  return ValueFormula(bound.value, writing);
}

namespace {

// f's items, a row's rows spliced in.
void Flatten(const Formula& f, std::vector<const Formula*>& items) {
  // Only rows are opened; a fraction or a pair of brackets counts as one item, with its contents
  // left to SameWriting. The pointers lead into `f`, which must stay alive and unchanged while
  // they are used.
  for (const Formula& child : f.children) {
    if (child.kind == Formula::Kind::kRow) {
      Flatten(child, items);
    } else {
      items.push_back(&child);
    }
  }
}

}  // namespace

bool SameWriting(const Formula& a, const Formula& b) {
  // The kinds must match before rows are opened, so a row of one item differs from that item
  // alone.
  if (a.kind != b.kind || a.text != b.text || a.fromClosed != b.fromClosed ||
      a.toClosed != b.toClosed)
    return false;
  if (a.kind != Formula::Kind::kRow) {
    if (a.children.size() != b.children.size()) return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
      if (!SameWriting(a.children[i], b.children[i])) return false;
    return true;
  }
  // Rows of rows are rare: those of items alone compare item by item, without
  // the flattened lists.
  const auto holdsRow = [](const Formula& f) {
    return std::any_of(f.children.begin(), f.children.end(),
                       [](const Formula& child) { return child.kind == Formula::Kind::kRow; });
  };
  // The four-iterator form of std::equal also compares the lengths, so no size test is needed.
  if (!holdsRow(a) && !holdsRow(b))
    return std::equal(a.children.begin(), a.children.end(), b.children.begin(), b.children.end(),
                      SameWriting);
  // A row of "−" and 13 followed by a root term, and the same items in a flat row, give equal
  // lists here.
  std::vector<const Formula*> left, right;
  Flatten(a, left);
  Flatten(b, right);
  if (left.size() != right.size()) return false;
  for (std::size_t i = 0; i < left.size(); ++i)
    if (!SameWriting(*left[i], *right[i])) return false;
  return true;
}

Formula BoundFormula(const Bound& bound) {
  switch (bound.kind) {
    case Bound::Kind::kMinusInfinity:
      // The infinity leaf has no sign of its own; +∞ too gets its operator.
      return Row(Op("−"), Leaf(Formula::Kind::kInfinity, ""));
    case Bound::Kind::kPlusInfinity:
      return Row(Op("+"), Leaf(Formula::Kind::kInfinity, ""));
    case Bound::Kind::kFinite:
      return RealFormula(bound.value);
  }
  return {};
}

std::optional<std::string> ShortDecimal(const Rational& q, std::string_view mark) {
  // A whole number is refused so that callers write it as an integer, not as a decimal with no
  // places.
  if (mark.empty() || denominator(q) == 1) return std::nullopt;
  // The sign is taken off here, so callers add it back, as CoefficientFormula does: −3/20 gives
  // "0,15" and then a minus before it.
  return ExactDecimal(abs(q), mark);
}

Formula CoefficientFormula(const Rational& q, std::string_view mark) {
  const std::optional<std::string> decimal = ShortDecimal(q, mark);
  if (!decimal) return RationalFormula(q);
  Formula magnitude = Leaf(Formula::Kind::kDecimal, *decimal);
  return q.sign() < 0 ? Negated(std::move(magnitude)) : magnitude;
}

namespace {

// The sum's next term, its sign folded in; `unknown` empty for the constant.
void Term(Formula& row, const Rational& coefficient, const std::optional<Formula>& unknown,
          std::string_view mark) {
  if (coefficient.sign() == 0) return;
  const Rational magnitude = abs(coefficient);
  Formula body;
  // The constant term keeps a coefficient of 1, which is left out before an unknown.
  if (!unknown) {
    body = CoefficientFormula(magnitude, mark);
  } else if (magnitude == 1) {
    body = *unknown;
  } else {
    body = Product(CoefficientFormula(magnitude, mark), *unknown);
  }
  Signed(row, coefficient < 0, std::move(body));
}

}  // namespace

Formula TrinomialFormula(const Rational& a, const Rational& b, const Rational& c,
                         std::string_view mark) {
  Formula row = Row();
  Term(row, a, Squared(Sym("x")), mark);
  Term(row, b, Sym("x"), mark);
  Term(row, c, std::nullopt, mark);
  if (row.children.empty()) return Num(0);
  // Even a single term is returned inside its row, unlike a zero trinomial, which is a bare
  // number.
  return row;
}

}  // namespace solveur::study::outline
