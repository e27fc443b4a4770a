/*
 * Expands a typed expression tree into an exact polynomial in x, and adds, subtracts and
 * multiplies such polynomials. Expand walks the tree recursively on whole numerators over one
 * common denominator, and makes reduced rationals only from the final result. Products and powers
 * are checked against the degree and size bounds before they are computed, sums and quotients
 * against the size bound just after. The first error met stops the walk and passes up unchanged.
 * The operators on Polynomial trim their results, because Degree and equality rely on there being
 * no trailing zero.
 */
#include "study/exercise/polynomial.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "study/numbers/exact_coefficient.h"

namespace solveur::study::exercise {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

void Trim(Polynomial& p) {
  while (!p.coefficients.empty() && p.coefficients.back() == 0) p.coefficients.pop_back();
}

// How long a number may grow while an expression is expanded, in bits: four
// times the longest value the study reads (3322 bits are 1000 digits), so
// that terms that cancel in the end may pass through larger values, and the
// work stays within milliseconds.
constexpr std::size_t kMaxWorkingBits = 4 * 3322 * kMaxCoefficientDigits / 1000;

// A bound on the bits of |n|, from its limbs: no copy, no scan.
std::size_t BitsBound(const Integer& n) {
  // Counts whole limbs, so the bound rounds up: with 64-bit limbs, the number 5 already counts as
  // 64 bits.
  return n.backend().size() * sizeof(boost::multiprecision::limb_type) * CHAR_BIT;
}

// (Σ numerators[i]·x^i) / denominator, denominator > 0: polynomials with
// rational coefficients expanded on whole numbers, where a product costs no
// greatest common divisor; reduced once, at the end.
struct Scaled {
  std::vector<Integer> numerators;  // ascending, maybe with trailing zeros
  Integer denominator = 1;

  // Skips zeros at the top, which a cancelling sum leaves behind; −1 when every numerator is zero
  // or there is none.
  int Degree() const {
    for (std::size_t i = numerators.size(); i-- > 0;)
      if (numerators[i] != 0) return static_cast<int>(i);
    return -1;
  }
  std::size_t Bits() const {
    std::size_t widest = BitsBound(denominator);
    for (const Integer& n : numerators) widest = std::max(widest, BitsBound(n));
    return widest;
  }
};

Scaled Constant(const Rational& q) { return {{numerator(q)}, denominator(q)}; }

// The size comes from the true degrees, so trailing zeros do not pile up from product to product.
// The fraction stays unreduced: x/2 times 2x gives 2x²/2.
Scaled Times(const Scaled& p, const Scaled& q) {
  Scaled product;
  const int dp = p.Degree(), dq = q.Degree();
  if (dp < 0 || dq < 0) return product;
  product.numerators.assign(static_cast<std::size_t>(dp + dq + 1), Integer(0));
  for (std::size_t i = 0; i <= static_cast<std::size_t>(dp); ++i) {
    if (p.numerators[i] == 0) continue;
    for (std::size_t j = 0; j <= static_cast<std::size_t>(dq); ++j)
      if (q.numerators[j] != 0) product.numerators[i + j] += p.numerators[i] * q.numerators[j];
  }
  product.denominator = p.denominator * q.denominator;
  return product;
}

// p += q, over the least common denominator.
void Add(Scaled& p, const Scaled& q) {
  if (p.numerators.size() < q.numerators.size()) p.numerators.resize(q.numerators.size(), 0);
  if (p.denominator == q.denominator) {
    for (std::size_t i = 0; i < q.numerators.size(); ++i) p.numerators[i] += q.numerators[i];
    return;
  }
  // 1/4 + 1/6 takes 12 as common denominator, with factors 3 and 2, and gives 5/12.
  const Integer common = lcm(p.denominator, q.denominator);
  const Integer toP = common / p.denominator, toQ = common / q.denominator;
  // Every numerator of p is rescaled, also those beyond the length of q, since they all share the
  // new denominator.
  for (Integer& n : p.numerators) n *= toP;
  for (std::size_t i = 0; i < q.numerators.size(); ++i) p.numerators[i] += q.numerators[i] * toQ;
  p.denominator = common;
}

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
  std::variant<Scaled, ReadError> Run(const Expression& e) {
    switch (e.kind) {
      case Expression::Kind::kNumber:
        return Constant(e.value);
      case Expression::Kind::kVariable:
        return Scaled{{0, 1}, 1};
      case Expression::Kind::kNegation: {
        // An error inside goes through untouched. The sign goes on the numerators, so that the
        // denominator stays positive.
        auto inner = Run(e.operands[0]);
        if (auto* p = std::get_if<Scaled>(&inner))
          for (Integer& n : p->numerators) n = -n;
        return inner;
      }
      case Expression::Kind::kSum: {
        Scaled sum{{}, 1};
        for (const Expression& term : e.operands) {
          auto read = Run(term);
          if (std::holds_alternative<ReadError>(read)) return read;
          Add(sum, std::get<Scaled>(read));
          // Checked after each term: a sum that passes the bound is refused even if a later term
          // would cancel the excess.
          if (sum.Bits() > kMaxWorkingBits) return TooLong(e.column);
        }
        return sum;
      }
      case Expression::Kind::kProduct: {
        // Empty until the first factor is read, which is then moved in as it is instead of being
        // multiplied by 1. A product node must therefore have at least one operand.
        std::optional<Scaled> product;
        for (const Expression& factor : e.operands) {
          auto read = Run(factor);
          if (std::holds_alternative<ReadError>(read)) return read;
          Scaled& p = std::get<Scaled>(read);
          if (!product) {
            product = std::move(p);
          } else if (auto error = Multiply(*product, p, factor.column)) {
            return *error;
          }
        }
        return *std::move(product);
      }
      case Expression::Kind::kQuotient: {
        auto top = Run(e.operands[0]);
        if (std::holds_alternative<ReadError>(top)) return top;
        auto bottom = Run(e.operands[1]);
        if (std::holds_alternative<ReadError>(bottom)) return bottom;
        const Scaled& d = std::get<Scaled>(bottom);
        const std::size_t column = e.operands[1].column;
        // The test is on the expanded divisor, not on how it was typed: x − x + 2 divides as 2,
        // and x − x is reported as a division by zero. Past both tests, numerators[0] exists and
        // is not zero.
        if (d.Degree() > 0)
          return ReadError{"x au dénominateur : seuls les polynômes en x sont étudiés", column};
        if (d.Degree() < 0) return ReadError{"Division par zéro", column};
        // p / (n/m) = p·m / n, the sign kept on the numerators.
        Scaled& quotient = std::get<Scaled>(top);
        // (x + 1) / (−2/3): the numerators 1, 1 are multiplied by 3 and negated, the denominator
        // by 2, giving (−3x − 3)/2.
        const bool negative = d.numerators[0] < 0;
        for (Integer& n : quotient.numerators) {
          n *= d.denominator;
          if (negative) n = -n;
        }
        quotient.denominator *= abs(d.numerators[0]);
        if (quotient.Bits() > kMaxWorkingBits) return TooLong(e.column);
        return top;
      }
      case Expression::Kind::kPower: {
        auto base = Run(e.operands[0]);
        if (std::holds_alternative<ReadError>(base)) return base;
        const Scaled& p = std::get<Scaled>(base);
        const auto n = static_cast<std::size_t>(e.exponent);
        // Power 0 gives 1 for any base, 0 included, but the base is expanded first, so an error
        // inside it is still reported.
        if (n == 0) return Scaled{{1}, 1};
        // Refused before any multiplication: x² to the power 33 would reach degree 66, past 64.
        if (p.Degree() > 0 && static_cast<std::size_t>(p.Degree()) * n > kMaxExpandedDegree)
          return TooHigh(e.column);
        // The extra 64·n makes up for limb rounding: with 64-bit limbs, 2 counts as 64 bits, so 2ⁿ
        // passes here for any n and it is Multiply that stops it, once the running power has grown
        // too long.
        if (p.Bits() * n > kMaxWorkingBits + 64 * n) return TooLong(e.column);
        Scaled power = p;
        for (std::size_t i = 1; i < n; ++i)
          if (auto error = Multiply(power, p, e.column)) return *error;
        return power;
      }
    }
    return Scaled{};
  }

 private:
  // product × p, unless the degree or the numbers would grow past the bounds.
  static std::optional<ReadError> Multiply(Scaled& product, const Scaled& p, std::size_t column) {
    // Degrees add exactly, as the product of two nonzero leading numerators is not zero. The sizes
    // of two factors add too, at most, so both tests foresee the result without computing it.
    if (product.Degree() + p.Degree() > kMaxExpandedDegree) return TooHigh(column);
    if (product.Bits() + p.Bits() > kMaxWorkingBits + 64) return TooLong(column);
    product = Times(product, p);
    return std::nullopt;
  }
};

}  // namespace

// For the zero polynomial, Degree is −1, so every power takes the early return and the empty
// vector is not indexed.
Rational Polynomial::Coefficient(int power) const {
  if (power < 0 || power > Degree()) return 0;
  return coefficients[static_cast<std::size_t>(power)];
}

Polynomial operator+(const Polynomial& p, const Polynomial& q) {
  const bool pLonger = p.coefficients.size() >= q.coefficients.size();
  Polynomial sum = pLonger ? p : q;
  const std::vector<Rational>& shorter = (pLonger ? q : p).coefficients;
  for (std::size_t i = 0; i < shorter.size(); ++i) sum.coefficients[i] += shorter[i];
  // Leading terms may cancel: (x² + 1) + (−x² + x) gives 1, 1, 0 and must lose its last entry.
  Trim(sum);
  return sum;
}

Polynomial operator-(const Polynomial& p, const Polynomial& q) {
  Polynomial negated = q;
  for (Rational& c : negated.coefficients) c = -c;
  return p + negated;
}

Polynomial operator*(const Polynomial& p, const Polynomial& q) {
  // Without this test, two empty operands would make the unsigned size below wrap around to a huge
  // value.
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
  auto expanded = Expander().Run(expression);
  if (auto* error = std::get_if<ReadError>(&expanded)) return std::move(*error);
  const Scaled& scaled = std::get<Scaled>(expanded);
  Polynomial p;
  const int degree = scaled.Degree();
  // The zero polynomial has degree −1: nothing is reserved, the loop does not run and the result
  // is empty, as Polynomial requires. Stopping at the degree also makes a trim needless.
  p.coefficients.reserve(static_cast<std::size_t>(degree + 1));
  for (int i = 0; i <= degree; ++i) {
    const Integer& n = scaled.numerators[static_cast<std::size_t>(i)];
    // Building the rational from two integers reduces it, so 2x²/2 ends as x²; a denominator of 1
    // needs no reduction.
    p.coefficients.push_back(scaled.denominator == 1 ? Rational(n)
                                                     : Rational(n, scaled.denominator));
  }
  return p;
}

}  // namespace solveur::study::exercise
