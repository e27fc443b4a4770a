// Arithmetic on the study's reals p + q·√r, for what a student types: each
// result in the one form of exact_number.h, or none where it leaves ℚ(√r)
// (√2 + √3), which no answer of the second degree needs.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "study/numbers/exact_number.h"

namespace solveur::study::check {

// p + q√r in its one form; r ≥ 0.
Real RealOf(const Rational& p, const Rational& q, const Integer& r);

// √q for q ≥ 0, its squares taken out: √88 = 2√22, √(1/2) = √2/2.
Real SquareRoot(const Rational& q);

Real Negated(const Real& x);
std::optional<Real> Sum(const Real& x, const Real& y);
std::optional<Real> Product(const Real& x, const Real& y);
// y ≠ 0.
std::optional<Real> Quotient(const Real& x, const Real& y);

// The sign of x − y, whatever their square roots.
Sign Compare(const Real& x, const Real& y);

// The bits of the largest numerator or denominator in x: what bounds the
// reader's work before a product or a power is computed.
std::size_t Bits(const Real& x);

// A polynomial in x over these reals: ascending coefficients, no trailing
// zero (the zero polynomial is empty).
using RealPolynomial = std::vector<Real>;
std::optional<RealPolynomial> PolynomialSum(const RealPolynomial& p, const RealPolynomial& q);
std::optional<RealPolynomial> PolynomialProduct(const RealPolynomial& p, const RealPolynomial& q);
std::optional<Real> ValueAt(const RealPolynomial& p, const Real& x);

}  // namespace solveur::study::check
