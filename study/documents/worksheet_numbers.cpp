/*
 * Turns a kind of equation into coefficients a, b, c with numbers taken from a Draw. Kinds defined
 * by their roots expand a factored form, while the surd and no-real-root kinds draw a, b, c
 * directly and keep them by the sign and squareness of Δ. PickExercises fixes and shuffles the
 * kinds first, then draws each one's coefficients from the same generator. One more draw, one
 * fewer or a change in their order therefore alters what follows for a given seed.
 */
#include "study/documents/worksheet_numbers.h"

#include <utility>

#include "study/numbers/decimal.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;

// a(x − r)(x − s).
Coefficients FromRoots(long a, long r, long s) { return {a, -a * (r + s), a * r * s}; }

// Coefficients one types at a glance.
bool Small(const Coefficients& c) {
  for (const Rational& q : c)
    if (abs(q) > 30) return false;
  return true;
}

long Discriminant(long a, long b, long c) { return b * b - 4 * a * c; }

// r stops at the first whole number whose square reaches n: for 8 it stops at 3, and 9 ≠ 8.
bool IsSquare(long n) {
  if (n < 0) return false;
  long r = 0;
  while (r * r < n) ++r;
  return r * r == n;
}

// Euclid on absolute values; x % y is computed before exchange overwrites y.
long Gcd(long x, long y) {
  x = x < 0 ? -x : x;
  y = y < 0 ? -y : y;
  while (y != 0) x = std::exchange(y, x % y);
  return x;
}

}  // namespace

Coefficients PickCoefficients(ExerciseKind kind, Draw& draw) {
  // 1 is listed three times, so it comes up three times in seven.
  constexpr long kLeading[] = {1, 1, 1, -1, 2, -2, 3};
  switch (kind) {
    case ExerciseKind::kWholeRoots:
      for (;;) {
        const long r = draw.Nonzero(-6, 6), s = draw.Nonzero(-6, 6);
        const Coefficients c = FromRoots(draw.OneOf(kLeading), r, s);
        // The leading coefficient counts too: roots 6 and 5 pass with 1 (1, −11, 30) but not with
        // 2, whose c is 60.
        if (r != s && Small(c)) return c;
      }
    case ExerciseKind::kRationalRoots: {
      // s(px − m)(qx − n), m/p not whole.
      const long p = draw.Between(2, 4), q = draw.Between(1, 3);
      long m = 0;
      while (m == 0 || Gcd(m, p) != 1) m = draw.Between(-5, 5);
      // n·p = m·q would mean n/q = m/p, a double root.
      long n = 0;
      while (n == 0 || n * p == m * q) n = draw.Between(-5, 5);
      const long s = draw.Below(3) == 0 ? -1 : 1;
      // With p = 2, m = 1, q = 1, n = 3, s = 1: (2x − 1)(x − 3) gives 2, −7, 3.
      return {s * p * q, -s * (p * n + q * m), s * m * n};
    }
    case ExerciseKind::kSurdRoots:
      for (;;) {
        const long a = draw.OneOf(kLeading), b = draw.Between(-8, 8), c = draw.Nonzero(-9, 9);
        const long delta = Discriminant(a, b, c);
        if (delta > 0 && !IsSquare(delta)) return {a, b, c};
      }
    case ExerciseKind::kDoubleRoot: {
      // s(px − m)².
      const long p = draw.Between(1, 3), m = draw.Nonzero(-6, 6);
      const long s = draw.Below(3) == 0 ? -1 : 1;
      return {s * p * p, -2 * s * p * m, s * m * m};
    }
    case ExerciseKind::kNoRealRoot:
      for (;;) {
        const long a = draw.OneOf(kLeading), b = draw.Between(-6, 6), c = draw.Nonzero(-9, 9);
        if (Discriminant(a, b, c) < 0) return {a, b, c};
      }
    case ExerciseKind::kDecimals:
      // Whole roots, every coefficient divided by 2 or by 10: 0,5x² − 0,5x − 3.
      for (;;) {
        const long r = draw.Nonzero(-5, 5), s = draw.Nonzero(-5, 5);
        constexpr long kSmall[] = {1, -1, 2, 3};
        const Coefficients whole = FromRoots(draw.OneOf(kSmall), r, s);
        const Rational divisor = draw.Below(2) == 0 ? 2 : 10;
        const Coefficients c = {whole[0] / divisor, whole[1] / divisor, whole[2] / divisor};
        // Refuses a division that leaves only whole numbers: 2, −2, −12 by 2 is 1, −1, −6.
        const bool decimal =
            denominator(c[0]) != 1 || denominator(c[1]) != 1 || denominator(c[2]) != 1;
        if (r != s && decimal && Small(whole)) return c;
      }
    case ExerciseKind::kFirstDegree:
      // Braces evaluate left to right, so b is drawn before c on every compiler.
      return {0, draw.Nonzero(-5, 5), draw.Nonzero(-9, 9)};
  }
  return {1, 0, 0};
}

std::vector<Exercise> PickExercises(int count, std::uint64_t seed) {
  Draw draw(seed);
  // Each second-degree kind in turn; the first degree once on a long sheet.
  constexpr std::array<ExerciseKind, 6> kKinds = {
      ExerciseKind::kWholeRoots, ExerciseKind::kRationalRoots, ExerciseKind::kSurdRoots,
      ExerciseKind::kDoubleRoot, ExerciseKind::kNoRealRoot,    ExerciseKind::kDecimals};
  std::vector<ExerciseKind> kinds;
  for (int i = 0; i < count; ++i) kinds.push_back(kKinds[static_cast<std::size_t>(i) % 6]);
  // Replaces the last slot before the shuffle, which may then move it anywhere.
  if (count >= 7) kinds.back() = ExerciseKind::kFirstDegree;
  // Fisher–Yates, on the generator's own numbers.
  for (std::size_t i = kinds.size(); i > 1; --i) std::swap(kinds[i - 1], kinds[draw.Below(i)]);

  std::vector<Exercise> exercises;
  for (const ExerciseKind kind : kinds) {
    Exercise exercise{kind, PickCoefficients(kind, draw)};
    // Redraws within the same kind until no earlier triple is equal; proportional ones, such as 1,
    // 0, −1 and 2, 0, −2, count as different.
    for (bool repeated = true; repeated;) {
      repeated = false;
      for (const Exercise& earlier : exercises)
        repeated = repeated || earlier.coefficients == exercise.coefficients;
      if (repeated) exercise.coefficients = PickCoefficients(kind, draw);
    }
    exercises.push_back(std::move(exercise));
  }
  return exercises;
}

std::string CoefficientText(const Rational& q, std::string_view mark) {
  return Decimal(Real(q), mark);
}

}  // namespace solveur::study
