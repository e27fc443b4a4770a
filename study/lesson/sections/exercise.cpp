/*
 * Writes the worked solution of an equation or inequality as it was typed. A writer object takes
 * the exercise, its reduced trinomial and the method chosen for it, then writes the statement, the
 * reduction and the method's steps, which mostly go through one routine that joins steps with ⇔.
 * The closing set comes from the study's sign table and not from the steps written. With the
 * discriminant method the steps belong to the study, so the conclusion is a separate call to make
 * once the study has been written.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "study/exercise/method.h"
#include "study/lesson/exercise_formula.h"
#include "study/lesson/factor_sign_table.h"
#include "study/lesson/formula.h"
#include "study/lesson/lesson_writer.h"
#include "study/lesson/sections/sections.h"
#include "study/lesson/solution_set_layout.h"
#include "study/lesson/steps.h"
#include "study/numbers/square_free.h"
#include "study/solution_set.h"

namespace solveur::study::outline {
namespace {

using exercise::Affine;
using exercise::Exercise;
using exercise::Method;
using exercise::MethodChoice;
using exercise::Relation;
using exercise::Turned;

// A run carries either text or a formula: Words leaves the formula empty, and Math leaves the text
// empty.
Run Words(std::string_view text) { return Run{std::string(text), std::nullopt}; }
Run Math(Formula f) { return Run{{}, std::move(f)}; }

// Whether x ⋈ 0 holds for a number x.
bool Holds(const Rational& x, Relation relation) {
  switch (relation) {
    case Relation::kEqual:
      return x.sign() == 0;
    case Relation::kLess:
      return x.sign() < 0;
    case Relation::kGreater:
      return x.sign() > 0;
    case Relation::kLessEqual:
      return x.sign() <= 0;
    case Relation::kGreaterEqual:
      return x.sign() >= 0;
  }
  return false;
}

// The x where m·x + p = value: (value − p)/m.
Real Solved(const Affine& f, const Real& value) {
  // The slope must not be zero. An irrational value keeps its radicand, while both of its parts
  // are divided: 2x + 1 = √3 gives −1/2 + (1/2)√3.
  if (value.IsRational()) return Real((value.rational - f.intercept) / f.slope);
  return Real((value.rational - f.intercept) / f.slope, value.sqrtFactor / f.slope, value.sqrtOf);
}

// √k for k > 0, its squares taken out: √(n/d) = √(n·d)/d = s√r/d.
Real SquareRootOf(const Rational& k) {
  const Integer& d = boost::multiprecision::denominator(k);
  // Multiplying n by d leaves a whole number under the root. For k = 1/2 it is 2, giving (1/2)√2;
  // for k = 4/9 it is 36, giving 6/9 = 2/3 with nothing left under the root.
  const SquareSplit split = SplitSquare(boost::multiprecision::numerator(k) * d);
  const Rational factor(split.square, d);
  if (split.free == 1) return Real(factor);
  return Real(0, factor, split.free);
}

// Both parts change sign, since −(p + q√r) = −p − q√r; the radicand stays as it is.
Real Opposite(const Real& x) {
  if (x.IsRational()) return Real(-x.rational);
  return Real(-x.rational, -x.sqrtFactor, x.sqrtOf);
}

// The steps of one side of ⇔: one formula, or alternatives joined by "ou".
using Step = std::vector<Formula>;

// Holds references into the lesson and its study, so it must not outlive them. The study must have
// an exercise, because the constructor dereferences it. Members are initialised in the order of
// their declaration, and choice_, relation_ and equation_ all read exercise_, which therefore has
// to stay declared before them.
class ExerciseWriter {
 public:
  explicit ExerciseWriter(LessonWriter& lesson)
      : lesson_(lesson),
        words_(lesson.language()),
        exercise_(*lesson.study().exercise),
        study_(lesson.study()),
        choice_(exercise::ChooseMethod(exercise_)),
        relation_(exercise_.reducedRelation),
        equation_(exercise_.reducedRelation == Relation::kEqual),
        values_(lesson.writing().decimals ? lesson.mark() : std::string_view()) {}

  // The reduction comes before the solving because most methods start from the reduced form it
  // ends on.
  void Write() {
    Statement();
    Reduction();
    lesson_.WriteHeading(words_.solvingHeading);
    Solve();
  }

  // Δ's steps are the study's: the question is answered after them.
  void Conclude() {
    // With the other methods Solve has already given the answer, and without a sign table there is
    // no set to state; in both cases nothing is written, not even the heading.
    if (choice_.method != Method::kDiscriminant || !Signs()) return;
    lesson_.WriteHeading(words_.conclusionHeading);
    lesson_.WriteSentence(equation_ ? words_.equationSet : words_.inequationSet,
                          {{"statement", Typed()}, {"set", SetFormula()}});
  }

 private:
  void Add(Block block) { lesson_.WriteBlock(std::move(block)); }
  void Say(std::string_view sentence, std::initializer_list<Slot> slots = {}) {
    lesson_.WriteSentence(sentence, slots);
  }

  // Steps joined by ⇔, each left out where it repeats the one before.
  void Equivalences(std::vector<Step> steps) {
    // Counts the steps that differ from their neighbour. A single distinct step has nothing to be
    // equivalent to, so no paragraph is written. Only neighbours are compared, so a formula that
    // comes back later is kept.
    std::size_t distinct = 1;
    for (std::size_t i = 1; i < steps.size(); ++i) distinct += steps[i] != steps[i - 1];
    if (distinct < 2) return;
    Paragraph paragraph;
    // Points at the last step written. The vector is not changed during the loop, so the pointer
    // stays valid.
    const Step* last = nullptr;
    for (Step& step : steps) {
      if (last && *last == step) continue;
      if (last) {
        paragraph.runs.push_back(Words(" "));
        paragraph.runs.push_back(Math(Op("⇔")));
        paragraph.runs.push_back(Words(" "));
      }
      for (std::size_t i = 0; i < step.size(); ++i) {
        if (i > 0) paragraph.runs.push_back(Words(words_.alternativeSeparator));
        paragraph.runs.push_back(Math(step[i]));
      }
      last = &step;
    }
    Add(std::move(paragraph));
  }

  // The statement as typed; a bare expression is studied as E = 0.
  Formula Typed() const {
    // Takes the relation as typed and not relation_, which belongs to the reduced form and can
    // point the other way.
    return Compared(ExpressionFormula(exercise_.left, study_.mark), exercise_.relation,
                    exercise_.right ? ExpressionFormula(*exercise_.right, study_.mark) : Num(0));
  }
  const std::array<Rational, 3>& Reduced() const { return exercise_.reduced; }
  Formula ReducedSide() const {
    const auto& [a, b, c] = Reduced();
    return TrinomialFormula(a, b, c, values_);
  }
  // Pairs the reduced trinomial with the reduced relation; mixing it with the typed relation would
  // be wrong after a multiplication by a negative number.
  Formula ReducedFormula() const { return Compared(ReducedSide(), relation_, Num(0)); }
  Formula Value(const Real& x) const { return lesson_.Value(x); }
  Formula Number(const Rational& q) const { return lesson_.Value(Real(q)); }
  Formula Linear(const Affine& f) const { return AffineFormula(f.slope, f.intercept, values_); }
  static Formula Is(Formula left, Formula right) {
    return Compared(std::move(left), Relation::kEqual, std::move(right));
  }
  Formula XIs(const Real& x) const { return Is(Sym("x"), Value(x)); }

  // The statement first, as a document's title for the exercise.
  void Statement() {
    Say(equation_ ? words_.solveEquation : words_.solveInequation,
        {{"reals", NumberSet("ℝ")}, {"statement", Typed()}});
  }

  void Reduction() {
    // Selects the sentence that also speaks of moving terms, which needs a typed right side whose
    // expansion has a degree of at least 0.
    const bool moved = exercise_.right && exercise_.rightExpanded.Degree() >= 0;
    std::vector<Step> steps = {
        {Typed()},
        {Compared(PolynomialFormula(exercise_.leftExpanded, values_), exercise_.relation,
                  PolynomialFormula(exercise_.rightExpanded, values_))}};
    // Shows the difference of the two sides before it is multiplied, so that the multiplication is
    // visible as a step of its own. With a multiple of 2, x²/2 − 2 = 0 stands before x² − 4 = 0.
    if (exercise_.multiple != 1) {
      const exercise::Polynomial difference = exercise_.leftExpanded - exercise_.rightExpanded;
      steps.push_back(
          {Compared(PolynomialFormula(difference, values_), exercise_.relation, Num(0))});
    }
    steps.push_back({ReducedFormula()});
    // The same count as in Equivalences, made here first so that an exercise typed in its reduced
    // form gets no heading or sentence without steps under it.
    std::size_t distinct = 1;
    for (std::size_t i = 1; i < steps.size(); ++i) distinct += steps[i] != steps[i - 1];
    if (distinct == 1) return;
    lesson_.WriteHeading(words_.reducedFormHeading);
    Say(moved ? words_.expandAndMove : words_.expand);
    Equivalences(std::move(steps));
    // The wording for a negative factor is kept for inequalities, whose direction it reverses; an
    // equation is unaffected by the factor's sign.
    if (exercise_.multiple != 1)
      Say(exercise_.multiple < 0 && !equation_ ? words_.multiplyByNegative : words_.multiplyBy,
          {{"factor", Number(exercise_.multiple)}});
  }

  // The method's steps, each ending on the set of the question asked but
  // Δ's, whose steps are the study's own.
  void Solve() {
    // Cases that break go on to Answer, which writes the set. Those that return must not: Constant
    // states the set in its own sentence, and the discriminant's set waits for Conclude.
    switch (choice_.method) {
      case Method::kConstant:
        Constant();
        return;
      case Method::kFirstDegree:
        FirstDegree();
        break;
      case Method::kZeroProduct:
        ZeroProduct();
        break;
      case Method::kSquareRoot:
        SquareRoot();
        break;
      case Method::kDifferenceOfSquares:
        DifferenceOfSquares();
        break;
      case Method::kCommonFactor:
        CommonFactor();
        break;
      case Method::kObviousRoot:
        ObviousRoot();
        break;
      case Method::kDiscriminant:
        Say(words_.byDiscriminant);
        return;
    }
    Answer();
  }

  // The study's sign table of the reduced trinomial, which every set is read
  // off; none when its coefficients are too long.
  const std::vector<SignInterval>* Signs() const {
    // The second degree is looked up before the first. A null result means that no set can be
    // given, and callers test for it before they ask for SetFormula.
    if (study_.quadratic) return &study_.quadratic->signs;
    if (study_.linear) return &study_.linear->signs;
    return nullptr;
  }
  Formula SetFormula() const {
    return EquationSetFormula(ExerciseSolutions(study_), words_.intervals, lesson_.values());
  }
  void Answer() {
    // The steps above can be written without a sign table, but the set cannot, so a sentence
    // replaces it.
    if (Signs()) {
      Add(Paragraph{{Run{{}, SetFormula()}}});
    } else {
      Say(words_.exerciseTooLong);
    }
  }

  // `steps` then, for an equation, each factor zero (where `eachZero`) and
  // the roots; for an inequality, the sign table of the factors, `constant`
  // first where it is not 1.
  void ProductOfFactors(std::vector<Step> steps, Formula product, const Rational& constant,
                        const std::vector<Affine>& factors, bool eachZero) {
    // For an equation the constant is not used, because a nonzero constant cannot make the product
    // zero. The factors' slopes must not be zero, since Solved divides by them.
    if (equation_) {
      Step zero, solved;
      std::vector<Real> roots;
      for (const Affine& f : factors) {
        // Factor equations and roots are checked for repeats separately. Two different factors
        // with the same root therefore both appear in the step of zero factors, while the root
        // appears once.
        Formula factorIsZero = Is(Linear(f), Num(0));
        if (std::find(zero.begin(), zero.end(), factorIsZero) == zero.end())
          zero.push_back(std::move(factorIsZero));
        // 2x + 1 = 0 ou x + 0,5 = 0 ⇔ x = −0,5: a root once.
        Real root = Solved(f, Real(0));
        if (std::find(roots.begin(), roots.end(), root) != roots.end()) continue;
        solved.push_back(XIs(root));
        roots.push_back(std::move(root));
      }
      Say(words_.zeroProductRule);
      steps.push_back({Is(std::move(product), Num(0))});
      if (eachZero) steps.push_back(std::move(zero));
      steps.push_back(std::move(solved));
      Equivalences(std::move(steps));
      return;
    }
    // The product is copied here because the sign table below still needs it.
    steps.push_back({Compared(product, relation_, Num(0))});
    Equivalences(std::move(steps));
    std::vector<SignFactor> lines;
    // A constant has no root, so its line keeps one sign throughout. Left out when negative, the
    // factors' signs would no longer multiply to the product's.
    if (constant != 1)
      lines.push_back({Number(constant), constant.sign() > 0 ? Sign::kPositive : Sign::kNegative,
                       std::nullopt});
    // The sign given is the slope's, which is the factor's sign to the right of its root: −2x + 6
    // is entered as negative with root 3.
    for (const Affine& f : factors)
      lines.push_back(
          {Linear(f), f.slope.sign() > 0 ? Sign::kPositive : Sign::kNegative, Solved(f, Real(0))});
    Say(words_.factorSigns);
    Add(FactorSignTable(std::move(product), lines));
  }

  // c·(factors) as the lesson writes the product: 2x(x − 5), −(x − 1)(x + 3).
  Formula ProductFormula(const Rational& constant, const std::vector<Affine>& factors) const {
    // A constant of 1 or −1 is not written as a number, and the minus sign goes in front of the
    // whole product. Callers pass at least one factor, so the list is never empty.
    std::vector<Formula> items;
    if (abs(constant) != 1) items.push_back(Number(abs(constant)));
    for (const Affine& f : factors) {
      Formula linear = Linear(f);
      items.push_back(linear.kind == Formula::Kind::kSymbol ? std::move(linear)
                                                            : Brackets(std::move(linear)));
    }
    // A single item stands alone instead of as a product of one: a constant of 1 with the factor x
    // gives x, and −1 gives −x.
    Formula product = items.size() == 1 ? std::move(items.front()) : Product(std::move(items));
    return constant.sign() < 0 ? Negated(std::move(product)) : product;
  }

  void ZeroProduct() {
    // The typed left side is itself the product, so it is shown as written instead of being
    // rebuilt from the factors. When the typed statement and the product's step are the same
    // formula, Equivalences writes it once.
    Say(words_.productTyped);
    ProductOfFactors({{Typed()}}, ExpressionFormula(exercise_.left, study_.mark), choice_.constant,
                     choice_.factors, true);
  }

  // a·x² + b·x = g·x(a/g·x + b/g): whole coefficients give up their common
  // divisor with x, signed as a, as a lesson writes −2x(x + 2); others x alone.
  void CommonFactor() {
    const auto& [a, b, c] = Reduced();
    Rational g = 1;
    // For −4x² + 6x the divisor is 2, then −2 to match the sign of a, which leaves the factors x
    // and 2x − 3. If either coefficient is a fraction, g stays 1.
    if (denominator(a) == 1 && denominator(b) == 1) {
      g = Rational(gcd(numerator(a), numerator(b)));
      if (a.sign() < 0) g = -g;
    }
    Say(words_.commonFactor, {{"factor", ProductFormula(g, {{1, 0}})}});
    const std::vector<Affine> factors = {{1, 0}, {a / g, b / g}};
    // When a/g is 1 the second factor is x plus a number and its root can be read at once, so the
    // step with each factor equal to zero is left out: 2x(x − 5) = 0 goes straight to x = 0 ou x =
    // 5.
    ProductOfFactors({{ReducedFormula()}}, ProductFormula(g, factors), g, factors, a / g != 1);
  }

  void DifferenceOfSquares() {
    // The method's choice must supply two factors, A then B; their order decides which is
    // subtracted. For (2x + 1)² − (x − 3)², A − B is x + 4 and A + B is 3x − 2.
    const Affine& a = choice_.factors[0];
    const Affine& b = choice_.factors[1];
    Say(words_.differenceOfSquares,
        {{"identity", Is(Row(Squared(Sym("A")), Op("−"), Squared(Sym("B"))),
                         Product(Brackets(Row(Sym("A"), Op("−"), Sym("B"))),
                                 Brackets(Row(Sym("A"), Op("+"), Sym("B")))))}});
    // (A − B)(A + B) with A and B as typed, then each bracket reduced.
    const auto bracketed = [&](const Affine& f) {
      // B follows a sign, so two terms need brackets to be subtracted as a whole; a single term
      // goes without. A comes first in its row and needs none.
      Formula linear = Linear(f);
      return f.slope.sign() != 0 && f.intercept.sign() != 0 ? Brackets(std::move(linear)) : linear;
    };
    Formula left = Row(), right = Row();
    Append(left, Linear(a));
    left.children.push_back(Op("−"));
    Append(left, bracketed(b));
    Append(right, Linear(a));
    right.children.push_back(Op("+"));
    Append(right, bracketed(b));
    const std::vector<Affine> factors = {{a.slope - b.slope, a.intercept - b.intercept},
                                         {a.slope + b.slope, a.intercept + b.intercept}};
    ProductOfFactors({{Typed()},
                      {Compared(Product(Brackets(std::move(left)), Brackets(std::move(right))),
                                relation_, Num(0))}},
                     ProductFormula(1, factors), 1, factors, true);
  }

  // A² ⋈ k, from a typed square or from b = 0 (A = x).
  void SquareRoot() {
    // An empty list of factors means the square is x² from the reduced form, with k = −c/a.
    // Otherwise the first factor is the typed base A, and k is the typed number over the square's
    // constant: 2(x − 1)² = 18 gives k = 9.
    const auto& [a, b, c] = Reduced();
    Affine base{1, 0};
    // A² ⋈ k once both sides are divided by what multiplies the square.
    const Rational divisor = choice_.factors.empty() ? a : choice_.constant;
    const Rational k = choice_.factors.empty() ? -c / a : choice_.number / choice_.constant;
    // From here on, relation goes with A² and k, after the division, while relation_ goes with the
    // sides before it. For −x² + 4 ≤ 0, k is 4 and the local relation is ≥.
    const Relation relation = divisor.sign() < 0 ? Turned(relation_) : relation_;
    Formula square = Squared(Sym("x"));
    if (!choice_.factors.empty()) {
      base = choice_.factors.front();
      const bool x = base.slope == 1 && base.intercept.sign() == 0;
      square = Squared(x ? Sym("x") : Brackets(Linear(base)));
      Say(choice_.constant == 1 ? words_.squareTyped : words_.squareTimesTyped);
      // The rule with two roots is stated only where it applies: an equation with k above zero.
      if (relation == Relation::kEqual && k.sign() > 0) {
        // A² = k ⇔ A = √k ou A = −√k.
        std::vector<Run> rule =
            Spaced(Items(Is(Squared(Sym("A")), Sym("k")), Op("⇔"), Is(Sym("A"), Root(Sym("k")))));
        rule.push_back(Words(words_.alternativeSeparator));
        rule.push_back(Math(Is(Sym("A"), Negated(Root(Sym("k"))))));
        Say(words_.squareRootRule,
            {{"condition", Relates(Sym("k"), ">", Num(0))}, {"rule", std::move(rule)}});
      }
    } else {
      Say(words_.noFirstDegreeTerm, {{"square", Squared(Sym("x"))}});
    }
    std::vector<Step> steps = {{choice_.factors.empty() ? ReducedFormula() : Typed()}};
    // −x² + 4 ≤ 0 ⇔ −x² ≤ −4 ⇔ x² ≥ 4: where the sign may turn, each step.
    if (choice_.factors.empty() && !equation_ && a != 1)
      steps.push_back({Compared(TrinomialFormula(a, 0, 0, values_), relation_, Number(-c))});
    steps.push_back({Compared(square, relation, Number(k))});
    // Writes the steps, then for an inequality the remark on the negative divisor. Each path below
    // calls it once, after adding its own last steps.
    const auto equivalences = [&](std::vector<Step> all) {
      Equivalences(std::move(all));
      if (!equation_ && divisor.sign() < 0)
        Say(words_.divideByNegative, {{"divisor", Number(divisor)}});
    };
    const Formula baseFormula = Linear(base);
    const Real root =
        base.intercept.sign() == 0 && base.slope == 1 ? Real(0) : Solved(base, Real(0));
    // These cases must leave before SquareRootOf, which needs k above zero. An inequality with k =
    // 0 goes with them because it is settled by the sign of a square, without two factors.
    if (k.sign() < 0 || (k.sign() == 0 && relation != Relation::kEqual)) {
      equivalences(std::move(steps));
      SquareAgainstZeroOrLess(k, relation, baseFormula, root);
      return;
    }
    // Only the equation A² = 0 is left here, so there is one root, where A is zero.
    if (k.sign() == 0) {
      steps.push_back({Is(baseFormula, Num(0))});
      steps.push_back({XIs(root)});
      equivalences(std::move(steps));
      return;
    }
    const Real s = SquareRootOf(k);
    if (relation == Relation::kEqual) {
      // x = −√k ou x = √k; A = √k ou A = −√k for a typed base.
      const bool typed = !choice_.factors.empty() && (base.slope != 1 || base.intercept != 0);
      // A typed base follows the order of the rule stated above, the positive root first: (x − 1)²
      // = 9 gives x − 1 = 3 ou x − 1 = −3, then x = 4 ou x = −2. A plain x lists the smaller root
      // first, and its two steps are the same, so one is dropped.
      const Real first = typed ? s : Opposite(s), second = typed ? Opposite(s) : s;
      steps.push_back({Is(baseFormula, Value(first)), Is(baseFormula, Value(second))});
      steps.push_back({XIs(Solved(base, first)), XIs(Solved(base, second))});
      equivalences(std::move(steps));
      return;
    }
    // A² − k ⋈ 0 ⇔ (A − √k)(A + √k) ⋈ 0, read off the factors' signs.
    const auto shifted = [&](const Real& by) {
      // Folds ±√k into the intercept of A, so that each factor is a single binomial. For A = x − 1
      // and k = 9 the intercepts are −4 and 2, giving (x − 4)(x + 2).
      Real p = by;
      p.rational += base.intercept;
      return p;
    };
    const Real minus = shifted(Opposite(s)), plus = shifted(s);
    std::vector<SignFactor> lines;
    Formula product = Product(Brackets(AffineFormula(base.slope, minus, values_)),
                              Brackets(AffineFormula(base.slope, plus, values_)));
    steps.push_back({Compared(Row(square, Op("−"), Number(k)), relation, Num(0))});
    steps.push_back({Compared(product, relation, Num(0))});
    equivalences(std::move(steps));
    const Sign slope = base.slope.sign() > 0 ? Sign::kPositive : Sign::kNegative;
    // The root of slope·x + intercept, worked out on the rational and the irrational part
    // separately, as Solved takes only rational intercepts.
    const auto rootOf = [&](const Real& intercept) {
      return Real(-intercept.rational / base.slope, -intercept.sqrtFactor / base.slope,
                  intercept.sqrtOf);
    };
    // The divisor gets no line of its own: it was divided out earlier and the relation turned if
    // needed, so the table is that of A² − k alone.
    lines.push_back({AffineFormula(base.slope, minus, values_), slope, rootOf(minus)});
    lines.push_back({AffineFormula(base.slope, plus, values_), slope, rootOf(plus)});
    Say(words_.factorSigns);
    Add(FactorSignTable(std::move(product), lines));
  }

  // A² ⋈ k for k < 0, or for k = 0 and an inequality: a square is never
  // negative.
  void SquareAgainstZeroOrLess(const Rational& k, Relation relation, const Formula& base,
                               const Real& root) {
    // An equation gets here only with k below zero, as the caller handles A² = 0 itself.
    if (equation_) {
      Say(words_.squareNoSolution);
      return;
    }
    // With k = −4, > and ≥ hold for every x, and < and ≤ for none. With k = 0, ≥ always holds and
    // < never does, which leaves ≤ and > to be decided by the root.
    const bool always = k.sign() < 0
                            ? relation == Relation::kGreater || relation == Relation::kGreaterEqual
                            : relation == Relation::kGreaterEqual;
    const bool never = k.sign() < 0 ? !always : relation == Relation::kLess;
    if (always) {
      Say(words_.squareAlwaysTrue);
    } else if (never) {
      Say(words_.squareNeverTrue);
    } else {
      // (A)² ≤ 0 ⇔ A = 0, (A)² > 0 ⇔ A ≠ 0.
      if (base == Sym("x")) {
        Say(words_.squareZeroAt, {{"root", XIs(root)}});
      } else {
        Say(words_.squareZeroWhen, {{"base", Is(base, Num(0))}, {"root", XIs(root)}});
      }
    }
  }

  // The root is taken to be 1 or −1: whatever is not 1 is treated as −1. The roots' product is
  // c/a, so the other root is c/a or −c/a. For 2x² + x − 3 the root 1 gives −3/2.
  void ObviousRoot() {
    const auto& [a, b, c] = Reduced();
    const Rational& r = choice_.obviousRoot;
    const bool one = r == 1;
    const Rational other = one ? c / a : -c / a;
    // a + b + c = 2 + 1 − 3 = 0.
    Formula letters = Row(Sym("a"), Op(one ? "+" : "−"), Sym("b"), Op("+"), Sym("c"));
    Formula values = Row();
    Append(values, Number(a));
    // The second and third terms are written as a sign followed by a magnitude, so that −3 reads
    // as a subtraction. For the root −1 the middle term is −b, to match a − b + c.
    for (const Rational& term : {one ? b : -b, c}) {
      values.children.push_back(Op(term.sign() < 0 ? "−" : "+"));
      Append(values, Number(abs(term)));
    }
    Formula sum = Row();
    Append(sum, std::move(letters));
    sum.children.push_back(Op("="));
    Append(sum, std::move(values));
    sum.children.push_back(Op("="));
    sum.children.push_back(Num(0));
    Say(other == r ? words_.obviousDoubleRoot : words_.obviousRoot,
        {{"root", Number(r)},
         {"condition", std::move(sum)},
         {"product", Is(Over(Sym("c"), Sym("a")), Number(c / a))},
         {"other", Number(other)}});
    // For an equation the sentence above has already given both roots, and Solve adds the set.
    if (equation_) return;
    // Both factors have slope 1, so the coefficient a stays in front of the product. They are put
    // in increasing order of their roots. A double root leaves one factor and no swap, because
    // other then equals r.
    std::vector<Affine> factors = {{1, -r}};
    if (other != r) factors.push_back({1, -other});
    if (other < r) std::swap(factors[0], factors[1]);
    Formula product = ProductFormula(a, factors);
    // ProductFormula has written the single factor once, so the product is rebuilt with its
    // square: −x² + 2x − 1 becomes −(x − 1)².
    if (other == r) {
      Formula square = Squared(Brackets(Linear(factors[0])));
      product = abs(a) == 1 ? std::move(square) : Product(Number(abs(a)), std::move(square));
      if (a.sign() < 0) product = Negated(std::move(product));
    }
    Say(words_.factorisedForm);
    if (other == r) {
      Equivalences({{ReducedFormula()}, {Compared(product, relation_, Num(0))}});
      std::vector<SignFactor> lines;
      if (a != 1)
        lines.push_back(
            {Number(a), a.sign() > 0 ? Sign::kPositive : Sign::kNegative, std::nullopt});
      // The square takes one positive line, as it is positive on both sides of its root.
      // ProductOfFactors cannot write it, since it takes only factors of the first degree.
      lines.push_back({Squared(Brackets(Linear(factors[0]))), Sign::kPositive, Real(r), true});
      Say(words_.factorSigns);
      Add(FactorSignTable(std::move(product), lines));
      return;
    }
    ProductOfFactors({{ReducedFormula()}}, std::move(product), a, factors, true);
  }

  void FirstDegree() {
    const Rational& b = Reduced()[1];
    const Rational& c = Reduced()[2];
    Say(equation_ ? words_.firstDegreeEquation : words_.firstDegreeInequation);
    // Only the last step divides by b, so only that step uses the turned relation: −2x + 6 > 0 ⇔
    // −2x > −6 ⇔ x < 3.
    const Relation turned = b.sign() < 0 ? Turned(relation_) : relation_;
    const Formula bx = b == 1    ? Sym("x")
                       : b == -1 ? Negated(Sym("x"))
                                 : Product(Number(b), Sym("x"));
    std::vector<Step> steps = {{ReducedFormula()}};
    // With c zero, nothing moves to the right and this step would repeat the reduced form.
    if (c.sign() != 0) steps.push_back({Compared(bx, relation_, Number(-c))});
    steps.push_back({Compared(Sym("x"), turned, Number(-c / b))});
    Equivalences(std::move(steps));
    if (!equation_ && b.sign() < 0) Say(words_.divideByNegative, {{"divisor", Number(b)}});
  }

  void Constant() {
    const Rational& c = Reduced()[2];
    // Without a sign table the set in the sentence below cannot be built, so Answer writes its
    // sentence for that case instead.
    if (!Signs()) return Answer();
    // No x is left in the reduced form, so the comparison of c with 0 decides for every real at
    // once: 3 > 0 is true, and 3 < 0 is false.
    const bool holds = Holds(c, relation_);
    Say(equation_ ? (holds ? words_.equalityTrue : words_.equalityFalse)
                  : (holds ? words_.inequalityTrue : words_.inequalityFalse),
        {{"relation", ReducedFormula()}, {"set", SetFormula()}});
  }

  LessonWriter& lesson_;
  const Language& words_;
  const Exercise& exercise_;
  const Study& study_;
  const MethodChoice choice_;
  // The relation of the reduced form; exercise_.relation is the typed one.
  const Relation relation_;
  const bool equation_;
  // The run's mark for decimal data, whose coefficients the lesson writes as
  // decimals, as it writes its values (lesson.writing()); empty otherwise.
  const std::string_view values_;
};

}  // namespace

// The writer lives only for this call. WriteExerciseConclusion builds its own from the same
// lesson, so no state passes between the two.
void WriteExercise(LessonWriter& lesson) { ExerciseWriter(lesson).Write(); }

// To be called after the study's sections, because the set it states rests on their steps; it
// writes nothing where WriteExercise has already answered.
void WriteExerciseConclusion(LessonWriter& lesson) { ExerciseWriter(lesson).Conclude(); }

}  // namespace solveur::study::outline
