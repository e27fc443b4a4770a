/*
 * Replays the solve action in MPFR so that its results, stored values and error can be compared
 * with production. Each operation is rounded to the extended format first and then to double when
 * stored, which keeps the two roundings apart. Solve drives a Solver that writes fields and
 * appends stored values straight into the caller's outcome. The order of its calls is therefore
 * part of the result: a failure throws Stop, and whatever was written or stored before it remains.
 * SolveEquation catches the Stop and adds its kind and message.
 */
#include "tests/reference/equation.h"

#include "tests/reference/coefficient_parse.h"
#include "tests/reference/float_formats.h"
#include "tests/reference/thousandths.h"

namespace solveur::reference {
namespace {

// Stops the action: the fields keep what they show at that point.
struct Stop {
  ErrorKind error;
  std::string message;
};

// Numerators, in extended.
mpfr_ptr Exactly(Real& into, double x) {
  mpfr_set_d(into, x, MPFR_RNDN);
  return into;
}
mpfr_ptr Sum(Real& into, double x, double y) {
  mpfr_set_d(into, x, MPFR_RNDN);
  ToExtended(into, mpfr_add_d(into, into, y, MPFR_RNDN));
  return into;
}

// Holds a reference to the outcome, which must outlive it; an exception thrown midway loses
// nothing already recorded there.
class Solver {
 public:
  explicit Solver(SolveOutcome& outcome, std::string_view mark) : outcome_(outcome), mark_(mark) {}

  double Parse(const char* name, std::string_view text) {
    const ParseOutcome parsed = ParseCoefficient(text, mark_);
    if (parsed.error != ErrorKind::kNone)
      throw Stop{parsed.error, ErrorMessage(parsed.error, text)};
    return Stored(name, parsed.value);
  }

  // Every other working value: computed in extended into `x`, then stored as a double.
  double Store(const char* name, mpfr_srcptr x) {
    // Only overflow stops the action. Underflow passes silently: b = 1e-200 gives 1e-400, which
    // extended still holds but which is stored as 0.
    const StoredDouble stored = StoreDouble(x);
    if (stored.overflow) Fail(ErrorKind::kOverflow);
    return Stored(name, stored.value);
  }

  double Product(const char* name, double x, double y) {
    Real p(kExtended.precision);
    mpfr_set_d(p, x, MPFR_RNDN);
    // Two 53-bit factors can need 106 bits; the product is rounded to 64 here and to 53 in Store.
    ToExtended(p, mpfr_mul_d(p, p, y, MPFR_RNDN));
    return Store(name, p);
  }

  double Discriminant(double bSquared, double ac) {
    Real fourAc(kExtended.precision);
    mpfr_set_d(fourAc, ac, MPFR_RNDN);
    mpfr_mul_2ui(fourAc, fourAc, 2, MPFR_RNDN);  // exact
    Real delta(kExtended.precision);
    mpfr_set_d(delta, bSquared, MPFR_RNDN);
    ToExtended(delta, mpfr_sub(delta, delta, fourAc, MPFR_RNDN));
    return Store("Delta", delta);
  }

  double SquareRoot(double x) {
    Real root(kExtended.precision);
    // Needs x >= 0, which Solve ensures by passing -delta when delta is negative.
    mpfr_set_d(root, x, MPFR_RNDN);
    ToExtended(root, mpfr_sqrt(root, root, MPFR_RNDN));
    return Store("RootDelta", root);
  }

  // numerator ÷ (2 × a), the divisor formed in extended, then stored.
  double OverTwoA(const char* name, mpfr_ptr numerator, double a) {
    Real divisor(kExtended.precision);
    mpfr_set_d(divisor, a, MPFR_RNDN);
    mpfr_mul_2ui(divisor, divisor, 1, MPFR_RNDN);  // exact
    // The quotient overwrites the caller's numerator, so a second root has to build its numerator
    // again.
    ToExtended(numerator, mpfr_div(numerator, numerator, divisor, MPFR_RNDN));
    return Store(name, numerator);
  }

  std::string Shown(double x) {
    ShowOutcome shown = Show(x, mark_);
    if (shown.error != ErrorKind::kNone) Fail(shown.error);
    return std::move(shown.text);
  }

  void Write(int field, std::string text) {
    outcome_.results[static_cast<std::size_t>(field - 1)] = std::move(text);
  }
  const std::string& Read(int field) const {
    return outcome_.results[static_cast<std::size_t>(field - 1)];
  }

 private:
  [[noreturn]] static void Fail(ErrorKind error) { throw Stop{error, ErrorMessage(error)}; }

  double Stored(const char* name, double value) {
    outcome_.stored.push_back({name, value});
    return value;
  }

  SolveOutcome& outcome_;
  std::string_view mark_;
};

void Solve(Solver& s, std::string_view textA, std::string_view textB, std::string_view textC) {
  const double a = s.Parse("a", textA);
  const double b = s.Parse("b", textB);
  const double c = s.Parse("c", textC);
  // Also true for -0. Only a, b and c have been stored by then, and all four fields are replaced.
  if (a == 0) {
    s.Write(1, "");
    s.Write(2, b == 0 && c == 0 ? "! Tous les coefficients sont nuls !" : "Le coefficient a = 0 !");
    s.Write(3, "");
    s.Write(4, "");
    return;
  }
  const double bSquared = s.Product("BSquared", b, b);
  const double ac = s.Product("AC", a, c);
  const double delta = s.Discriminant(bSquared, ac);
  // Delta is shown before any root is computed, so a later overflow leaves the new field 1 beside
  // the old fields 2 to 4.
  s.Write(1, s.Shown(delta));
  if (delta > 0) {
    const double rootDelta = s.SquareRoot(delta);
    Real numerator(kExtended.precision);
    const double x1 = s.OverTwoA("X1", Sum(numerator, -b, rootDelta), a);
    const double x2 = s.OverTwoA("X2", Sum(numerator, -b, -rootDelta), a);
    // Written only once both roots are stored: if X2 overflows, X1 is in the trace but field 2
    // still has its earlier text.
    s.Write(2, "Il existe 2 racines réelles");
    s.Write(3, s.Shown(x1));
    s.Write(4, s.Shown(x2));
  } else if (delta < 0) {
    const double rootDelta = s.SquareRoot(-delta);
    Real numerator(kExtended.precision);
    const double re = s.OverTwoA("Re", Exactly(numerator, -b), a);
    // Im takes the sign of a: for a = -1, b = 0, c = -1, delta is -4, the root 2 and Im 2 ÷ -2 =
    // -1.
    const double im = s.OverTwoA("Im", Exactly(numerator, rootDelta), a);
    s.Write(2, "Il existe 2 racines complexes conjugées");
    s.Write(3, s.Shown(re));
    // Written back before Im is shown, so a failure there leaves the real part followed by "+i" in
    // field 3.
    s.Write(3, s.Read(3) + "+i");
    {
      std::string text = s.Read(3);  // read before show(Im) is computed
      s.Write(3, text + s.Shown(im));
    }
    s.Write(4, s.Shown(re));
    s.Write(4, s.Read(4) + "-i");
    {
      std::string text = s.Read(4);
      s.Write(4, text + s.Shown(im));
    }
  } else {
    Real numerator(kExtended.precision);
    const double x0 = s.OverTwoA("X0", Exactly(numerator, -b), a);
    s.Write(2, "Il existe 1 racine double X0");
    s.Write(3, s.Shown(x0));
    s.Write(4, s.Shown(x0));
  }
}

}  // namespace

SolveOutcome SolveEquation(std::string_view a, std::string_view b, std::string_view c,
                           ResultTexts before, std::string_view mark) {
  SolveOutcome outcome{std::move(before), ErrorKind::kNone, {}, {}};
  Solver solver(outcome, mark);
  try {
    Solve(solver, a, b, c);
  } catch (Stop& stop) {
    outcome.error = stop.error;
    outcome.message = std::move(stop.message);
  }
  return outcome;
}

}  // namespace solveur::reference
