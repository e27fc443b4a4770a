// The exact study of a·x² + b·x + c, from the coefficient texts exactly as
// typed: what a lycée lesson on the second degree asks for, as data. The
// printers (text_printer.h, json_printer.h, ...) write it; nothing here is a
// text for the reader, except the window's own texts kept for comparison.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/failure.h"
#include "study/numbers/exact_number.h"

namespace solveur::study {

// What the window shows for the same texts (its four result fields, or the
// error that stopped its solve after the coefficients were read).
struct WindowAnswer {
  std::array<std::string, 4> fields;  // Afficheur1 to Afficheur4
  ErrorKind error = ErrorKind::kNone;
  std::string message;  // the error's message, without a closing full stop
};

// How the exact roots fall, for a ≠ 0.
enum class RootsKind : unsigned char {
  kTwoReal,     // Δ > 0: realRoots = {x₁, x₂}, x₁ < x₂
  kDouble,      // Δ = 0: realRoots = {x₀}
  kComplexPair  // Δ < 0: complexRoots = {p − i·q√r, p + i·q√r}, q√r > 0
};

// The sign table: intervals in order from −∞ to +∞, the trinomial's sign
// inside each; it is zero at each finite end.
struct SignInterval {
  Bound from, to;
  Sign sign = Sign::kPositive;
};

// The second-degree study, a ≠ 0: the canonical form a(x − α)² + β, and f
// decreasing then increasing (a > 0, β the minimum) or the reverse, turning
// at x = α.
struct QuadraticStudy {
  Rational delta;    // b² − 4ac
  Real rootOfDelta;  // √|Δ|, its squares taken out: √88 = 2√22
  RootsKind rootsKind = RootsKind::kTwoReal;
  std::vector<Real> realRoots;               // ascending
  std::array<Complex, 2> complexRoots = {};  // when kComplexPair
  Rational sum, product;                     // S = −b/a, P = c/a
  Rational vertexX, vertexY;                 // α = −b/(2a), β = −Δ/(4a)
  std::vector<SignInterval> signs;
};

// a = 0: b·x + c = 0.
struct LinearStudy {
  enum class Solutions : unsigned char { kOne, kAll, kNone };
  Solutions solutions = Solutions::kOne;
  Rational root;                    // −c/b, when kOne
  std::vector<SignInterval> signs;  // when kOne: the sign of b·x + c on each side
};

// Why some of the study is left out: an exact value that would run to an
// unreasonable length.
struct TooLong {
  // Which coefficients: "a", "b", "c".
  std::vector<std::string> values;
  bool Any() const { return !values.empty(); }
  // What the study still gives: the coefficients that are not too long, and
  // for degree 2 with a and b among them, the axis x = −b/(2a) and S = −b/a.
  std::array<std::optional<Rational>, 3> known;
  std::optional<Rational> axis, sum;
};

struct Study {
  std::string mark;                  // the run's decimal mark, for the printers
  std::array<std::string, 3> texts;  // the coefficient texts as typed
  // The coefficients exactly; not set when a coefficient is too long.
  std::optional<std::array<Rational, 3>> coefficients;
  int degree = 2;                           // 2 when a ≠ 0, 1 when a = 0 ≠ b, 0 when a = b = 0
  std::optional<QuadraticStudy> quadratic;  // degree 2, unless too long
  std::optional<LinearStudy> linear;        // degree 1 or 0, unless too long
  // Known even when too long: the sign of a (degree 2); a > 0 gives a
  // minimum, a < 0 a maximum.
  bool aPositive = true;
  TooLong tooLong;
  WindowAnswer window;
  // Whether the window's verdict and its shown numbers are those of the exact
  // study, rounded as the window rounds (window_check.h); unknown when too
  // long.
  std::optional<bool> windowAgrees;
};

// The study, or the error that the window gives for a coefficient it
// rejects (and then no study).
struct StudyOutcome {
  ErrorKind error = ErrorKind::kNone;
  std::string message;  // the window's message, without a closing full stop
  Study study;          // when error == kNone
  bool Studied() const { return error == ErrorKind::kNone; }
};

// Studies a·x² + b·x + c from the texts of the three coefficient fields, read
// with `mark` as the decimal separator by the window's own rule. Never throws;
// fast for any text that the window accepts. Runs the window's solve, so it
// needs the solver's arithmetic environment (fpu::LoadStartupEnvironment).
StudyOutcome StudyTrinomial(std::string_view a, std::string_view b, std::string_view c,
                            std::string_view mark);

}  // namespace solveur::study
