#include "study/exercise/polynomial.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "study/numbers/exact_coefficient.h"

namespace solveur::study::exercise {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::msb;
using boost::multiprecision::numerator;

void Trim(Polynomial& p) {
  while (!p.coefficients.empty() && p.coefficients.back() == 0) p.coefficients.pop_back();
}

// Bits of a rational's numerator and denominator together.
std::size_t Bits(const Rational& q) {
  const Integer n = abs(numerator(q));
  return (n == 0 ? 0 : msb(n) + 1) + msb(denominator(q)) + 1;
}

std::size_t WidestBits(const Polynomial& p) {
  std::size_t widest = 0;
  for (const Rational& q : p.coefficients) widest = std::max(widest, Bits(q));
  return widest;
}

// How long a number may grow while an expression is expanded: four times the
// longest value the study reads, so that terms that cancel in the end may
// pass through larger values, and the work stays within milliseconds.
constexpr std::size_t kMaxWorkingBits = 4 * 3322 * kMaxCoefficientDigits / 1000;

ReadError TooLong(std::size_t column) {
  return {"Un nombre devient trop long en développant cette expression", column};
}

ReadError TooHigh(std::size_t column) {
  return {"En développant, le degré dépasserait " + std::to_string(kMaxExpandedDegree) +
              " : l'étude se limite au second degré",
          column};
}

class Expander {
 public:
  std::variant<Polynomial, ReadError> Run(const Expression& e) {
    switch (e.kind) {
      case Expression::Kind::kNumber:
        return Constant(e.value);
      case Expression::Kind::kVariable:
        return Polynomial{{Rational(0), Rational(1)}};
      case Expression::Kind::kNegation: {
        auto inner = Run(e.operands[0]);
        if (auto* p = std::get_if<Polynomial>(&inner))
          for (Rational& q : p->coefficients) q = -q;
        return inner;
      }
      case Expression::Kind::kSum: {
        Polynomial sum;
        for (const Expression& term : e.operands) {
          auto read = Run(term);
          if (std::holds_alternative<ReadError>(read)) return read;
          sum = sum + std::get<Polynomial>(read);
          if (WidestBits(sum) > kMaxWorkingBits) return TooLong(e.column);
        }
        return sum;
      }
      case Expression::Kind::kProduct: {
        Polynomial product = Constant(1);
        for (const Expression& factor : e.operands) {
          auto read = Run(factor);
          if (std::holds_alternative<ReadError>(read)) return read;
          const Polynomial& p = std::get<Polynomial>(read);
          if (auto error = Multiply(product, p, factor.column)) return *error;
        }
        return product;
      }
      case Expression::Kind::kQuotient: {
        auto top = Run(e.operands[0]);
        if (std::holds_alternative<ReadError>(top)) return top;
        auto bottom = Run(e.operands[1]);
        if (std::holds_alternative<ReadError>(bottom)) return bottom;
        const Polynomial& d = std::get<Polynomial>(bottom);
        const std::size_t column = e.operands[1].column;
        if (d.Degree() > 0)
          return ReadError{"x au dénominateur : seuls les polynômes en x sont étudiés", column};
        if (d.Degree() < 0) return ReadError{"Division par zéro", column};
        Polynomial& quotient = std::get<Polynomial>(top);
        for (Rational& q : quotient.coefficients) q /= d.coefficients[0];
        if (WidestBits(quotient) > kMaxWorkingBits) return TooLong(e.column);
        return top;
      }
      case Expression::Kind::kPower: {
        auto base = Run(e.operands[0]);
        if (std::holds_alternative<ReadError>(base)) return base;
        const Polynomial& p = std::get<Polynomial>(base);
        const auto n = static_cast<std::size_t>(e.exponent);
        if (p.Degree() > 0 && static_cast<std::size_t>(p.Degree()) * n > kMaxExpandedDegree)
          return TooHigh(e.column);
        if (WidestBits(p) * n > kMaxWorkingBits) return TooLong(e.column);
        Polynomial power = Constant(1);
        for (std::size_t i = 0; i < n; ++i)
          if (auto error = Multiply(power, p, e.column)) return *error;
        return power;
      }
    }
    return Polynomial{};
  }

 private:
  static Polynomial Constant(const Rational& q) {
    Polynomial p;
    if (q != 0) p.coefficients.push_back(q);
    return p;
  }

  // product × p, unless the degree or the numbers would grow past the bounds.
  static std::optional<ReadError> Multiply(Polynomial& product, const Polynomial& p,
                                           std::size_t column) {
    if (product.Degree() + p.Degree() > kMaxExpandedDegree) return TooHigh(column);
    if (WidestBits(product) + WidestBits(p) > kMaxWorkingBits + 64) return TooLong(column);
    product = product * p;
    if (WidestBits(product) > kMaxWorkingBits) return TooLong(column);
    return std::nullopt;
  }
};

}  // namespace

Rational Polynomial::Coefficient(int power) const {
  if (power < 0 || power > Degree()) return 0;
  return coefficients[static_cast<std::size_t>(power)];
}

Polynomial operator+(const Polynomial& p, const Polynomial& q) {
  const bool pLonger = p.coefficients.size() >= q.coefficients.size();
  Polynomial sum = pLonger ? p : q;
  const std::vector<Rational>& shorter = (pLonger ? q : p).coefficients;
  for (std::size_t i = 0; i < shorter.size(); ++i) sum.coefficients[i] += shorter[i];
  Trim(sum);
  return sum;
}

Polynomial operator-(const Polynomial& p, const Polynomial& q) {
  Polynomial negated = q;
  for (Rational& c : negated.coefficients) c = -c;
  return p + negated;
}

Polynomial operator*(const Polynomial& p, const Polynomial& q) {
  if (p.coefficients.empty() || q.coefficients.empty()) return {};
  Polynomial product;
  product.coefficients.assign(p.coefficients.size() + q.coefficients.size() - 1, Rational(0));
  for (std::size_t i = 0; i < p.coefficients.size(); ++i)
    for (std::size_t j = 0; j < q.coefficients.size(); ++j)
      product.coefficients[i + j] += p.coefficients[i] * q.coefficients[j];
  Trim(product);
  return product;
}

std::variant<Polynomial, ReadError> Expand(const Expression& expression) {
  return Expander().Run(expression);
}

}  // namespace solveur::study::exercise
