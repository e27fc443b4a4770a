/*
 * Solves a·x² + b·x + c = 0 from three coefficient texts and writes the discriminant, a verdict
 * and the roots to four text fields. Run drives the steps in order: parse, discriminant, branch on
 * its sign, roots. Products and quotients are worked out in Extended, and each named value is
 * rounded to double when stored, so later steps use the rounded value. A step that fails records
 * its error in the Solve object and returns false, which ends Run; Outcome then reports the error
 * and which fields were already written.
 */
#include "solver/solve_equation.h"

#include "solver/arithmetic.h"
#include "solver/decimal_mark.h"
#include "solver/number_text.h"

#if defined(__cpp_exceptions)
#include "solver/errors.h"
#endif

namespace solveur {
namespace {

// One solve in progress: every working value is stored, checked and traced
// here, and every result field written through here.
class Solve {
 public:
  // A reused trace is emptied by its count alone; entries from an earlier solve stay in the array
  // beyond it.
  Solve(EquationFields fields, std::string_view mark, WorkingValues* trace)
      : f(fields), mark_(mark), trace_(trace) {
    if (trace_) trace_->count = 0;
  }

  // Rounded to double and checked for overflow at this store.
  bool Store(const char* name, Extended value, double& out) {
    const fpu::Checked<double> stored = fpu::StoreDouble(value);
    // On a fault, out is left unassigned and nothing is traced, so callers must stop at false.
    if (stored.faults != 0) [[unlikely]]
      return Fail(fpu::KindOfFault(stored.faults));
    Keep(name, out = stored.value);
    return true;
  }
  bool Parse(const char* name, const TextSlot& field, double& out) {
    const std::string text = field.Text();
    const Result<double> parsed = ParseCoefficient(text, mark_);
    if (parsed.Failed()) [[unlikely]] {
      // Kept so that Outcome can pass the rejected text to ErrorMessage; for other failures it
      // stays empty.
      failedText_ = text;
      return Fail(parsed.error);
    }
    Keep(name, out = parsed.value);
    return true;
  }

  void Write(TextSlot& field, std::string_view text) {
    field.SetText(text);
    written_ |= Bit(field);
  }
  bool WriteShown(TextSlot& field, double value) {
    Result<std::string> shown = Show(value, mark_);
    if (shown.Failed()) [[unlikely]]
      return Fail(shown.error);
    Write(field, shown.value);
    return true;
  }
  void Append(TextSlot& field, std::string_view tail) { Write(field, field.Text() += tail); }
  // The field is read before the number is worked out: when that fails, the
  // field has been read and not written.
  bool AppendShown(TextSlot& field, double value) {
    std::string text = field.Text();
    Result<std::string> shown = Show(value, mark_);
    if (shown.Failed()) [[unlikely]]
      return Fail(shown.error);
    Write(field, text += shown.value);
    return true;
  }

  SolveOutcome Outcome() const {
    SolveOutcome outcome;
    outcome.error = error_;
    outcome.message = ErrorMessage(error_, failedText_);
    outcome.written = written_;
    return outcome;
  }

  const EquationFields f;

 private:
  bool Fail(ErrorKind error) {
    error_ = error;
    return false;
  }
  // No bounds check: the array's nine entries just fit the longest path, a, b, c, BSquared, AC,
  // Delta, RootDelta and two root values. Storing one more value in Run needs a larger array.
  void Keep(const char* name, double stored) {
    if (trace_) trace_->values[trace_->count++] = {name, stored};
  }
  // Compares addresses, so the field must be one of f's own; one that is not among the first three
  // counts as Afficheur4. Writing the first three gives 1 + 2 + 4 = 7.
  std::uint8_t Bit(const TextSlot& field) const {
    return &field == &f.Afficheur1   ? 1
           : &field == &f.Afficheur2 ? 2
           : &field == &f.Afficheur3 ? 4
                                     : 8;
  }

  std::string_view mark_;
  WorkingValues* trace_;
  ErrorKind error_ = ErrorKind::kNone;
  std::string failedText_;
  std::uint8_t written_ = 0;
};

// The steps in their fixed order; false at the first step that fails.
bool Run(Solve& s) {
  double a, b, c;
  if (!s.Parse("a", s.f.Coeff_a, a) || !s.Parse("b", s.f.Coeff_b, b) ||
      !s.Parse("c", s.f.Coeff_c, c))
    return false;

  // Ends as a solved outcome, not a failure; the other fields are blanked so that no earlier
  // result remains.
  if (a == 0) {
    s.Write(s.f.Afficheur1, "");
    s.Write(s.f.Afficheur2, b == 0 && c == 0 ? kAllZero : kAIsZero);
    s.Write(s.f.Afficheur3, "");
    s.Write(s.f.Afficheur4, "");
    return true;
  }

  const Extended A = a, B = b, C = c;
  double bSquared, ac, delta;
  // Delta comes from the rounded squares and products. For a = 1, b = 3, c = 2: 9 - 4 * 2 = 1,
  // then x1 = (-3 + 1) / 2 = -1 and x2 = -2.
  if (!s.Store("BSquared", B * B, bSquared) || !s.Store("AC", A * C, ac) ||
      !s.Store("Delta", static_cast<Extended>(bSquared) - 4 * static_cast<Extended>(ac), delta) ||
      !s.WriteShown(s.f.Afficheur1, delta))
    return false;

  // Not zero, since a == 0 has returned above.
  const Extended twoA = 2 * A;
  if (delta > 0) {
    double rootDelta, x1, x2;
    if (!s.Store("RootDelta", fpu::Sqrt(delta), rootDelta) ||
        !s.Store("X1", (-B + rootDelta) / twoA, x1) || !s.Store("X2", (-B - rootDelta) / twoA, x2))
      return false;
    s.Write(s.f.Afficheur2, kTwoRealRoots);
    return s.WriteShown(s.f.Afficheur3, x1) && s.WriteShown(s.f.Afficheur4, x2);
  }
  if (delta < 0) {
    double rootDelta, re, im;
    // For a = 1, b = 2, c = 5, delta is -16, so rootDelta is 4, re is -1 and im is 2.
    if (!s.Store("RootDelta", fpu::Sqrt(-static_cast<Extended>(delta)), rootDelta) ||
        !s.Store("Re", -B / twoA, re) || !s.Store("Im", rootDelta / twoA, im))
      return false;
    s.Write(s.f.Afficheur2, kComplexRoots);
    if (!s.WriteShown(s.f.Afficheur3, re)) return false;
    // The field is built in steps, so if showing im fails it keeps the real part and "+i".
    s.Append(s.f.Afficheur3, "+i");
    if (!s.AppendShown(s.f.Afficheur3, im) || !s.WriteShown(s.f.Afficheur4, re)) return false;
    s.Append(s.f.Afficheur4, "-i");
    return s.AppendShown(s.f.Afficheur4, im);
  }
  double x0;
  if (!s.Store("X0", -B / twoA, x0)) return false;
  s.Write(s.f.Afficheur2, kDoubleRoot);
  return s.WriteShown(s.f.Afficheur3, x0) && s.WriteShown(s.f.Afficheur4, x0);
}

}  // namespace

SolveOutcome TrySolveEquation(EquationFields fields, std::string_view mark, WorkingValues* trace) {
  Solve solve(fields, mark, trace);
  // The returned bool can be dropped because Fail has already stored the error.
  Run(solve);
  return solve.Outcome();
}

#if defined(__cpp_exceptions)
void SolveEquation(EquationFields fields, WorkingValues* trace) {
  SolveOutcome outcome = TrySolveEquation(fields, DecimalMark(), trace);
  if (!outcome.Solved()) Raise(outcome.error, std::move(outcome.message));
}
#endif

}  // namespace solveur
