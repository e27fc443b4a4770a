#include "study/exercise/method.h"

#include <optional>
#include <utility>
#include <variant>

#include "study/exercise/polynomial.h"

namespace solveur::study::exercise {
namespace {

using Kind = Expression::Kind;

std::optional<Polynomial> Expanded(const Expression& e) {
  std::variant<Polynomial, ReadError> expanded = Expand(e);
  if (auto* p = std::get_if<Polynomial>(&expanded)) return std::move(*p);
  return std::nullopt;
}

// e as m·x + p, when it is of degree 1 or less.
std::optional<Affine> AffineOf(const Expression& e) {
  const std::optional<Polynomial> p = Expanded(e);
  if (!p || p->Degree() > 1) return std::nullopt;
  return Affine{p->Coefficient(1), p->Coefficient(0)};
}

// e without its leading minus signs, their product kept in `sign`.
const Expression& Unsigned(const Expression& e, Rational& sign) {
  const Expression* inner = &e;
  // A sum of one term is that term: −(x + 3)² typed alone.
  while ((inner->kind == Kind::kNegation || inner->kind == Kind::kSum) &&
         inner->operands.size() == 1) {
    if (inner->kind == Kind::kNegation) sign = -sign;
    inner = &inner->operands.front();
  }
  return *inner;
}

// A product's factors, nested products and signs unfolded: −2x(x − 1) is
// the factors 2, x and x − 1 with the sign −1.
void Factors(const Expression& e, Rational& sign, std::vector<const Expression*>& out) {
  const Expression& inner = Unsigned(e, sign);
  if (inner.kind != Kind::kProduct) {
    out.push_back(&inner);
    return;
  }
  for (const Expression& factor : inner.operands) Factors(factor, sign, out);
}

// The side's first-degree factors and the number they are multiplied by;
// none when a factor is of a higher degree.
std::optional<std::pair<Rational, std::vector<Affine>>> FirstDegreeFactors(const Expression& side) {
  Rational constant = 1, sign = 1;
  // Only a product is expanded factor by factor: a sum is the reduction's.
  if (Unsigned(side, sign).kind != Kind::kProduct) return std::nullopt;
  std::vector<const Expression*> factors;
  Factors(side, constant, factors);
  std::vector<Affine> affine;
  for (const Expression* factor : factors) {
    std::optional<Affine> f = AffineOf(*factor);
    if (!f) return std::nullopt;
    if (f->slope.sign() == 0) {
      constant *= f->intercept;
    } else {
      affine.push_back(std::move(*f));
    }
  }
  return std::make_pair(std::move(constant), std::move(affine));
}

// A typed square of a first-degree base: (2x + 1)², 2(x − 1)².
std::optional<std::pair<Rational, Affine>> TypedSquare(const Expression& side) {
  Rational constant = 1, sign = 1;
  const Kind kind = Unsigned(side, sign).kind;
  if (kind != Kind::kProduct && kind != Kind::kPower) return std::nullopt;
  std::vector<const Expression*> factors;
  Factors(side, constant, factors);
  std::optional<Affine> base;
  for (const Expression* factor : factors) {
    if (factor->kind == Kind::kPower && factor->exponent == 2 && !base) {
      base = AffineOf(factor->operands.front());
      if (!base || base->slope.sign() == 0) return std::nullopt;
      continue;
    }
    const std::optional<Affine> number = AffineOf(*factor);
    if (!number || number->slope.sign() != 0) return std::nullopt;
    constant *= number->intercept;
  }
  if (!base || constant.sign() == 0) return std::nullopt;
  return std::make_pair(std::move(constant), std::move(*base));
}

// √q when q ≥ 0 is the square of a rational.
std::optional<Rational> RationalRoot(const Rational& q) {
  if (q.sign() < 0) return std::nullopt;
  const Integer top = sqrt(numerator(q)), bottom = sqrt(denominator(q));
  if (top * top != numerator(q) || bottom * bottom != denominator(q)) return std::nullopt;
  return Rational(top, bottom);
}

// A term of A² − B²: a typed square (A, and whether A was typed as a sum)
// or a number that is a square.
struct SquareTerm {
  Affine base;
  bool sum = false;
};
std::optional<SquareTerm> SquareOf(const Expression& term) {
  if (term.kind == Kind::kPower && term.exponent == 2) {
    const Expression& base = term.operands.front();
    std::optional<Affine> affine = AffineOf(base);
    if (!affine) return std::nullopt;
    return SquareTerm{std::move(*affine), base.kind == Kind::kSum};
  }
  const std::optional<Affine> number = AffineOf(term);
  if (!number || number->slope.sign() != 0) return std::nullopt;
  std::optional<Rational> root = RationalRoot(number->intercept);
  if (!root) return std::nullopt;
  return SquareTerm{Affine{0, std::move(*root)}, false};
}

// A² − B² with A or B typed as a sum: x² − 9 is the square root's, by b = 0.
std::optional<std::pair<Affine, Affine>> TypedDifference(const Expression& side) {
  if (side.kind != Kind::kSum || side.operands.size() != 2) return std::nullopt;
  const Expression& second = side.operands[1];
  if (second.kind != Kind::kNegation || second.operands.size() != 1) return std::nullopt;
  std::optional<SquareTerm> a = SquareOf(side.operands[0]), b = SquareOf(second.operands[0]);
  if (!a || !b || !(a->sum || b->sum)) return std::nullopt;
  return std::make_pair(std::move(a->base), std::move(b->base));
}

}  // namespace

std::string_view MethodName(Method method) {
  switch (method) {
    case Method::kConstant:
      return "constant";
    case Method::kFirstDegree:
      return "first_degree";
    case Method::kZeroProduct:
      return "zero_product";
    case Method::kSquareRoot:
      return "square_root";
    case Method::kDifferenceOfSquares:
      return "difference_of_squares";
    case Method::kCommonFactor:
      return "common_factor";
    case Method::kObviousRoot:
      return "obvious_root";
    case Method::kDiscriminant:
      return "discriminant";
  }
  return "discriminant";
}

MethodChoice ChooseMethod(const Exercise& exercise) {
  const auto& [a, b, c] = exercise.reduced;
  MethodChoice choice;
  if (a.sign() == 0) {
    choice.method = b.sign() == 0 ? Method::kConstant : Method::kFirstDegree;
    return choice;
  }
  // The right side as the reduction expanded it: none is 0.
  const Polynomial& right = exercise.rightExpanded;
  if (right.Degree() < 0) {
    if (auto product = FirstDegreeFactors(exercise.left); product && product->second.size() == 2) {
      choice.method = Method::kZeroProduct;
      choice.constant = std::move(product->first);
      choice.factors = std::move(product->second);
      return choice;
    }
    if (auto difference = TypedDifference(exercise.left)) {
      choice.method = Method::kDifferenceOfSquares;
      choice.factors = {std::move(difference->first), std::move(difference->second)};
      return choice;
    }
  }
  if (right.Degree() <= 0) {
    if (auto square = TypedSquare(exercise.left)) {
      choice.method = Method::kSquareRoot;
      choice.constant = std::move(square->first);
      choice.factors = {std::move(square->second)};
      choice.number = right.Coefficient(0);
      return choice;
    }
  }
  if (b.sign() == 0) {
    choice.method = Method::kSquareRoot;
  } else if (c.sign() == 0) {
    choice.method = Method::kCommonFactor;
  } else if (a + b + c == 0 || a - b + c == 0) {
    choice.method = Method::kObviousRoot;
    choice.obviousRoot = a + b + c == 0 ? 1 : -1;
  } else {
    choice.method = Method::kDiscriminant;
  }
  return choice;
}

}  // namespace solveur::study::exercise
