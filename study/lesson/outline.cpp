/*
 * Turns a finished study into the blocks of a French lesson. Build writes the statement, then
 * follows one of three paths: the second degree, the first degree with its constant cases, or a
 * shortened lesson when the exact coefficients are absent. Sections append to one shared document,
 * so the order of the calls is the order of reading. Calculations are chains of equal or rounded
 * members, and a shared flag remembers any rounding, so that Build can put the note about it ahead
 * of the sections once they are written.
 */
#include "study/lesson/outline.h"

#include <cstddef>
#include <utility>

#include "study/lesson/formula.h"
#include "study/lesson/solution_set_layout.h"
#include "study/lesson/window_remark.h"
#include "study/numbers/decimal.h"
#include "study/numbers/exact_coefficient.h"

namespace solveur::study::outline {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

namespace {

Run Words(std::string_view text) { return Run{std::string(text), std::nullopt}; }
Run Math(Formula f) { return Run{{}, std::move(f)}; }

// name = value, as one formula.
Formula Equals(Formula name, Formula value) {
  Formula row = Row(std::move(name));
  row.children.push_back(Op("="));
  Append(row, std::move(value));
  return row;
}
Formula Relates(Formula left, std::string_view op, Formula right) {
  Formula row = Row(std::move(left), Op(op));
  Append(row, std::move(right));
  return row;
}

// A value in a product: in brackets when negative or a fraction, 4 × (1/3).
Formula Factor(const Rational& q, std::string_view mark) {
  Formula f = CoefficientFormula(q, mark);
  return q.sign() < 0 || f.kind == Formula::Kind::kFraction ? Brackets(std::move(f)) : f;
}
// A power's base: in brackets when negative or a fraction.
Formula Base(const Rational& q, std::string_view mark) {
  // Only a plain number or decimal stays bare. Any other form gets brackets, since an exponent set
  // after −3 or 1/2 would seem to bear on a part of it: (−3)², not −3².
  Formula f = CoefficientFormula(q, mark);
  return f.kind == Formula::Kind::kNumber || f.kind == Formula::Kind::kDecimal
             ? f
             : Brackets(std::move(f));
}

// x as the window writes it, with three places where it is rounded.
Formula DecimalFormula(const Real& x, std::string_view mark) {
  // A whole part of a complex value is a number, its digits those alone.
  if (IsWhole(x)) return RationalFormula(x.rational);
  std::string text = ThreePlaces(x, mark);
  // The sign is taken off the text and put back as a formula, so that the leaf holds digits and
  // mark alone: "-0,5" becomes the opposite of 0,5.
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  Formula f = Leaf(Formula::Kind::kDecimal, text);
  return negative ? Negated(std::move(f)) : f;
}

// |imaginary part|·i as a lesson writes it: i, 2i, 3i/2, i√3, 2i√3/3.
Formula Imaginary(const Real& magnitude) {
  // The magnitude is a rational or a rational times a root; a rational part beside a root would be
  // dropped here. For 2√3/3 the factor q is 2/3: its numerator gives the product 2i√3, its
  // denominator the 3 below. The caller writes the sign.
  const Rational& q = magnitude.IsRational() ? magnitude.rational : magnitude.sqrtFactor;
  std::vector<Formula> factors;
  if (numerator(q) != 1) factors.push_back(Num(numerator(q)));
  factors.push_back(Sym("i"));
  if (!magnitude.IsRational()) factors.push_back(Root(Num(magnitude.sqrtOf)));
  Formula top = factors.size() == 1 ? std::move(factors.front()) : Product(std::move(factors));
  if (denominator(q) == 1) return top;
  return Over(std::move(top), Num(denominator(q)));
}

// Each part loses its sign on its own, so this is |x| only when one part is zero or both signs
// agree: 3 − √5 would give 3 + √5. It serves for imaginary parts, which have a single term.
Real Magnitude(const Real& x) {
  if (x.IsRational()) return Real(abs(x.rational));
  return Real(abs(x.rational), abs(x.sqrtFactor), x.sqrtOf);
}

// x − root as the lesson writes it: x − 3/2, x + 3 + √22, x − (1 − √5)/2,
// x + (3 + √5)/2, or x alone for the root 0.
Formula XMinus(const Real& root) {
  if (root == Real(0)) return Sym("x");
  // The sign of the root is that of its rational part, or of its radical when the rational part is
  // zero. It decides between "x −" and "x +".
  const bool negative =
      root.rational.sign() < 0 || (root.rational.sign() == 0 && root.sqrtFactor.sign() < 0);
  // For the root −3 + √22 the opposite is 3 − √22, and the row reads x + 3 − √22. After a plus the
  // terms keep their signs; after a minus, those of a row must be switched below.
  const Real opposite = negative ? Real(-root.rational, -root.sqrtFactor, root.sqrtOf) : root;
  Formula row = Row(Sym("x"), Op(negative ? "+" : "−"));
  Formula value = RealFormula(opposite.IsRational() ? Real(opposite.rational) : opposite);
  if (!negative && value.kind == Formula::Kind::kRow) {
    // x − (3 − √5): the terms folded, x − 3 + √5.
    for (Formula& item : value.children)
      if (item.kind == Formula::Kind::kOperator) item.text = item.text == "−" ? "+" : "−";
  }
  Append(row, std::move(value));
  return row;
}

// a·(…) with the factor 1 left out and −1 as a minus sign.
Formula Led(const Rational& a, std::vector<Formula> factors, std::string_view mark) {
  // The magnitude goes in as the first factor and the sign stays outside the product: a = −2 gives
  // −2(…), a = −1 gives −(…), a = 1 the factors alone. The list must hold at least one factor.
  if (abs(a) != 1) factors.insert(factors.begin(), CoefficientFormula(abs(a), mark));
  Formula product = factors.size() == 1 ? std::move(factors.front()) : Product(std::move(factors));
  return a.sign() < 0 ? Negated(std::move(product)) : product;
}

// Writes one lesson for one study. It is good for a single Build, which moves the document out,
// and the study it refers to must stay alive until then.
class Builder {
 public:
  explicit Builder(const Study& study) : study_(study), mark_(study.mark) {}

  Document Build() {
    document_.mark = study_.mark;
    // This test must come before the coefficients are read below, since the optional is empty for
    // a study that is too long. That path writes its own statement and its own remark on the
    // window.
    if (!study_.coefficients) {
      TooLongStudy();
      // A member is not moved implicitly on return; without std::move the whole document would be
      // copied.
      return std::move(document_);
    }
    const auto& [a, b, c] = *study_.coefficients;
    const Formula trinomial = TrinomialFormula(a, b, c, mark_);
    if (study_.degree == 2) {
      Say({Words("Étude du trinôme "), Math(Equals(Fx(), trinomial)), Words(" et de l'équation "),
           Math(Equals(Fx(), Num(0)))});
    } else {
      Say({Words("Étude de l'équation "), Math(Equals(trinomial, Num(0)))});
    }
    Say({Math(Equals(Sym("a"), CoefficientFormula(a, mark_))), Words(" ; "),
         Math(Equals(Sym("b"), CoefficientFormula(b, mark_))), Words(" ; "),
         Math(Equals(Sym("c"), CoefficientFormula(c, mark_)))});
    // An empty text means that there is nothing to remark, and no block is added.
    if (std::string differs = WindowDiffers(study_); !differs.empty())
      Add(WindowRemark{std::move(differs)});
    // The place of the rounding note is kept as an index, because whether a value gets rounded is
    // known only after the sections are written, and adding blocks may invalidate an iterator.
    const std::size_t note = document_.blocks.size();
    // One of the two results must be present: Quadratic reads study_.quadratic and Linear reads
    // study_.linear without testing them.
    if (study_.quadratic) {
      Quadratic();
    } else {
      Linear();
    }
    if (rounded_) {
      document_.blocks.insert(document_.blocks.begin() + static_cast<std::ptrdiff_t>(note),
                              Paragraph{{Words("Les valeurs précédées de "), Math(Op("≈")),
                                         Words(" sont arrondies au millième.")}});
    }
    return std::move(document_);
  }

 private:
  void Add(Block block) { document_.blocks.push_back(std::move(block)); }
  void Title(std::string_view text) { Add(Heading{std::string(text)}); }
  // A sentence; a letter between dollars in its words, "$a$", is a symbol.
  void Say(std::vector<Run> runs) {
    Paragraph paragraph;
    for (Run& run : runs) {
      if (run.formula) {
        paragraph.runs.push_back(std::move(run));
        continue;
      }
      std::string_view words = run.text;
      // Each turn takes the words before a dollar, the symbol up to the next dollar, and goes on
      // after it. "du signe de $a$, positif" gives words, the symbol a, then words. Dollars must
      // come in pairs. The view stays valid because Words copies the text and runs outlives the
      // loop.
      for (std::size_t at; (at = words.find('$')) != std::string_view::npos;) {
        const std::size_t end = words.find('$', at + 1);
        if (at > 0) paragraph.runs.push_back(Words(words.substr(0, at)));
        paragraph.runs.push_back(Math(Sym(words.substr(at + 1, end - at - 1))));
        words.remove_prefix(end + 1);
      }
      if (!words.empty()) paragraph.runs.push_back(Words(words));
    }
    Add(std::move(paragraph));
  }

  // Chains, each member left out where it would repeat the one before.
  static void Then(Chain& chain, Relation relation, Formula member) {
    // The relation is dropped together with a repeated member, so a chain keeps one relation fewer
    // than its members, as Inline expects. Formulas are compared, not values: 1/2 and 0,5 both
    // stay.
    if (!chain.members.empty() && chain.members.back() == member) return;
    if (!chain.members.empty()) chain.relations.push_back(relation);
    chain.members.push_back(std::move(member));
  }
  // The fold adds the members from left to right, each through Then, so a step that repeats the
  // one before it disappears here too.
  template <class... F>
  static Chain Start(F&&... members) {
    Chain chain;
    (Then(chain, Relation::kEquals, std::forward<F>(members)), ...);
    return chain;
  }
  // The exact value, then its decimal: "= 0,5" when exact, "≈ 0,333".
  void Value(Chain& chain, const Real& x) {
    Then(chain, Relation::kEquals, RealFormula(x));
    if (IsWhole(x)) return;
    const bool exact = IsExactDecimal(x);
    // Once set, the flag stays set for the rest of the lesson; a single rounded value is enough
    // for the note in Build.
    rounded_ = rounded_ || !exact;
    Then(chain, exact ? Relation::kEquals : Relation::kApprox, DecimalFormula(x, mark_));
  }
  void Show(Chain chain) { Add(std::move(chain)); }
  // The chain as one inline formula.
  static Formula Inline(const Chain& chain) {
    Formula row = Row();
    for (std::size_t i = 0; i < chain.members.size(); ++i) {
      if (i > 0)
        row.children.push_back(Op(chain.relations[i - 1] == Relation::kEquals ? "=" : "≈"));
      Append(row, chain.members[i]);
    }
    return row;
  }

  // "a = 0 : l'équation n'est pas du second degré ; "
  static std::vector<Run> NotSecondDegree(bool bZeroToo) {
    // The sentence is left open after its semicolon; each caller adds its own ending and then
    // passes the runs to Say.
    std::vector<Run> runs = {Math(Equals(Sym("a"), Num(0)))};
    if (bZeroToo) {
      runs.push_back(Words(" et "));
      runs.push_back(Math(Equals(Sym("b"), Num(0))));
    }
    runs.push_back(Words(" : l'équation n'est pas du second degré ; "));
    return runs;
  }

  // −b/(2a), −Δ/(4a): a letter's opposite over `bottom`.
  static Formula MinusOver(std::string_view top, Formula bottom) {
    return Over(Negated(Sym(top)), std::move(bottom));
  }
  // top/bottom with the coefficients' values, a negative top's sign before
  // the fraction: −3/(−2), −49/8.
  Formula Ratio(const Rational& top, const Rational& bottom) const {
    // The fraction shows the substitution and is not reduced: b = 6 and a = 2 give −6/4 for
    // −b/(2a), and the Value that follows writes −3/2. The sign of the bottom stays where it is,
    // as part of the substituted coefficient.
    Formula fraction = Over(CoefficientFormula(abs(top), mark_), CoefficientFormula(bottom, mark_));
    return top.sign() < 0 ? Negated(std::move(fraction)) : fraction;
  }
  static Formula TwoA() { return Product(Num(2), Sym("a")); }

  // S = {…}, the equation's solutions as a set, read off the sign table.
  void EquationSet(const std::vector<SignInterval>& signs) {
    // The set comes from the same intervals as the table of signs and the inequalities, so the
    // three answers agree.
    Say({Math(EquationSetFormula(SolutionSetOf(signs, Comparison::kEqual)))});
  }
  // The inequalities that the sign table answers, `name` compared with 0.
  void Inequalities(const Formula& name, const std::vector<SignInterval>& signs) {
    Title("Inéquations");
    for (const Comparison comparison : kInequalities) {
      std::vector<Run> runs;
      // The pieces become separate formulas with a blank between them. The name may be f(x), a
      // binomial or a constant, since the signs alone decide the solutions.
      for (Formula& piece : InequalityPieces(name, comparison, SolutionSetOf(signs, comparison))) {
        if (!runs.empty()) runs.push_back(Words(" "));
        runs.push_back(Math(std::move(piece)));
      }
      Say(std::move(runs));
    }
  }

  void Discriminant() {
    const QuadraticStudy& q = *study_.quadratic;
    const auto& [a, b, c] = *study_.coefficients;
    Title("Discriminant");
    // Brackets depend on the place of each value: b is the base of a square, while a and c are
    // factors after a multiplication sign.
    Formula substituted = Row(Squared(Base(b, mark_)), Op("−"), Num(4), Op("×"), Factor(a, mark_),
                              Op("×"), Factor(c, mark_));
    Chain chain =
        Start(Sym("Δ"), Row(Squared(Sym("b")), Op("−"), Product(Num(4), Sym("a"), Sym("c"))),
              std::move(substituted));
    // With b or c at zero one of the two terms vanishes, and this intermediate step would only
    // show a useless 0.
    if (b.sign() != 0 && c.sign() != 0) {
      const Rational product = 4 * a * c;
      // The sign of 4ac is folded into the operator. For a = 1, b = −3, c = −4 the product is −16,
      // so the chain goes from (−3)² − 4 × 1 × (−4) to 9 + 16, then 25.
      Then(chain, Relation::kEquals,
           Row(CoefficientFormula(b * b, mark_), Op(product.sign() > 0 ? "−" : "+"),
               CoefficientFormula(abs(product), mark_)));
    }
    Value(chain, q.delta);
    Show(std::move(chain));
  }

  // √Δ = √88 = 2√22 ≈ 9,381, or √(−Δ) for Δ < 0.
  void RootOfDelta() {
    // Called for Δ > 0 by Solutions and for Δ < 0 by ComplexRemark; the double root does without
    // it. The magnitude under the root is therefore positive.
    const QuadraticStudy& q = *study_.quadratic;
    const Rational magnitude = abs(q.delta);
    Chain chain = Start(Root(q.delta.sign() > 0 ? Sym("Δ") : Negated(Sym("Δ"))),
                        Root(RationalFormula(magnitude)));
    // The simplified root is added only if it differs from the plain √n just written: √88 goes on
    // to 2√22, while √5 is already in its final form. The denominator is tested too because the
    // comparison looks at the numerator alone.
    if (q.rootOfDelta != Real(0, 1, numerator(magnitude)) || denominator(magnitude) != 1)
      Then(chain, Relation::kEquals, RealFormula(q.rootOfDelta));
    if (!IsWhole(q.rootOfDelta)) {
      const bool exact = IsExactDecimal(q.rootOfDelta);
      rounded_ = rounded_ || !exact;
      Then(chain, exact ? Relation::kEquals : Relation::kApprox,
           DecimalFormula(q.rootOfDelta, mark_));
    }
    Show(std::move(chain));
  }

  // (−b ∓ √Δ) over 2a with the coefficients' values; `imaginary` for i√(−Δ).
  Formula RootSubstituted(bool minus, bool imaginary) const {
    const QuadraticStudy& q = *study_.quadratic;
    const auto& [a, b, c] = *study_.coefficients;
    Formula top = Row();
    // When b = 0 the term −b is left out, and no plus may then open the numerator: with a = 1 and
    // √Δ = 4 the two roots read −4/2 and 4/2.
    if (b.sign() != 0) Append(top, CoefficientFormula(-b, mark_));
    if (minus) {
      top.children.push_back(Op("−"));
    } else if (!top.children.empty()) {
      top.children.push_back(Op("+"));
    }
    Append(top, imaginary                    ? Imaginary(q.rootOfDelta)
                : q.rootOfDelta.IsRational() ? CoefficientFormula(q.rootOfDelta.rational, mark_)
                                             : RealFormula(q.rootOfDelta));
    return Over(std::move(top), CoefficientFormula(2 * a, mark_));
  }

  // The same quotient in letters, the step that comes just before RootSubstituted in a chain. Both
  // take the same two switches and must be called with the same values.
  static Formula RootDefinition(bool minus, bool imaginary) {
    Formula top = Row(Op("−"), Sym("b"), Op(minus ? "−" : "+"));
    if (imaginary) {
      top.children.push_back(Product(Sym("i"), Root(Negated(Sym("Δ")))));
    } else {
      top.children.push_back(Root(Sym("Δ")));
    }
    return Over(std::move(top), TwoA());
  }

  void Solutions() {
    const QuadraticStudy& q = *study_.quadratic;
    const auto& [a, b, c] = *study_.coefficients;
    switch (q.rootsKind) {
      case RootsKind::kTwoReal: {
        Say({Math(Relates(Sym("Δ"), ">", Num(0))),
             Words(" : l'équation a deux solutions réelles distinctes.")});
        Title("Solutions");
        RootOfDelta();
        // x₁ = (−b − √Δ)/(2a) whatever the sign of a: the smaller root when a > 0.
        for (const bool minus : {true, false}) {
          // The index turns with the sign of a, as dividing by a negative 2a reverses the order.
          // For −x² + 3x − 2, Δ = 1 and x₁ = (−3 − 1)/(−2) = 2, the larger root, at index 1; for
          // x² − 3x + 2, x₁ = 1 is at index 0.
          const Real& value = q.realRoots[minus == (a.sign() > 0) ? 0 : 1];
          Chain chain = Start(Sub("x", minus ? "1" : "2"), RootDefinition(minus, false),
                              RootSubstituted(minus, false));
          Value(chain, value);
          Show(std::move(chain));
        }
        break;
      }
      case RootsKind::kDouble: {
        Say({Math(Relates(Sym("Δ"), "=", Num(0))),
             Words(" : l'équation a une seule solution, la racine double.")});
        Title("Solution");
        // With Δ = 0 both formulas for the roots come down to −b/(2a), so no root of Δ is
        // calculated.
        Chain chain = Start(Sub("x", "0"), MinusOver("b", TwoA()), Ratio(-b, 2 * a));
        Value(chain, q.realRoots[0]);
        Show(std::move(chain));
        break;
      }
      // Only the real answer is given here. Quadratic writes the set of real solutions next, and
      // then the remark on complex numbers.
      case RootsKind::kComplexPair: {
        Say({Math(Relates(Sym("Δ"), "<", Num(0))),
             Words(" : l'équation n'a pas de solution réelle, et "), Math(Fx()),
             Words(study_.aPositive ? " est du signe de $a$, positif, pour tout réel "
                                    : " est du signe de $a$, négatif, pour tout réel "),
             Math(Sym("x")), Words(".")});
        break;
      }
    }
  }

  // z₁ and z₂ in ℂ, with their sum and product there.
  void ComplexRemark() {
    const QuadraticStudy& q = *study_.quadratic;
    Title("Solutions complexes");
    Say({Words("Remarque : dans "), Math(Leaf(Formula::Kind::kNumberSet, "ℂ")),
         Words(", l'équation a deux solutions complexes conjuguées.")});
    RootOfDelta();
    for (const bool minus : {true, false}) {
      // z₁ = (−b − i√(−Δ))/(2a): its imaginary part is negative when a > 0.
      const Complex& z = q.complexRoots[minus == study_.aPositive ? 0 : 1];
      // The same test chooses the root and its sign. For −x² + 2x − 5, Δ = −16 and z₁ = (−2 −
      // 4i)/(−2) = 1 + 2i: a negative a makes the imaginary part of z₁ positive.
      const bool negative = minus == study_.aPositive;
      const Real magnitude = Magnitude(z.im);
      Chain chain = Start(Sub("z", minus ? "1" : "2"), RootDefinition(minus, true),
                          RootSubstituted(minus, true));
      Formula value = Row();
      // The real part is −b/(2a), which is rational, so its rational part is enough to tell
      // whether it is zero. If it is, the value starts with the imaginary part and takes no plus.
      if (z.re.rational.sign() != 0) Append(value, RealFormula(z.re));
      if (negative) {
        value.children.push_back(Op("−"));
      } else if (!value.children.empty()) {
        value.children.push_back(Op("+"));
      }
      Append(value, Imaginary(magnitude));
      Then(chain, Relation::kEquals, std::move(value));
      if (!IsWhole(z.re) || !IsWhole(magnitude)) {
        // One sign stands before the whole decimal form, so a single rounded part makes it ≈. For
        // 1/2 + i√3/2 the part 0,5 is exact but 0,866 is not.
        const bool exact = IsExactDecimal(z.re) && IsExactDecimal(magnitude);
        rounded_ = rounded_ || !exact;
        Formula decimal = Row();
        if (z.re.rational.sign() != 0) Append(decimal, DecimalFormula(z.re, mark_));
        if (negative) {
          decimal.children.push_back(Op("−"));
        } else if (!decimal.children.empty()) {
          decimal.children.push_back(Op("+"));
        }
        decimal.children.push_back(Product(DecimalFormula(magnitude, mark_), Sym("i")));
        Then(chain, exact ? Relation::kEquals : Relation::kApprox, std::move(decimal));
      }
      Show(std::move(chain));
    }
    SumAndProduct("z", "1", "2");
  }

  void SumAndProduct(std::string_view name, std::string_view first, std::string_view second) {
    const QuadraticStudy& q = *study_.quadratic;
    // Named, not bound: the lambda below takes a.
    const Rational &a = (*study_.coefficients)[0], &b = (*study_.coefficients)[1],
                   &c = (*study_.coefficients)[2];
    // Both steps divide by a with the values put in: 2x² − 3x + 1 gives the sum 3/2 and the
    // product 1/2.
    const auto ratio = [&](const Rational& top) { return Ratio(top, a); };
    Chain sum = Start(Row(Sub(name, first), Op("+"), Sub(name, second)), MinusOver("b", Sym("a")));
    // For a = 1 the quotient would have a bottom of 1, so the chain goes directly from the letters
    // to the value.
    if (a != 1) Then(sum, Relation::kEquals, ratio(-b));
    Value(sum, q.sum);
    Show(std::move(sum));
    Chain product =
        Start(Row(Sub(name, first), Op("×"), Sub(name, second)), Over(Sym("c"), Sym("a")));
    if (a != 1) Then(product, Relation::kEquals, ratio(c));
    Value(product, q.product);
    Show(std::move(product));
  }

  // Takes the finished formula from Quadratic, because Factored shows the same one for a double
  // root. For 2x² − 4x + 1: α = 4/4 = 1, Δ = 8, β = −8/8 = −1, hence 2(x − 1)² − 1.
  void Canonical(const Formula& canonical) {
    const QuadraticStudy& q = *study_.quadratic;
    const auto& [a, b, c] = *study_.coefficients;
    Title("Forme canonique");
    Chain alpha = Start(Sym("α"), MinusOver("b", TwoA()), Ratio(-b, 2 * a));
    Value(alpha, q.vertexX);
    Show(std::move(alpha));
    Chain beta = Start(Sym("β"), MinusOver("Δ", Product(Num(4), Sym("a"))), Ratio(-q.delta, 4 * a));
    Value(beta, q.vertexY);
    Show(std::move(beta));
    Show(Start(Fx(),
               Row(Product(Sym("a"), Squared(Brackets(Row(Sym("x"), Op("−"), Sym("α"))))), Op("+"),
                   Sym("β")),
               canonical));
  }

  void Vertex() {
    const QuadraticStudy& q = *study_.quadratic;
    Title("Sommet et axe de symétrie");
    Say({Words("Le sommet de la parabole est "),
         Math(Apply("S", Row(RationalFormula(q.vertexX), Op(";"), RationalFormula(q.vertexY)))),
         Words(" ; son axe de symétrie est la droite d'équation "),
         Math(Equals(Sym("x"), RationalFormula(q.vertexX))), Words(".")});
    // The sign of a settles both halves of the sentence: a parabola that opens upward has a
    // minimum at its vertex, one that opens downward a maximum.
    const bool up = study_.aPositive;
    Say({Math(Relates(Sym("a"), up ? ">" : "<", Num(0))),
         Words(up ? " : la parabole est tournée vers le haut ; $f$ admet un minimum égal à "
                  : " : la parabole est tournée vers le bas ; $f$ admet un maximum égal à "),
         Math(RationalFormula(q.vertexY)), Words(", atteint en "),
         Math(Equals(Sym("x"), RationalFormula(q.vertexX))), Words(".")});
  }

  void Factored(const Formula& canonical) {
    const QuadraticStudy& q = *study_.quadratic;
    const Rational& a = (*study_.coefficients)[0];
    Title("Forme factorisée");
    const auto bracket = [](const Real& root) {
      Formula f = XMinus(root);
      return f.kind == Formula::Kind::kSymbol ? f : Brackets(std::move(f));
    };
    switch (q.rootsKind) {
      case RootsKind::kTwoReal: {
        // A root 0 gives the factor x, written first: x(x + 3), not (x + 3)x.
        std::vector<Formula> factors;
        // Two passes over the roots, first for a zero and then for the others, bring the bare x to
        // the front whatever its place among them.
        for (const Real& root : q.realRoots)
          if (root == Real(0)) factors.push_back(Sym("x"));
        for (const Real& root : q.realRoots)
          if (root != Real(0)) factors.push_back(bracket(root));
        Show(Start(Fx(),
                   Product(Sym("a"), Brackets(Row(Sym("x"), Op("−"), Sub("x", "1"))),
                           Brackets(Row(Sym("x"), Op("−"), Sub("x", "2")))),
                   Led(a, std::move(factors), mark_)));
        break;
      }
      case RootsKind::kDouble:
        // Here Δ = 0 makes β zero, so the canonical form has no constant term and is already the
        // factorised one, a(x − x₀)².
        Show(Start(Fx(),
                   Product(Sym("a"), Squared(Brackets(Row(Sym("x"), Op("−"), Sub("x", "0"))))),
                   canonical));
        break;
      case RootsKind::kComplexPair:
        Say({Math(Relates(Sym("Δ"), "<", Num(0))), Words(" : "), Math(Fx()),
             Words(" ne se factorise pas dans "), Math(Leaf(Formula::Kind::kNumberSet, "ℝ")),
             Words(".")});
        break;
    }
  }

  // The table has one more bound than it has signs, and zeroAt goes with the bounds. Two roots
  // make three intervals, four bounds and the marks false, true, true, false. The list must not be
  // empty, and each interval must start where the previous one ends.
  static SignTable Signs(Formula name, const std::vector<SignInterval>& intervals) {
    SignTable table;
    table.name = std::move(name);
    table.bounds.push_back(BoundFormula(intervals.front().from));
    table.zeroAt.push_back(false);
    for (const SignInterval& interval : intervals) {
      table.signs.push_back(interval.sign);
      table.bounds.push_back(BoundFormula(interval.to));
      table.zeroAt.push_back(interval.to.kind == Bound::Kind::kFinite);
    }
    return table;
  }

  void SignsOfTrinomial() {
    const QuadraticStudy& q = *study_.quadratic;
    Title("Tableau de signes");
    SignTable table = Signs(Fx(), q.signs);
    // Names help where the bounds are long radicals. Testing the first root is enough: the
    // coefficients are rational, so both roots are rational or neither is. The four entries match
    // the four bounds, with nothing at the infinities.
    if (q.rootsKind == RootsKind::kTwoReal && !q.realRoots[0].IsRational()) {
      // x₁ = (−b − √Δ)/(2a), the smaller root when a > 0.
      const bool up = study_.aPositive;
      table.names = {std::nullopt, Sub("x", up ? "1" : "2"), Sub("x", up ? "2" : "1"),
                     std::nullopt};
    }
    Add(std::move(table));
    const bool up = study_.aPositive;
    switch (q.rootsKind) {
      case RootsKind::kTwoReal:
        Say({Math(Fx()),
             Words(up ? " est du signe de $a$ (positif) à l'extérieur des racines et du signe "
                        "contraire entre elles."
                      : " est du signe de $a$ (négatif) à l'extérieur des racines et du signe "
                        "contraire entre elles.")});
        break;
      case RootsKind::kDouble:
        // The inequality is not strict because f is zero at the double root, which the end of the
        // sentence names.
        Say({Math(Relates(Fx(), up ? "≥" : "≤", Num(0))), Words(" pour tout réel "), Math(Sym("x")),
             Words(", nul seulement en "), Math(Equals(Sym("x"), RealFormula(q.realRoots[0]))),
             Words(".")});
        break;
      case RootsKind::kComplexPair:
        Say({Math(Relates(Fx(), up ? ">" : "<", Num(0))), Words(" pour tout réel "), Math(Sym("x")),
             Words(".")});
        break;
    }
  }

  void Variations() {
    const QuadraticStudy& q = *study_.quadratic;
    Title("Tableau de variations");
    VariationTable table;
    table.name = Sym("f");
    table.bounds = {BoundFormula(Bound::MinusInfinity()), RationalFormula(q.vertexX),
                    BoundFormula(Bound::PlusInfinity())};
    // One entry for each side of the vertex: for a > 0, decreasing and then increasing. The bounds
    // and the values have three entries each, and the two infinities carry no value.
    table.increasing = {!study_.aPositive, study_.aPositive};
    table.values = {std::nullopt, RationalFormula(q.vertexY), std::nullopt};
    Add(std::move(table));
  }

  void Quadratic() {
    const QuadraticStudy& q = *study_.quadratic;
    const Rational& a = (*study_.coefficients)[0];
    // a(x − α)² + β.
    std::vector<Formula> square = {
        q.vertexX.sign() == 0 ? Squared(Sym("x")) : Squared(Brackets(XMinus(Real(q.vertexX))))};
    // Built piece by piece so that trivial parts vanish: a = −1, α = 0, β = 4 give −x² + 4,
    // without a factor 1 or brackets around x.
    Formula canonical = Row();
    Append(canonical, Led(a, std::move(square), mark_));
    if (q.vertexY.sign() != 0) {
      // The sign of β becomes the operator and its magnitude the term, which avoids writing "+
      // −1".
      canonical.children.push_back(Op(q.vertexY.sign() < 0 ? "−" : "+"));
      Append(canonical, RationalFormula(abs(q.vertexY)));
    }
    // Without β the row has a single item and is replaced by it. The explicit copy is needed
    // because the item lives inside the very formula that is being assigned.
    if (canonical.children.size() == 1) canonical = Formula(canonical.children.front());

    Discriminant();
    Solutions();
    EquationSet(q.signs);
    if (q.rootsKind == RootsKind::kComplexPair) {
      ComplexRemark();
    } else {
      Title("Somme et produit des racines");
      if (q.rootsKind == RootsKind::kDouble) {
        // The double root counts twice, so its sum is x₀ + x₀ and its product x₀ × x₀, which keeps
        // −b/a and c/a true.
        SumAndProduct("x", "0", "0");
      } else {
        SumAndProduct("x", "1", "2");
      }
    }
    Canonical(canonical);
    Vertex();
    Factored(canonical);
    SignsOfTrinomial();
    Inequalities(Fx(), q.signs);
    Variations();
  }

  void Linear() {
    const auto& [a, b, c] = *study_.coefficients;
    const LinearStudy& l = *study_.linear;
    // A leading coefficient of 0 leaves the binomial bx + c, which names the table and the
    // inequalities below.
    const Formula binomial = TrinomialFormula(0, b, c, mark_);
    switch (l.solutions) {
      case LinearStudy::Solutions::kOne: {
        std::vector<Run> runs = NotSecondDegree(false);
        runs.push_back(Words("c'est l'équation du premier degré "));
        runs.push_back(Math(Equals(binomial, Num(0))));
        runs.push_back(Words("."));
        Say(std::move(runs));
        Title("Solution");
        // For 2x + 3 = 0 the chain reads x = −c/b = −3/2 = −1,5.
        Chain chain = Start(Sym("x"), MinusOver("c", Sym("b")), Ratio(-c, b));
        Value(chain, l.root);
        Show(std::move(chain));
        EquationSet(l.signs);
        Title("Tableau de signes");
        Add(Signs(binomial, l.signs));
        // The binomial rises when b > 0, so it is negative before its root and positive after it;
        // a negative b swaps the two.
        const bool up = b.sign() > 0;
        const Formula root = RationalFormula(l.root);
        Say({Math(Relates(binomial, up ? "<" : ">", Num(0))), Words(" pour "),
             Math(Relates(Sym("x"), "<", root)), Words(" et "),
             Math(Relates(binomial, up ? ">" : "<", Num(0))), Words(" pour "),
             Math(Relates(Sym("x"), ">", root)), Words(".")});
        Inequalities(binomial, l.signs);
        break;
      }
      case LinearStudy::Solutions::kAll: {
        std::vector<Run> runs = NotSecondDegree(true);
        runs.push_back(Words("elle se réduit à "));
        runs.push_back(Math(Equals(Num(0), Num(0))));
        runs.push_back(Words(" et tout nombre réel est solution."));
        Say(std::move(runs));
        EquationSet(l.signs);
        // The left side is the constant 0 for any x, so each inequality is a comparison of 0 with
        // 0, true for all reals or for none.
        Inequalities(Num(0), l.signs);
        break;
      }
      case LinearStudy::Solutions::kNone: {
        std::vector<Run> runs = NotSecondDegree(true);
        runs.push_back(Words("elle se réduit à "));
        runs.push_back(Math(Equals(CoefficientFormula(c, mark_), Num(0))));
        runs.push_back(Words(", qui est fausse : elle n'a aucune solution."));
        Say(std::move(runs));
        EquationSet(l.signs);
        // The constant c takes the place of f(x). It is not zero in this case, so its sign alone
        // decides each inequality for all reals at once.
        Inequalities(CoefficientFormula(c, mark_), l.signs);
        break;
      }
    }
  }

  // Uses only what is known without the exact coefficients: the degree, the sign of a, the
  // coefficients that could be kept and, where present, the sum of the roots and the axis.
  void TooLongStudy() {
    const TooLong& tooLong = study_.tooLong;
    Say({Words("Étude de l'équation "),
         Math(Row(Product(Sym("a"), Squared(Sym("x"))), Op("+"), Product(Sym("b"), Sym("x")),
                  Op("+"), Sym("c"), Op("="), Num(0)))});
    std::vector<Run> runs;
    const bool one = tooLong.values.size() == 1;
    runs.push_back(Words(one ? "La valeur de " : "Les valeurs de "));
    for (std::size_t i = 0; i < tooLong.values.size(); ++i) {
      // The last name is joined by "et" and the ones between by commas: "a, b et c". A single name
      // never reaches this line.
      if (i > 0) runs.push_back(Words(i + 1 == tooLong.values.size() ? " et " : ", "));
      runs.push_back(Math(Sym(tooLong.values[i])));
    }
    runs.push_back(Words(std::string(one ? " est trop longue" : " sont trop longues") +
                         " pour une étude exacte (plus de " +
                         std::to_string(kMaxCoefficientDigits) +
                         " chiffres, en comptant les chiffres significatifs et les zéros de la "
                         "puissance de 10) : l'étude se limite à ce qui suit."));
    Say(std::move(runs));
    std::vector<Run> known;
    for (std::size_t i = 0; i < 3; ++i) {
      if (!known.empty()) known.push_back(Words(" ; "));
      const std::string name(1, "abc"[i]);
      // A coefficient is shown with its value if it was kept; otherwise its letter is followed by
      // the reason for its absence.
      if (tooLong.known[i]) {
        known.push_back(Math(Equals(Sym(name), CoefficientFormula(*tooLong.known[i], mark_))));
      } else {
        known.push_back(Math(Sym(name)));
        known.push_back(Words(" : trop longue"));
      }
    }
    Say(std::move(known));
    if (study_.degree == 2) {
      const bool up = study_.aPositive;
      Say({Math(Relates(Sym("a"), "≠", Num(0))),
           Words(up ? " : l'équation est du second degré ; la parabole est tournée vers le haut "
                      "et $f$ admet un minimum."
                    : " : l'équation est du second degré ; la parabole est tournée vers le bas "
                      "et $f$ admet un maximum.")});
      // The axis answers for the sum as well: both are read under this one test, so a study that
      // sets the axis must set the sum.
      if (tooLong.axis) {
        Chain sum = Start(Row(Sub("x", "1"), Op("+"), Sub("x", "2")), MinusOver("b", Sym("a")));
        Value(sum, *tooLong.sum);
        Show(std::move(sum));
        Chain axis = Start(Sym("x"), MinusOver("b", TwoA()));
        Value(axis, *tooLong.axis);
        // The chain is flattened into one formula because it stands inside a sentence, not in a
        // block of its own.
        Say({Words("L'axe de symétrie de la parabole est la droite d'équation "),
             Math(Inline(axis)), Words(".")});
      }
    } else {
      // Degree 0 means that b is zero as well, which the opening then says. The constant is not
      // zero in that branch, so the equation has no solution.
      std::vector<Run> runs = NotSecondDegree(study_.degree == 0);
      if (study_.degree == 1) {
        runs.push_back(Words("c'est une équation du premier degré, qui a une seule solution, "));
        runs.push_back(Math(Equals(Sym("x"), MinusOver("c", Sym("b")))));
        runs.push_back(Words("."));
      } else {
        runs.push_back(Math(Relates(Sym("c"), "≠", Num(0))));
        runs.push_back(Words(", elle n'a aucune solution."));
      }
      Say(std::move(runs));
    }
    // Unlike the remark in Build, this one is added in all cases and quotes what the window
    // displays.
    Add(WindowRemark{"La fenêtre " + WindowSays(study_.window, "affiche") + "."});
  }

  const Study& study_;
  std::string_view mark_;
  Document document_;
  bool rounded_ = false;
};

}  // namespace

// A fresh Builder for each call, so no block or rounding flag passes from one lesson to the next.
Document StudyOutline(const Study& study) { return Builder(study).Build(); }

}  // namespace solveur::study::outline
