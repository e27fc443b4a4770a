/*
 * Writes the roots of a quadratic, real or complex, as worked chains that go from letters to the
 * coefficients' values to the result. WriteSolutions branches on the kind of roots: two real roots
 * or a double one are worked out in full, while a complex pair gets only the sentence that there
 * is no real root. WriteComplexSolutions works that pair out in ℂ and ends with its sum and
 * product. Both read study.quadratic, and the working needs study.coefficients too, so the two
 * must be set beforehand.
 */
#include "study/lesson/sections/sections.h"
#include "study/lesson/steps.h"
#include "study/numbers/decimal.h"

namespace solveur::study::outline {
namespace {

// (−b ∓ √Δ)/(2a) as the lesson defines the roots; `imaginary` for i√(−Δ).
Formula RootDefinition(bool minus, bool imaginary) {
  // The sign between −b and the root comes from `minus` alone, so a caller passes the same flag
  // here and to RootSubstituted to keep the two members of a chain in step.
  Formula top = Row(Op("−"), Sym("b"), Op(minus ? "−" : "+"));
  if (imaginary) {
    top.children.push_back(Product(Sym("i"), Root(Negated(Sym("Δ")))));
  } else {
    top.children.push_back(Root(Sym("Δ")));
  }
  return Over(std::move(top), TwoA());
}

// (−b ∓ √Δ) over 2a with the coefficients' values; `imaginary` for i√(−Δ).
Formula RootSubstituted(const Study& study, bool minus, bool imaginary) {
  const QuadraticStudy& q = *study.quadratic;
  const auto& [a, b, c] = *study.coefficients;
  Formula top = Row();
  // With b = 0 the top starts at the root itself, and the "+" below is dropped as well. With b =
  // −5 and Δ = 1 the two tops read 5 − 1 and 5 + 1.
  if (b.sign() != 0) Append(top, CoefficientFormula(-b, study.mark));
  if (minus) {
    top.children.push_back(Op("−"));
  } else if (!top.children.empty()) {
    top.children.push_back(Op("+"));
  }
  // Imaginary reads rootOfDelta as the magnitude √(−Δ); the sign before i has already been written
  // above.
  Append(top, imaginary                    ? Imaginary(q.rootOfDelta)
              : q.rootOfDelta.IsRational() ? CoefficientFormula(q.rootOfDelta.rational, study.mark)
                                           : RealFormula(q.rootOfDelta));
  if (2 * a == 1) return top;  // (1 − 3)/1 is 1 − 3
  return Over(std::move(top), CoefficientFormula(2 * a, study.mark));
}

// "re −" or "re +", before the imaginary part: the real part written by
// `part`, left out when 0.
template <class Part>
Formula RealPartThenSign(const Complex& z, bool negative, Part part) {
  Formula row = Row();
  if (z.re.rational.sign() != 0) Append(row, part(z.re));
  if (negative) {
    row.children.push_back(Op("−"));
  } else if (!row.children.empty()) {
    row.children.push_back(Op("+"));
  }
  return row;
}

}  // namespace

void WriteSolutions(LessonWriter& lesson) {
  const Study& study = lesson.study();
  const Language& language = lesson.language();
  const QuadraticStudy& q = *study.quadratic;
  const Rational& a = (*study.coefficients)[0];
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      lesson.WriteSentence(language.twoRealRoots, {{"condition", Relates(Sym("Δ"), ">", Num(0))}});
      lesson.WriteHeading(language.solutionsHeading);
      WriteRootOfDelta(lesson);
      // x₁ = (−b − √Δ)/(2a) whatever the sign of a: the smaller root when a > 0.
      for (const bool minus : {true, false}) {
        const Real& value = RootByName(q, study.aPositive, minus);
        Chain chain = ChainOf(Sub("x", minus ? "1" : "2"), RootDefinition(minus, false),
                              RootSubstituted(study, minus, false));
        // The value comes last. Where the substituted form already reads the same as the
        // definition, Continue has dropped the repeat.
        lesson.AppendValue(chain, value);
        lesson.WriteBlock(std::move(chain));
      }
      break;
    }
    case RootsKind::kDouble: {
      lesson.WriteSentence(language.doubleRoot, {{"condition", Relates(Sym("Δ"), "=", Num(0))}});
      lesson.WriteHeading(language.solutionHeading);
      // Both roots merge when Δ = 0, so no ∓ term is needed. For a = 1 and b = −6 the chain goes
      // through 6/2.
      Chain chain = ChainOf(Sub("x", "0"), MinusOver("b", TwoA()),
                            Ratio(-(*study.coefficients)[1], 2 * a, study.mark));
      lesson.AppendValue(chain, q.realRoots[0]);
      lesson.WriteBlock(std::move(chain));
      break;
    }
    case RootsKind::kComplexPair:
      // With Δ < 0, f never reaches 0 and keeps the sign of a over all of ℝ, hence the word chosen
      // from aPositive.
      lesson.WriteSentence(
          language.noRealRoot,
          {{"condition", Relates(Sym("Δ"), "<", Num(0))},
           {"f", Fx()},
           {"sign", std::string(study.aPositive ? language.positive : language.negative)}});
      break;
  }
}

void WriteComplexSolutions(LessonWriter& lesson) {
  const Study& study = lesson.study();
  const QuadraticStudy& q = *study.quadratic;
  lesson.WriteHeading(lesson.language().complexHeading);
  lesson.WriteSentence(lesson.language().complexRoots, {{"complexes", NumberSet("ℂ")}});
  WriteRootOfDelta(lesson);
  for (const bool minus : {true, false}) {
    // z₁ = (−b − i√(−Δ))/(2a): its imaginary part is negative when a > 0.
    const Complex& z = q.complexRoots[minus == study.aPositive ? 0 : 1];
    const bool negative = minus == study.aPositive;
    // RealPartThenSign writes the sign as an operator, so what follows it must carry none.
    const Real magnitude = Magnitude(z.im);
    Chain chain = ChainOf(Sub("z", minus ? "1" : "2"), RootDefinition(minus, true),
                          RootSubstituted(study, minus, true));
    Formula value = RealPartThenSign(z, negative, [&](const Real& x) { return lesson.Value(x); });
    Append(value, Imaginary(magnitude));
    Continue(chain, Relation::kEquals, std::move(value));
    // Two whole parts, as in 1 + i, already read as decimals, and a further member would add
    // nothing.
    if (!IsWhole(z.re) || !IsWhole(magnitude)) {
      // Each part as a lesson writes it, the rounding of either noted.
      bool exact = true;
      // Captures by reference, so the copy that RealPartThenSign receives still updates the same
      // `exact`.
      const auto decimal = [&](const Real& x) {
        if (IsWhole(x)) return RationalFormula(x.rational);
        LessonDecimal written = LessonDecimalOf(x, study.mark);
        lesson.NoteRounding(written);
        exact = exact && written.exact;
        return SignedDecimal(std::move(written.text));
      };
      Formula approximation = RealPartThenSign(z, negative, decimal);
      approximation.children.push_back(Product(decimal(magnitude), Sym("i")));
      // `exact` is settled only once both parts have been written, so the relation is chosen after
      // them. One rounded part is enough for ≈: in 1/2 − i√3/2, the √3/2 decides it.
      Continue(chain, exact ? Relation::kEquals : Relation::kApprox, std::move(approximation));
    }
    lesson.WriteBlock(std::move(chain));
  }
  WriteSumAndProduct(lesson, Row(Sub("z", "1"), Op("+"), Sub("z", "2")),
                     Row(Sub("z", "1"), Op("×"), Sub("z", "2")));
}

}  // namespace solveur::study::outline
