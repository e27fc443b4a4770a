#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"

namespace solveur::study::outline {
namespace {

// The factor x − root, in brackets unless it is x alone.
Formula RootFactor(const Real& root) {
  Formula f = XMinus(root);
  return f.kind == Formula::Kind::kSymbol ? f : Brackets(std::move(f));
}

// x − xᵢ for the named root: (x − x₁).
Formula NamedRootFactor(std::string_view index) {
  return Brackets(Row(Sym("x"), Op("−"), Sub("x", index)));
}

}  // namespace

void WriteFactoredForm(LessonWriter& lesson) {
  const Study& study = lesson.study();
  const QuadraticStudy& q = *study.quadratic;
  const Rational& a = (*study.coefficients)[0];
  lesson.WriteHeading(lesson.language().factoredHeading);
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      // A root 0 gives the factor x, written first: x(x + 3), not (x + 3)x.
      std::vector<Formula> factors;
      for (const Real& root : q.realRoots)
        if (root == Real(0)) factors.push_back(Sym("x"));
      for (const Real& root : q.realRoots)
        if (root != Real(0)) factors.push_back(RootFactor(root));
      lesson.WriteBlock(ChainOf(Fx(), Product(Sym("a"), NamedRootFactor("1"), NamedRootFactor("2")),
                                TimesCoefficient(a, std::move(factors), study.mark)));
      break;
    }
    case RootsKind::kDouble:
      lesson.WriteBlock(
          ChainOf(Fx(), Product(Sym("a"), Squared(NamedRootFactor("0"))), CanonicalFormula(study)));
      break;
    case RootsKind::kComplexPair:
      lesson.WriteSentence(
          lesson.language().notFactorable,
          {{"condition", Relates(Sym("Δ"), "<", Num(0))}, {"f", Fx()}, {"reals", NumberSet("ℝ")}});
      break;
  }
}

}  // namespace solveur::study::outline
