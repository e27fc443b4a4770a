#include "solve_equation.h"

#include "number_text.h"
#include "x87.h"

namespace solveur {
namespace {

constexpr std::string_view kAIsZero = "Le coefficient a = 0 !";
constexpr std::string_view kAllZero = "! Tous les coefficients sont nuls !";
constexpr std::string_view kTwoRealRoots = "Il existe 2 racines réelles";
constexpr std::string_view kComplexRoots = "Il existe 2 racines complexes conjugées";
constexpr std::string_view kDoubleRoot = "Il existe 1 racine double X0";

// Every working value goes through here: rounded to double, checked for
// overflow at this store, and traced when asked.
class Store {
 public:
  explicit Store(WorkingValues* trace) : trace_(trace) {
    if (trace_) trace_->count = 0;
  }
  double operator()(const char* name, Extended value) { return Keep(name, x87::StoreDouble(value)); }
  double Keep(const char* name, double stored) {
    if (trace_) trace_->values[trace_->count++] = {name, stored};
    return stored;
  }

 private:
  WorkingValues* trace_;
};

void Append(TextSlot& field, std::string_view tail) { field.SetText(field.Text() += tail); }

// The field is read before the number is worked out: when that fails, the
// field has been read and not written.
void AppendShown(TextSlot& field, double value) {
  std::string text = field.Text();
  text += Show(value);
  field.SetText(text);
}

}  // namespace

void SolveEquation(EquationFields f, WorkingValues* trace) {
  Store store(trace);
  const double a = store.Keep("a", ParseCoefficient(f.Coeff_a.Text()));
  const double b = store.Keep("b", ParseCoefficient(f.Coeff_b.Text()));
  const double c = store.Keep("c", ParseCoefficient(f.Coeff_c.Text()));

  if (a == 0) {
    f.Afficheur1.SetText("");
    f.Afficheur2.SetText(b == 0 && c == 0 ? kAllZero : kAIsZero);
    f.Afficheur3.SetText("");
    f.Afficheur4.SetText("");
    return;
  }

  const Extended A = a, B = b, C = c;
  const double bSquared = store("BSquared", B * B);
  const double ac = store("AC", A * C);
  const double delta = store("Delta", static_cast<Extended>(bSquared) - 4 * static_cast<Extended>(ac));
  f.Afficheur1.SetText(Show(delta));

  const Extended twoA = 2 * A;
  if (delta > 0) {
    const double rootDelta = store("RootDelta", x87::Sqrt(delta));
    const double x1 = store("X1", (-B + rootDelta) / twoA);
    const double x2 = store("X2", (-B - rootDelta) / twoA);
    f.Afficheur2.SetText(kTwoRealRoots);
    f.Afficheur3.SetText(Show(x1));
    f.Afficheur4.SetText(Show(x2));
  } else if (delta < 0) {
    const double rootDelta = store("RootDelta", x87::Sqrt(-static_cast<Extended>(delta)));
    const double re = store("Re", -B / twoA);
    const double im = store("Im", rootDelta / twoA);
    f.Afficheur2.SetText(kComplexRoots);
    f.Afficheur3.SetText(Show(re));
    Append(f.Afficheur3, "+i");
    AppendShown(f.Afficheur3, im);
    f.Afficheur4.SetText(Show(re));
    Append(f.Afficheur4, "-i");
    AppendShown(f.Afficheur4, im);
  } else {
    const double x0 = store("X0", -B / twoA);
    f.Afficheur2.SetText(kDoubleRoot);
    f.Afficheur3.SetText(Show(x0));
    f.Afficheur4.SetText(Show(x0));
  }
}

}  // namespace solveur
