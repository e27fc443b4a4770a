/*
 * Builds the display formula of a typed expression, a polynomial or a line m·x + p.
 * ExpressionFormula switches on a node's kind and recurses through Sum, ProductOf and Held; Held
 * brackets a sum or a sign set inside a tighter operation, and the power case brackets its own
 * base. Polynomials and lines go through Term, which appends one term at a time to a row and
 * writes its sign as an operator. `mark` is handed down unchanged to each place where a number may
 * be written as a decimal.
 */
#include "study/lesson/exercise_formula.h"

#include <utility>
#include <vector>

namespace solveur::study::outline {
namespace {

using Kind = exercise::Expression::Kind;
using exercise::Expression;

// A quotient counts as a number when both its sides do, to any depth: 1/2, (1/2)/3. A negation
// does not, so −3 as a later factor gets brackets, x(−3), and no "×".
bool IsNumber(const Expression& e) {
  if (e.kind == Kind::kNumber) return true;
  return e.kind == Kind::kQuotient && e.operands.size() == 2 && IsNumber(e.operands[0]) &&
         IsNumber(e.operands[1]);
}

// In brackets where a tighter operation holds it: a sum in a product, a
// sign in a product or after a minus.
Formula Held(const Expression& e, std::string_view mark, bool signToo) {
  Formula f = ExpressionFormula(e, mark);
  const bool brackets = e.kind == Kind::kSum || (signToo && e.kind == Kind::kNegation);
  return brackets ? Brackets(std::move(f)) : f;
}

Formula Sum(const Expression& e, std::string_view mark) {
  Formula row = Row();
  for (const Expression& term : e.operands) {
    // A negated term gives its "−" and no "+" before it: 2x and −3 read 2x − 3. A second sign
    // stays in brackets, x − (−3), which Append does not dissolve since it splices only bare rows.
    if (term.kind == Kind::kNegation && term.operands.size() == 1) {
      row.children.push_back(Op("−"));
      Append(row, Held(term.operands.front(), mark, true));
      continue;
    }
    if (!row.children.empty()) row.children.push_back(Op("+"));
    Append(row, Held(term, mark, true));
  }
  return row;
}

// Factors side by side, 3(x + 1)x, but a number after another factor after
// "×": 2 × 3, x × 4.
Formula ProductOf(const Expression& e, std::string_view mark) {
  // `row` holds the finished runs with "×" between them, `run` the factors being gathered side by
  // side. For 2, 3, x: 3 closes the run of 2, x joins 3, and the last close gives 2 × 3x.
  Formula row = Row();
  std::vector<Formula> run;
  const auto close = [&] {
    if (run.empty()) return;
    if (!row.children.empty()) row.children.push_back(Op("×"));
    row.children.push_back(run.size() == 1 ? std::move(run.front()) : Product(std::move(run)));
    // The run, or its one factor, was just moved from, so it must be emptied before the next
    // factor goes in.
    run.clear();
  };
  for (std::size_t i = 0; i < e.operands.size(); ++i) {
    const Expression& factor = e.operands[i];
    // Side by side, 2 and 3 would read as 23, so a number after another factor starts a new run.
    if (i > 0 && IsNumber(factor)) close();
    // With two factors or more even the first has its sign in brackets, (−2)x; a lone factor keeps
    // it bare.
    run.push_back(Held(factor, mark, i > 0 || e.operands.size() > 1));
  }
  close();
  return row.children.size() == 1 ? std::move(row.children.front()) : row;
}

Formula NumberFormula(const Expression& e, std::string_view mark) {
  // A whole value typed as a decimal, such as 2,0, has no short decimal and is written as the
  // plain number 2.
  if (e.typedAsDecimal) {
    if (std::optional<std::string> decimal = ShortDecimal(e.value, mark))
      return Leaf(Formula::Kind::kDecimal, *decimal);
  }
  return RationalFormula(e.value);
}

// The sum's next term c·x^power, its sign folded in.
void Term(Formula& row, const Rational& coefficient, int power, std::string_view mark) {
  if (coefficient.sign() == 0) return;
  const Rational magnitude = abs(coefficient);
  std::optional<Formula> unknown;
  if (power == 1) unknown = Sym("x");
  if (power > 1) unknown = Power(Sym("x"), power);
  // The coefficient 1 is dropped before an unknown only; a constant 1 is still written.
  Formula body = !unknown ? CoefficientFormula(magnitude, mark)
                 : magnitude == 1
                     ? std::move(*unknown)
                     : Product(CoefficientFormula(magnitude, mark), std::move(*unknown));
  if (coefficient.sign() < 0) {
    row.children.push_back(Op("−"));
  } else if (!row.children.empty()) {
    row.children.push_back(Op("+"));
  }
  Append(row, std::move(body));
}

}  // namespace

Formula ExpressionFormula(const Expression& e, std::string_view mark) {
  switch (e.kind) {
    case Kind::kNumber:
      return NumberFormula(e, mark);
    case Kind::kVariable:
      return Sym("x");
    case Kind::kSum:
      return Sum(e, mark);
    case Kind::kNegation:
      return Negated(Held(e.operands.front(), mark, true));
    case Kind::kProduct:
      return ProductOf(e, mark);
    case Kind::kQuotient:
      // The fraction bar already separates the two sides, so neither needs Held's brackets.
      return Over(ExpressionFormula(e.operands[0], mark), ExpressionFormula(e.operands[1], mark));
    case Kind::kPower: {
      const Expression& base = e.operands.front();
      Formula inner = ExpressionFormula(base, mark);
      // An exponent bears on what stands just before it, so (2x)² and (1/2)² need brackets while
      // x² and 0,5² do not. The test looks at the built `inner` because the same value may come
      // out as a fraction or as a decimal.
      const bool atom = base.kind == Kind::kVariable ||
                        (base.kind == Kind::kNumber && inner.kind != Formula::Kind::kFraction);
      return Power(atom ? std::move(inner) : Brackets(std::move(inner)), e.exponent);
    }
  }
  return Num(0);
}

Formula PolynomialFormula(const exercise::Polynomial& polynomial, std::string_view mark) {
  Formula row = Row();
  for (int power = polynomial.Degree(); power >= 0; --power)
    Term(row, polynomial.Coefficient(power), power, mark);
  if (row.children.empty()) return Num(0);
  // A single positive term is returned bare, without a row round it; −x stays a row, its minus
  // being an item too.
  return row.children.size() == 1 ? std::move(row.children.front()) : row;
}

Formula AffineFormula(const Rational& slope, const Real& intercept, std::string_view mark) {
  Formula row = Row();
  Term(row, slope, 1, mark);
  Term(row, intercept.rational, 0, mark);
  if (!intercept.IsRational()) {
    row.children.push_back(Op(intercept.sqrtFactor.sign() < 0 ? "−" : "+"));
    // The operator above already carries the sign, so the root is built from the factor's absolute
    // value: x − √5 is x, "−" and √5.
    Append(row, RealFormula(Real(0, abs(intercept.sqrtFactor), intercept.sqrtOf)));
  }
  if (row.children.empty()) return Num(0);
  return row.children.size() == 1 ? std::move(row.children.front()) : row;
}

std::string_view RelationSymbol(exercise::Relation relation) {
  switch (relation) {
    case exercise::Relation::kEqual:
      return "=";
    case exercise::Relation::kLess:
      return "<";
    case exercise::Relation::kGreater:
      return ">";
    case exercise::Relation::kLessEqual:
      return "≤";
    case exercise::Relation::kGreaterEqual:
      return "≥";
  }
  return "=";
}

// Append splices each side's items into the row, except a side that leads with a minus, which
// stays one item: in x + 1 = −3 the −3 is a single child.
Formula Compared(Formula left, exercise::Relation relation, Formula right) {
  Formula row = Row();
  Append(row, std::move(left));
  row.children.push_back(Op(RelationSymbol(relation)));
  Append(row, std::move(right));
  return row;
}

}  // namespace solveur::study::outline
