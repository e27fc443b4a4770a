/*
 * Turns the study's exact facts into point labels and the sentences that describe its graph.
 * Values pass through LessonDecimalOf, whose exact flag decides between "=" and "≈", or between a
 * decimal, a short fraction and a rounding. PictureDescription takes its roots from GraphRoots and
 * its other labels from the functions here, then fills them into the language's sentences. It
 * reads those roots by position, so its branches must test the same cases as GraphRoots. The
 * coefficients must be set, and degree 2 also needs the quadratic part.
 */
#include "study/lesson/picture_description.h"

#include <cstddef>
#include <string>
#include <utility>

#include "study/lesson/sentence.h"
#include "study/numbers/decimal.h"

namespace solveur::study::outline {
namespace {

// The most digits of a fraction that the picture's labels write: 411/440.
constexpr std::size_t kShortFractionDigits = 7;

// A value as a lesson writes it, its sign before it.
Formula Shown(const LessonDecimal& x) {
  // The leaf holds only the magnitude, and a minus becomes a node around it: "-7,690" gives
  // Negated of "7,690".
  if (!x.text.starts_with('-')) return Leaf(Formula::Kind::kDecimal, x.text);
  return Negated(Leaf(Formula::Kind::kDecimal, x.text.substr(1)));
}

// "x₁ ≈ −7,690", "x = 3".
Formula Named(Formula name, const Real& x, std::string_view mark) {
  const LessonDecimal value = LessonDecimalOf(x, mark);
  return Row(std::move(name), Op(value.exact ? "=" : "≈"), Shown(value));
}

// q exactly where that is short: its decimal, or a fraction of a few
// digits, −5/6; nothing where only a rounding is short.
std::optional<Formula> ShortExact(const Rational& q, std::string_view mark) {
  // An exact decimal wins over a fraction, so the length test is reached only by values that the
  // decimal would round. 411/440 counts 3 + 3 = 6 and stays a fraction.
  const LessonDecimal value = LessonDecimalOf(Real(q), mark);
  if (value.exact) return Shown(value);
  const std::size_t digits = boost::multiprecision::numerator(q).str().size() +
                             boost::multiprecision::denominator(q).str().size();
  if (digits > kShortFractionDigits) return std::nullopt;
  return RationalFormula(q);
}

// "S(−3 ; −22)", "S(1/3 ; −1/3)", "S ≈ (0,143 ; −1,000)".
Formula Point(std::string_view name, const Rational& x, const Rational& y, std::string_view mark) {
  // Both coordinates must be short for the exact form. If one is not, both are rounded under a
  // single ≈, so x = 1/7, short by itself, becomes 0,143 beside a long y.
  std::optional<Formula> first = ShortExact(x, mark), second = ShortExact(y, mark);
  if (first && second) return Apply(name, Row(std::move(*first), Op(";"), std::move(*second)));
  Formula both =
      Row(Shown(LessonDecimalOf(Real(x), mark)), Op(";"), Shown(LessonDecimalOf(Real(y), mark)));
  return Row(Sym(name), Op("≈"), Brackets(std::move(both)));
}

}  // namespace

// Empty when the parabola has no real root or the line has no single solution, so a caller must
// know the case before it indexes the result.
std::vector<NamedRoot> GraphRoots(const Study& study) {
  const std::string_view mark = study.mark;
  std::vector<NamedRoot> roots;
  if (study.degree == 2 && study.quadratic) {
    const QuadraticStudy& q = *study.quadratic;
    if (q.rootsKind == RootsKind::kTwoReal) {
      // realRoots ascend: x₁ = (−b − √Δ)/(2a) is the lower for a > 0.
      const bool up = (*study.coefficients)[0] > 0;
      // The sign of a maps the lesson's names onto the ascending roots. For −x² + 4x − 3, √Δ = 2
      // and x₁ = (−4 − 2)/(−2) = 3, while x₂ = 1.
      const Real& x1 = RootByName(q, up, true);
      const Real& x2 = RootByName(q, up, false);
      roots.push_back({x1, Named(Sub("x", "1"), x1, mark)});
      roots.push_back({x2, Named(Sub("x", "2"), x2, mark)});
    } else if (q.rootsKind == RootsKind::kDouble) {
      roots.push_back({q.realRoots[0], Named(Sub("x", "0"), q.realRoots[0], mark)});
    }
  } else if (study.linear && study.linear->solutions == LinearStudy::Solutions::kOne) {
    const Real x(study.linear->root);
    roots.push_back({x, Named(Sym("x"), x, mark)});  // x = −c/b, as the text names it
  }
  return roots;
}

Formula VertexLabel(const QuadraticStudy& q, std::string_view mark) {
  return Point("S", q.vertexX, q.vertexY, mark);
}

Formula AxisOfSymmetryLabel(const QuadraticStudy& q, std::string_view mark) {
  // α is rational: exactly where that is short, x = −5/6, as the text.
  std::optional<Formula> alpha = ShortExact(q.vertexX, mark);
  // Reached only when the decimal is inexact and the fraction too long, so Named writes ≈ here.
  if (!alpha) return Named(Sym("x"), Real(q.vertexX), mark);
  return Row(Sym("x"), Op("="), std::move(*alpha));
}

std::string_view YAxisAwayWords(bool left, const Language& language) {
  return left ? language.yAxisLeftWords : language.yAxisRightWords;
}

Formula CurveName() { return Node(Formula::Kind::kSubscript, Items(Sym("𝒞"), Sym("f"))); }

Formula InterceptLabel(const Rational& c, std::string_view mark) {
  // c is a coefficient, short enough to be written as it is where three
  // places would round it.
  const LessonDecimal value = LessonDecimalOf(Real(c), mark);
  // Never written with ≈: when the decimal is not exact, the coefficient's own form replaces it.
  return Brackets(Row(Num(0), Op(";"), value.exact ? Shown(value) : CoefficientFormula(c, mark)));
}

// With b = 0 the vertex already lies on the y-axis, as (0 ; −4) does for x² − 4. A line has no
// vertex, so only c = 0 rules it out, its root then being the origin.
bool InterceptApart(const Study& study) {
  const auto& [a, b, c] = *study.coefficients;
  return (study.degree == 2 ? b != 0 : true) && c != 0;
}

Paragraph PictureDescription(const Study& study, const PictureView& view,
                             const Language& language) {
  const std::string_view mark = study.mark;
  const Rational& c = (*study.coefficients)[2];
  const std::vector<NamedRoot> roots = GraphRoots(study);
  std::vector<Run> runs;
  // Puts the separator before every sentence except the first, so skipped sentences leave no stray
  // separator.
  const auto say = [&](std::string_view sentence, std::initializer_list<Slot> slots = {}) {
    if (!runs.empty()) runs.push_back(Run{std::string(language.sentenceSeparator), std::nullopt});
    for (Run& run : Filled(sentence, slots)) runs.push_back(std::move(run));
  };
  if (study.degree == 2) {
    const QuadraticStudy& q = *study.quadratic;
    const bool up = (*study.coefficients)[0] > 0;
    say(language.parabolaShape,
        {{"direction", std::string(up ? language.upward : language.downward)},
         {"vertex", VertexLabel(q, mark)},
         {"extreme", std::string(up ? language.lowest : language.highest)},
         {"axis", AxisOfSymmetryLabel(q, mark)}});
    // Two real roots give exactly two entries in GraphRoots and a double root gives one, which
    // makes these indexes valid.
    if (q.rootsKind == RootsKind::kTwoReal) {
      say(language.crossesXAxisTwice, {{"first", roots[0].label}, {"second", roots[1].label}});
    } else if (q.rootsKind == RootsKind::kDouble) {
      say(language.touchesXAxis, {{"root", roots[0].label}});
    } else {
      say(language.missesXAxis);
    }
  } else if (study.degree == 1) {
    // Relies on the linear part holding its single solution, otherwise roots would be empty.
    say(language.lineCrossesXAxis, {{"root", roots[0].label}});
  } else if (c != 0) {
    say(language.lineParallelToXAxis);
  } else {
    say(language.lineIsXAxis);
  }
  // When (0 ; c) is also the vertex or a root, the sentences above have already placed it, so it
  // is not said again.
  if (view.yAxisShown && InterceptApart(study))
    say(language.crossesYAxis, {{"point", InterceptLabel(c, mark)}});

  if (!view.yAxisShown) say(view.yAxisLeft ? language.yAxisLeftOut : language.yAxisRightOut);
  // Dereferences both ends, so it may be called only once xs or ys has confirmed them. Equal ends
  // mean a single graduation, written once instead of as a range from a value to itself.
  const auto range = [&](const std::optional<Formula>& first, const std::optional<Formula>& last) {
    if (*last == *first) return std::vector<Run>{Run{{}, *first}};
    return Filled(language.graduationRange, {{"first", *first}, {"last", *last}});
  };
  // An axis with only one end set counts as having no graduations, and if neither axis is complete
  // nothing is said of them.
  const bool xs = view.xFirst && view.xLast, ys = view.yFirst && view.yLast;
  if (xs && ys) {
    say(language.graduationsOfBoth,
        {{"x", range(view.xFirst, view.xLast)}, {"y", range(view.yFirst, view.yLast)}});
  } else if (xs) {
    say(language.graduationsOfX, {{"x", range(view.xFirst, view.xLast)}});
  } else if (ys) {
    say(language.graduationsOfY, {{"y", range(view.yFirst, view.yLast)}});
  }
  return Paragraph{std::move(runs)};
}

}  // namespace solveur::study::outline
