// Exact polynomials in x over the rationals, and the expansion of a typed
// expression into one, its work bounded before it is done.
#pragma once

#include <variant>
#include <vector>

#include "study/exercise/expression.h"
#include "study/exercise/read_error.h"
#include "study/numbers/exact_number.h"

namespace solveur::study::exercise {

// Ascending coefficients, no trailing zero: the zero polynomial is empty.
struct Polynomial {
  std::vector<Rational> coefficients;

  // −1 for the zero polynomial.
  int Degree() const { return static_cast<int>(coefficients.size()) - 1; }
  // The coefficient of x^power, 0 beyond the degree.
  Rational Coefficient(int power) const;
  friend bool operator==(const Polynomial&, const Polynomial&) = default;
};

Polynomial operator+(const Polynomial& p, const Polynomial& q);
Polynomial operator-(const Polynomial& p, const Polynomial& q);
Polynomial operator*(const Polynomial& p, const Polynomial& q);

// The highest degree an expanded expression may reach on its way: past it
// the product or power is refused before it is computed.
inline constexpr int kMaxExpandedDegree = 64;

// `expression` expanded, or why it cannot be: x in a denominator, a division
// by zero, a degree past kMaxExpandedDegree, a number too long.
std::variant<Polynomial, ReadError> Expand(const Expression& expression);

}  // namespace solveur::study::exercise
