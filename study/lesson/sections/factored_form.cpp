#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"

namespace solveur::study::outline {
namespace {

// The factor x − root, in brackets unless it is x alone.
Formula RootFactor(const Real& root, const ValueWriting& writing) {
  Formula f = XMinus(root, writing);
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
      // The factors in the roots' order, x₁ = (−b − √Δ)/(2a) first, the
      // larger root when a < 0; a root 0 gives the factor x, then written
      // first: −(x − 4)(x − 0) = −x(x − 4).
      const Real& x1 = RootByName(q, study.aPositive, true);
      const Real& x2 = RootByName(q, study.aPositive, false);
      const auto named = [&](const Real& root) {
        return root.IsZero() ? Brackets(Row(Sym("x"), Op("−"), Num(0)))
                             : RootFactor(root, lesson.writing());
      };
      Chain chain = ChainOf(Fx(), Product(Sym("a"), NamedRootFactor("1"), NamedRootFactor("2")),
                            TimesCoefficient(a, {named(x1), named(x2)}, study.mark));
      std::vector<Formula> factors;
      if (x1.IsZero() || x2.IsZero()) factors.push_back(Sym("x"));
      for (const Real* root : {&x1, &x2})
        if (*root != Real(0)) factors.push_back(RootFactor(*root, lesson.writing()));
      Continue(chain, Relation::kEquals, TimesCoefficient(a, std::move(factors), study.mark));
      lesson.WriteBlock(std::move(chain));
      break;
    }
    case RootsKind::kDouble:
      lesson.WriteBlock(ChainOf(Fx(), Product(Sym("a"), Squared(NamedRootFactor("0"))),
                                CanonicalFormula(lesson)));
      break;
    case RootsKind::kComplexPair:
      lesson.WriteSentence(
          lesson.language().notFactorable,
          {{"condition", Relates(Sym("Δ"), "<", Num(0))}, {"f", Fx()}, {"reals", NumberSet("ℝ")}});
      break;
  }
}

}  // namespace solveur::study::outline
