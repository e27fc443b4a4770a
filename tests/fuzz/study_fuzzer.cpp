// Arbitrary bytes as the three coefficient texts and the decimal mark, laid
// out as for solve_fuzzer (so that its seeds serve here too): the study and
// every printer of it never throw nor hang, every exact root it gives is
// one, checked by putting it back into the equation, and its pictures are
// drawn.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "solver/arithmetic.h"
#include "study/documents/latex_document.h"
#include "study/picture/svg_printer.h"
#include "study/picture/tikz_printer.h"
#include "study/print/json_printer.h"
#include "study/print/mathml_printer.h"
#include "study/print/text_printer.h"
#include "study/study.h"
#include "tests/fuzz/fuzzed_mark.h"
#include "tests/support/printed_study.h"

namespace {

using solveur::study::Rational;
using solveur::study::Real;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "wrong study: %s\n", what);
  std::abort();
}

// f(p + q√r) = [a(p² + q²r) + bp + c] + [2apq + bq]√r.
void RequireRealRoot(const Rational& a, const Rational& b, const Rational& c, const Real& x) {
  const Rational& p = x.rational;
  const Rational& q = x.sqrtFactor;
  const Rational r(x.sqrtOf);
  Require(a * (p * p + q * q * r) + b * p + c == 0, "a real root that is not one");
  Require(x.IsRational() || 2 * a * p * q + b * q == 0, "an irrational root that is not one");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  solveur::fpu::LoadStartupEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string mark = solveur::fuzz::Mark(in);
  const std::string a = in.ConsumeRandomLengthString();
  const std::string b = in.ConsumeRandomLengthString();
  const std::string c = in.ConsumeRemainingBytesAsString();
  const solveur::study::StudyOutcome outcome = solveur::study::StudyTrinomial(a, b, c, mark);
  if (!outcome.Studied()) {
    Require(!outcome.message.empty(), "a rejection without the window's message");
    return 0;
  }
  const solveur::study::Study& study = outcome.study;
  // Every printer of the study: a new one takes its place in this list.
  Require(!solveur::study::printed::Lines(study).empty(), "a study without text");
  Require(!solveur::study::printed::Json(study).empty(), "a study without JSON");
  Require(!solveur::study::printed::MathMl(study).empty(), "a study without MathML");
  Require(!solveur::study::printed::LatexBody(study).empty(), "a study without LaTeX");
  // The pictures' frame widens its ticks a bounded number of times, whatever
  // the values' lengths; a picture exactly where the coefficients are known.
  const bool drawn = !solveur::study::printed::Svg(study).empty();
  Require(drawn == !solveur::study::printed::Tikz(study).empty(), "one picture without the other");
  Require(drawn == study.coefficients.has_value(), "a picture missing, or one of nothing");
  if (!study.coefficients) return 0;
  const auto& [ea, eb, ec] = *study.coefficients;
  if (study.quadratic) {
    const solveur::study::QuadraticStudy& q = *study.quadratic;
    Require(q.delta == eb * eb - 4 * ea * ec, "a wrong discriminant");
    for (const Real& x : q.realRoots) RequireRealRoot(ea, eb, ec, x);
    if (q.rootsKind == solveur::study::RootsKind::kComplexPair) {
      // f(p + is) = a(p² − s²) + bp + c + i·s(2ap + b), s = q√r.
      for (const solveur::study::Complex& z : q.complexRoots) {
        const Rational& p = z.re.rational;
        const Rational s2 = z.im.IsRational()
                                ? z.im.rational * z.im.rational
                                : z.im.sqrtFactor * z.im.sqrtFactor * Rational(z.im.sqrtOf);
        Require(z.re.IsRational() && ea * (p * p - s2) + eb * p + ec == 0 && 2 * ea * p + eb == 0,
                "a complex root that is not one");
      }
    }
  } else if (study.linear &&
             study.linear->solutions == solveur::study::LinearStudy::Solutions::kOne) {
    Require(eb * study.linear->root + ec == 0, "a wrong solution of b·x + c = 0");
  }
  return 0;
}
