#include "study/picture/parabola_frame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "solver/utf8.h"
#include "study/numbers/decimal.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::msb;
using boost::multiprecision::numerator;

// The plot's inset from the picture's edges, and a generous width of one of
// the labels' characters, to keep labels apart and inside the picture.
constexpr double kInset = 12, kCharWidth = 7;

// q as a double, whatever the lengths of its numerator and denominator, for
// the picture's ratios; near enough to the nearest double for any drawing.
double ToDouble(const Rational& q) {
  const Integer& n = numerator(q);
  if (n == 0) return 0;
  const Integer& d = denominator(q);
  const Integer m = abs(n);
  // 63 or 64 significant bits of m / d, then the binary exponent.
  const long shift = static_cast<long>(msb(d)) - static_cast<long>(msb(m)) + 63;
  const Integer t =
      shift >= 0 ? Integer(Integer(m << shift) / d) : Integer(m / Integer(d << -shift));
  const double v = std::ldexp(static_cast<double>(t.convert_to<std::uint64_t>()),
                              static_cast<int>(std::clamp(-shift, -100000L, 100000L)));
  return n < 0 ? -v : v;
}

// The double v exactly.
Rational ExactOf(double v) {
  int exponent = 0;
  const double mantissa = std::frexp(v, &exponent);
  const Integer whole(static_cast<std::int64_t>(std::ldexp(mantissa, 53)));
  exponent -= 53;
  if (exponent >= 0) return Rational(Integer(whole << exponent));
  return Rational(whole, Integer(Integer(1) << -exponent));
}

Rational PowerOfTen(long e) {
  const Integer p = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(e < 0 ? -e : e));
  return e < 0 ? Rational(Integer(1), p) : Rational(p);
}

// ⌊log10 q⌋ for q > 0, give or take one.
long DecimalExponent(const Rational& q) {
  const long bits = static_cast<long>(msb(numerator(q))) - static_cast<long>(msb(denominator(q)));
  return static_cast<long>(std::floor(static_cast<double>(bits) * 0.30102999566398120));
}

Integer Floor(const Rational& q) { return FloorDiv(numerator(q), denominator(q)); }

std::string IntegerText(std::int64_t n) {
  char buffer[24];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

// The space between two ticks: 1, 2 or 5 times a power of ten.
struct Step {
  int mantissa = 1;
  long exponent = 0;
  Rational Value() const { return mantissa * PowerOfTen(exponent); }
  Step Next() const {
    if (mantissa == 5) return {1, exponent + 1};
    return {mantissa == 1 ? 2 : 5, exponent};
  }
};

// The smallest such space at least span / intervals, span > 0.
Step StepFor(const Rational& span, int intervals) {
  const Rational raw = span / intervals;
  long e = DecimalExponent(raw);
  // raw / 10^e lies in [1, 100) give or take a factor of ten: two turns at
  // most of each loop bring it into [1, 10].
  double m = ToDouble(raw / PowerOfTen(e));
  for (int turn = 0; turn < 4 && m > 10; ++turn) m /= 10, ++e;
  for (int turn = 0; turn < 4 && m < 1; ++turn) m *= 10, --e;
  if (m <= 1) return {1, e};
  if (m <= 2) return {2, e};
  if (m <= 5) return {5, e};
  return {1, e + 1};
}

// units × 10^exponent exactly, laid out as the window lays out its numbers:
// fixed from 10^-4 up to below 10^15, otherwise "2,5E-7".
std::string TickText(Integer units, long exponent, std::string_view mark) {
  if (units == 0) return "0";
  std::string out = units < 0 ? "-" : "";
  units = abs(units);
  while (units % 10 == 0) units /= 10, ++exponent;
  const std::string digits = units.str();
  const long size = static_cast<long>(digits.size());
  const long magnitude = size - 1 + exponent;  // digits[0] stands for 10^magnitude
  if (magnitude < -4 || magnitude >= 15) {
    out += digits[0];
    if (size > 1) out.append(mark).append(digits, 1);
    return out + "E" + IntegerText(magnitude);
  }
  if (exponent >= 0) return out + digits + std::string(static_cast<std::size_t>(exponent), '0');
  const long whole = size + exponent;
  if (whole > 0) {
    return out.append(digits, 0, static_cast<std::size_t>(whole))
        .append(mark)
        .append(digits, static_cast<std::size_t>(whole));
  }
  return out.append("0").append(mark).append(static_cast<std::size_t>(-whole), '0').append(digits);
}

// The label's width in characters, as the printers write it.
double Characters(const LabelText& text) {
  double n = static_cast<double>(CodePoints(text.name)) + (text.index.empty() ? 0 : 1);
  // An exponent, "E-7", reads in LaTeX as "× 10⁻⁷": room for the longer.
  for (const std::string& number : text.numbers)
    n += static_cast<double>(CodePoints(number)) + (number.find('E') != std::string::npos ? 3 : 0);
  if (text.numbers.size() == 2) return n + 5 + (text.rounded ? 3 : 0);  // "(", " ; ", ")", " ≈ "
  if (text.numbers.size() == 1 && !text.name.empty()) return n + 3;     // " = "
  return n;
}

LabelText NumberLabel(std::string number) { return {"", "", {std::move(number)}, false}; }

// "x₁ ≈ -7,690", "x = 3".
LabelText Named(std::string name, std::string index, const Real& x, std::string_view mark) {
  return {std::move(name), std::move(index), {ThreePlaces(x, mark)}, !IsExactDecimal(x)};
}

LabelText PointLabel(std::string name, const Rational& x, const Rational& y,
                     std::string_view mark) {
  return {std::move(name),
          "",
          {ThreePlaces(Real(x), mark), ThreePlaces(Real(y), mark)},
          !IsExactDecimal(Real(x)) || !IsExactDecimal(Real(y))};
}

// One direction of the picture: the window's ends exactly, and where they
// are drawn (for y the low end is at the bottom).
struct Axis {
  Rational low, high;
  double from = 0, to = 0;

  double At(const Rational& v) const {
    return from + ToDouble((v - low) / (high - low)) * (to - from);
  }
  double At(const Real& v) const {
    if (v.IsRational()) return At(v.rational);
    // q√r on its own, so that the rounding is that of the distance drawn.
    const Rational span = high - low;
    const double offset =
        std::sqrt(ToDouble(v.sqrtFactor * v.sqrtFactor * Rational(v.sqrtOf) / (span * span)));
    return At(v.rational) + (v.sqrtFactor < 0 ? -offset : offset) * (to - from);
  }
  bool Holds(const Rational& v) const { return low <= v && v <= high; }
  double Pixels(const Rational& length) const {
    return ToDouble(length / (high - low)) * std::abs(to - from);
  }
};

// The ticks of one axis: the multiples of the step inside the window, first
// to last, the step widened until their labels have room.
struct Ticks {
  Step step;
  Integer first, last;  // in steps
  std::string Text(const Integer& k, std::string_view mark) const {
    return TickText(k * step.mantissa, step.exponent, mark);
  }
  Rational At(const Integer& k) const { return Rational(k) * step.Value(); }
};

// The first step is at least the window's span / 10; by 1, 2, 5, 10 × …,
// four widenings make it wider than the whole window, which then holds one
// tick at most, whose label has room whatever its width. Two more for the
// rounding of the first step.
constexpr int kMaxWidenings = 6;
constexpr int kIntervals = 10;

Ticks TicksFor(const Axis& axis, bool labelsSideBySide, std::string_view mark) {
  Ticks ticks{StepFor(axis.high - axis.low, kIntervals), 0, 0};
  for (int widening = 0;; ++widening) {
    const Rational step = ticks.step.Value();
    ticks.first = -Floor(-axis.low / step);
    ticks.last = Floor(axis.high / step);
    double room = kLabelSize * 1.6;
    if (labelsSideBySide) {
      double widest = 0;
      for (const Integer& k : {ticks.first, ticks.last})
        widest = std::max(widest, Characters(NumberLabel(ticks.Text(k, mark))) * kCharWidth);
      room = widest + 10;
    }
    if (widening == kMaxWidenings || ticks.first >= ticks.last || axis.Pixels(step) >= room)
      return ticks;
    ticks.step = ticks.step.Next();
  }
}

// The window about the vertex: its distance h to the real roots (or,
// without them, where the curve is as far again from the vertex's height) on
// both sides and three quarters of that more; widened to take in the y-axis
// when it is near. y takes in the curve over the whole width, and the x-axis.
void WindowOfParabola(const Rational& a, const QuadraticStudy& q, Axis& x, Axis& y) {
  const Rational& alpha = q.vertexX;
  const Rational& beta = q.vertexY;
  const Rational depth = beta != 0 ? Rational(abs(beta)) : Rational(1);
  const Rational h2 = depth / abs(a);
  // h in a unit near its size, so that the double keeps its precision.
  const long e = DecimalExponent(h2);
  const Rational unit = PowerOfTen(e >= 0 ? e / 2 : -((1 - e) / 2));
  const Rational h = ExactOf(std::sqrt(ToDouble(h2 / (unit * unit)))) * unit;

  x.low = alpha - h * 7 / 4;
  x.high = alpha + h * 7 / 4;
  if (x.low > 0 && x.low <= h * 3 / 2) x.low = -h / 4;
  if (x.high < 0 && x.high >= -h * 3 / 2) x.high = h / 4;

  const auto f = [&](const Rational& v) { return Rational(a * (v - alpha) * (v - alpha) + beta); };
  const Rational ends[] = {Rational(0), beta, f(x.low), f(x.high)};
  y.low = *std::min_element(std::begin(ends), std::end(ends));
  y.high = *std::max_element(std::begin(ends), std::end(ends));
  const Rational pad = (y.high - y.low) / 8;
  y.low -= pad;
  y.high += pad;
}

// The window of y = bx + c: its root and the y-axis with three quarters of
// their distance more on either side (of 1 when they meet), the line over
// that width and the x-axis. A horizontal line y = c is shown over
// −7/4 ≤ x ≤ 7/4, with the x-axis, and half its height again above and
// below.
void WindowOfLine(const Rational& b, const Rational& c, Axis& x, Axis& y) {
  if (b == 0) {
    x.low = Rational(-7, 4);
    x.high = Rational(7, 4);
    const Rational pad = c != 0 ? Rational(abs(c) / 2) : Rational(1);
    y.low = std::min(Rational(0), c) - pad;
    y.high = std::max(Rational(0), c) + pad;
    return;
  }
  const Rational root = -c / b;
  const Rational d = root != 0 ? Rational(abs(root)) : Rational(1);
  x.low = std::min(Rational(0), root) - d * 3 / 4;
  x.high = std::max(Rational(0), root) + d * 3 / 4;
  const Rational ends[] = {Rational(0), b * x.low + c, b * x.high + c};
  y.low = *std::min_element(std::begin(ends), std::end(ends));
  y.high = *std::max_element(std::begin(ends), std::end(ends));
  const Rational pad = (y.high - y.low) / 8;
  y.low -= pad;
  y.high += pad;
}

PictureBox BoxAround(PicturePoint p, double half) {
  return {p.x - half, p.y - half, p.x + half, p.y + half};
}
PictureBox BoxOf(const Segment& s, double half) {
  return {std::min(s.from.x, s.to.x) - half, std::min(s.from.y, s.to.y) - half,
          std::max(s.from.x, s.to.x) + half, std::max(s.from.y, s.to.y) + half};
}

struct Place {
  PicturePoint at;
  Anchor anchor;
};

// Where labels go: each takes the first of its places that covers nothing
// already there (a mark, an axis, a tick, a label), preferring those clear of
// the curve too.
class Layout {
 public:
  void Keep(const PictureBox& box) { hard_.push_back(box); }
  void Avoid(const PictureBox& box) { soft_.push_back(box); }
  // Room kept where it can be for a label placed later, as for the curve.
  void Reserve(const LabelText& text, const Place& place) {
    FrameLabel label{text, LabelRole::kTick, place.at, place.anchor, {}};
    if (Fit(label) >= 0) soft_.push_back(label.box);
  }

  // The label at the best of `places`; with `optional`, nothing where each
  // would cover something.
  std::optional<FrameLabel> Label(LabelText text, LabelRole role,
                                  std::initializer_list<Place> places, bool optional) {
    std::optional<FrameLabel> best;
    double bestCost = 0;
    int order = 0;
    for (const Place& place : places) {
      FrameLabel label{text, role, place.at, place.anchor, {}};
      const double cost = Fit(label);
      if (cost < 0) continue;
      const double ranked = cost + order++ * 0.01;
      if (!best || ranked < bestCost) best = label, bestCost = ranked;
    }
    if (!best || (optional && bestCost >= kCovers)) return std::nullopt;
    hard_.push_back(best->box);
    return best;
  }

 private:
  static constexpr double kCovers = 1000;

  // Moves the label inside the picture and gives what it covers: kCovers
  // for each box it must not cover, 1 for each part of the curve; negative
  // where it is too wide for the picture.
  double Fit(FrameLabel& label) const {
    const double width = Characters(label.text) * kCharWidth;
    if (width + 6 > kPictureWidth) return -1;
    double left = label.anchor == Anchor::kStart    ? label.at.x
                  : label.anchor == Anchor::kMiddle ? label.at.x - width / 2
                                                    : label.at.x - width;
    const double shift = std::clamp(left, 3.0, kPictureWidth - 3 - width) - left;
    left += shift;
    label.at.x += shift;
    label.at.y = std::clamp(label.at.y, kLabelSize + 2, kPictureHeight - 4);
    // Digits rise about three quarters of the font size above the baseline.
    label.box = {left - 2, label.at.y - kLabelSize * 0.75 - 1, left + width + 2, label.at.y + 3};
    double cost = 0;
    for (const PictureBox& b : hard_) cost += b.Meets(label.box) ? kCovers : 0;
    for (const PictureBox& b : soft_) cost += b.Meets(label.box) ? 1 : 0;
    return cost;
  }

  std::vector<PictureBox> hard_, soft_;
};

}  // namespace

std::string PictureNumber(double v) {
  const std::int64_t tenths = std::llround(std::fmax(-1e6, std::fmin(v, 1e6)) * 10);
  const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
  std::string out = tenths < 0 ? "-" : "";
  out += IntegerText(magnitude / 10);
  if (magnitude % 10 != 0) out += '.', out += static_cast<char>('0' + magnitude % 10);
  return out;
}

std::optional<ParabolaFrame> FrameOf(const Study& study) {
  if (!study.coefficients) return std::nullopt;
  if (study.degree == 2 ? !study.quadratic : !study.linear) return std::nullopt;
  // References rather than a structured binding, which lambdas cannot
  // capture in every compiler the module is built with.
  const Rational& a = (*study.coefficients)[0];
  const Rational& b = (*study.coefficients)[1];
  const Rational& c = (*study.coefficients)[2];
  const std::string_view mark = study.mark;
  const QuadraticStudy* q = study.degree == 2 ? &*study.quadratic : nullptr;

  ParabolaFrame frame;
  frame.degree = study.degree;
  frame.opensUp = q ? a > 0 : true;
  Axis x, y;
  if (q) {
    WindowOfParabola(a, *q, x, y);
  } else {
    WindowOfLine(b, c, x, y);
  }
  frame.plot = {kInset, kInset, kPictureWidth - kInset, kPictureHeight - kInset};
  y.from = frame.plot.bottom;
  y.to = frame.plot.top;
  const Ticks yTicks = TicksFor(y, false, mark);
  const bool yAxisShown = x.Holds(Rational(0));
  double widestY = 0;
  for (Integer k = yTicks.first; k <= yTicks.last; ++k)
    widestY = std::max(widestY, Characters(NumberLabel(yTicks.Text(k, mark))) * kCharWidth);
  // Without the y-axis, the y scale on the plot's left edge, its labels in a
  // margin before it.
  if (!yAxisShown) frame.plot.left = std::max(kInset, std::min(widestY + 12, kPictureWidth / 2));
  x.from = frame.plot.left;
  x.to = frame.plot.right;
  const Ticks xTicks = TicksFor(x, true, mark);
  frame.xLow = x.low, frame.xHigh = x.high, frame.yLow = y.low, frame.yHigh = y.high;

  const double x0 = yAxisShown ? x.At(Rational(0)) : frame.plot.left;
  const double y0 = y.At(Rational(0));
  frame.xAxis = {{frame.plot.left, y0}, {frame.plot.right, y0}};
  frame.yScale = {{x0, frame.plot.bottom}, {x0, frame.plot.top}};
  if (yAxisShown) frame.yAxis = frame.yScale;

  // The graph, and the boxes that no label may cover: the axes with their
  // arrows, the axis of symmetry, the ticks and the marks.
  Layout layout;
  layout.Keep({frame.plot.left, y0 - 1.5, frame.plot.right + 9, y0 + 1.5});
  layout.Keep({frame.plot.right - 1, y0 - 5, frame.plot.right + 9, y0 + 5});
  layout.Keep({x0 - 1.5, frame.plot.top - 9, x0 + 1.5, frame.plot.bottom});
  if (yAxisShown) layout.Keep({x0 - 5, frame.plot.top - 9, x0 + 5, frame.plot.top + 1});

  const auto f = [&](const Rational& v) { return Rational((a * v + b) * v + c); };
  frame.curveFrom = {x.At(x.low), y.At(f(x.low))};
  frame.curveTo = {x.At(x.high), y.At(f(x.high))};
  if (q) {
    // Over the window a parabola is one quadratic Bézier segment, its control
    // point where the end tangents meet.
    const Rational slope = 2 * a * x.low + b;
    frame.curveControl = {x.At(Rational((x.low + x.high) / 2)),
                          y.At(Rational(f(x.low) + slope * (x.high - x.low) / 2))};
  } else {
    frame.curveControl = {(frame.curveFrom.x + frame.curveTo.x) / 2,
                          (frame.curveFrom.y + frame.curveTo.y) / 2};
  }
  constexpr int kSamples = 160;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = static_cast<double>(i) / kSamples, u = 1 - t;
    layout.Avoid(BoxAround(
        {u * u * frame.curveFrom.x + 2 * t * u * frame.curveControl.x + t * t * frame.curveTo.x,
         u * u * frame.curveFrom.y + 2 * t * u * frame.curveControl.y + t * t * frame.curveTo.y},
        2));
  }

  double xVertex = 0, yVertex = 0;
  if (q) {
    xVertex = x.At(q->vertexX);
    yVertex = y.At(q->vertexY);
    frame.axisOfSymmetry = Segment{{xVertex, frame.plot.top}, {xVertex, frame.plot.bottom}};
    layout.Keep(BoxOf(*frame.axisOfSymmetry, 1.5));
  }

  // Ticks: the x-axis's across it, their labels below, clear of the root
  // marks; the y scale's across it, their labels before it, or after it
  // where the picture's edge or the axis of symmetry leaves no room before
  // it, the ticks then only before the axis so that no stroke stands before
  // a label like a minus sign.
  const double xLabelsAt = y0 + 18 <= kPictureHeight - 2 ? y0 + 17 : y0 - 7;
  const double band = widestY + 9;
  const bool roomBefore = x0 - 7 - widestY >= 3;
  const bool symmetryBefore = q && xVertex < x0 && xVertex > x0 - band;
  const bool symmetryAfter = q && xVertex > x0 && xVertex < x0 + band;
  const bool before = !yAxisShown || (roomBefore && (!symmetryBefore || symmetryAfter));
  for (Integer k = xTicks.first; k <= xTicks.last; ++k) {
    const double at = x.At(xTicks.At(k));
    frame.xTicks.push_back({at, {{at, y0 - 3}, {at, y0 + 3}}, std::nullopt});
    layout.Keep(BoxOf(frame.xTicks.back().mark, 1));
  }
  for (Integer k = yTicks.first; k <= yTicks.last; ++k) {
    if (k == 0) continue;  // on the x-axis
    const double at = y.At(yTicks.At(k));
    frame.yTicks.push_back({at, {{x0 - 3, at}, {before ? x0 + 3 : x0, at}}, std::nullopt});
    layout.Keep(BoxOf(frame.yTicks.back().mark, 1));
  }

  // The x-axis's values, which the marks' names would push out, given way to
  // where another place will do.
  const auto xTickPlace = [&](const Integer& k, double at) {
    return k == 0 && yAxisShown ? Place{{at - 5, xLabelsAt}, Anchor::kEnd}
                                : Place{{at, xLabelsAt}, Anchor::kMiddle};
  };
  {
    std::size_t i = 0;
    for (Integer k = xTicks.first; k <= xTicks.last; ++k, ++i)
      layout.Reserve(NumberLabel(xTicks.Text(k, mark)), xTickPlace(k, frame.xTicks[i].at));
  }

  // The marks: the roots, the vertex, the point (0 ; c) where it is neither.
  std::vector<std::pair<Real, std::string>> roots;  // x, index
  if (q && q->rootsKind == RootsKind::kTwoReal) {
    // x₁ = (−b − √Δ)/(2a) is the lower root for a > 0, the higher for a < 0.
    roots = {{q->realRoots[a > 0 ? 0 : 1], "1"}, {q->realRoots[a > 0 ? 1 : 0], "2"}};
  } else if (q && q->rootsKind == RootsKind::kDouble) {
    roots = {{q->realRoots[0], "0"}};
  } else if (!q && study.linear->solutions == LinearStudy::Solutions::kOne) {
    roots = {{Real(study.linear->root), ""}};  // x = −c/b, as the text names it
  }
  // The marks from left to right; the names tell the roots apart.
  if (q) {
    for (const Real& root : q->realRoots)
      frame.marks.push_back({MarkKind::kRoot, {x.At(root), y0}});
  } else if (!roots.empty()) {
    frame.marks.push_back({MarkKind::kRoot, {x.At(roots[0].first), y0}});
  }
  for (const FrameMark& m : frame.marks) layout.Keep(BoxAround(m.at, kMarkRadius + 1.5));
  if (q) {
    frame.marks.push_back({MarkKind::kVertex, {xVertex, yVertex}});
    layout.Keep(BoxAround(frame.marks.back().at, kMarkRadius + 1.5));
  }
  // (0 ; c) is the vertex when b = 0, a root when c = 0; 0 = 0 has none.
  // Where its dot would cover another's, that one stands for it.
  const double yIntercept = y.At(c);
  const bool intercept =
      yAxisShown && (q ? b != 0 : true) && c != 0 &&
      std::none_of(frame.marks.begin(), frame.marks.end(), [&](const FrameMark& m) {
        return std::hypot(m.at.x - x0, m.at.y - yIntercept) < 2 * kMarkRadius;
      });
  if (intercept) {
    frame.marks.push_back({MarkKind::kIntercept, {x0, yIntercept}});
    layout.Keep(BoxAround(frame.marks.back().at, kMarkRadius + 1.5));
  }

  // Their labels, beside the marks and never across the axis of symmetry:
  // the vertex's outside the curve, the roots' above the x-axis where the
  // curve leaves room.
  const double outside = frame.opensUp ? 17 : -10;
  const double inside = frame.opensUp ? -10 : 17;
  if (q) {
    const LabelText vertex = PointLabel("S", q->vertexX, q->vertexY, mark);
    const std::optional<FrameLabel> label =
        layout.Label(vertex, LabelRole::kVertex,
                     {{{xVertex + 8, yVertex + outside}, Anchor::kStart},
                      {{xVertex - 8, yVertex + outside}, Anchor::kEnd},
                      {{xVertex + 10, yVertex + 4}, Anchor::kStart},
                      {{xVertex - 10, yVertex + 4}, Anchor::kEnd},
                      {{xVertex + 8, yVertex + inside}, Anchor::kStart},
                      {{xVertex - 8, yVertex + inside}, Anchor::kEnd}},
                     false);
    if (label) frame.labels.push_back(*label);
  }
  for (const auto& [value, index] : roots) {
    const double at = x.At(value);
    // Towards the axis of symmetry first: inside the curve.
    const bool right = q ? at <= xVertex : true;
    const double toward = right ? 9 : -9;
    const Anchor near = right ? Anchor::kStart : Anchor::kEnd;
    const Anchor far = right ? Anchor::kEnd : Anchor::kStart;
    const std::optional<FrameLabel> label =
        layout.Label(Named("x", index, value, mark), LabelRole::kRoot,
                     {{{at + toward, y0 - 9}, near},
                      {{at - toward, y0 - 9}, far},
                      {{at + toward, y0 + 19}, near},
                      {{at - toward, y0 + 19}, far},
                      {{at + toward, y0 - 26}, near},
                      {{at - toward, y0 - 26}, far},
                      {{at + toward, y0 + 36}, near},
                      {{at - toward, y0 + 36}, far}},
                     false);
    if (label) frame.labels.push_back(*label);
  }
  if (intercept) {
    const std::optional<FrameLabel> label =
        layout.Label(PointLabel("", Rational(0), c, mark), LabelRole::kIntercept,
                     {{{x0 + 10, yIntercept + 4}, Anchor::kStart},
                      {{x0 - 10, yIntercept + 4}, Anchor::kEnd},
                      {{x0 + 10, yIntercept - 9}, Anchor::kStart},
                      {{x0 - 10, yIntercept - 9}, Anchor::kEnd},
                      {{x0 + 10, yIntercept + 17}, Anchor::kStart},
                      {{x0 - 10, yIntercept + 17}, Anchor::kEnd}},
                     false);
    if (label) frame.labels.push_back(*label);
  }
  if (q) {
    const double openEnd = frame.opensUp ? frame.plot.top + 12 : frame.plot.bottom - 4;
    const double otherEnd = frame.opensUp ? frame.plot.bottom - 4 : frame.plot.top + 12;
    const std::optional<FrameLabel> label =
        layout.Label(Named("x", "", Real(q->vertexX), mark), LabelRole::kAxisOfSymmetry,
                     {{{xVertex + 5, openEnd}, Anchor::kStart},
                      {{xVertex - 5, openEnd}, Anchor::kEnd},
                      {{xVertex + 5, otherEnd}, Anchor::kStart},
                      {{xVertex - 5, otherEnd}, Anchor::kEnd}},
                     false);
    if (label) frame.labels.push_back(*label);
  }
  const auto optional = [&](LabelText text, LabelRole role, std::initializer_list<Place> places) {
    std::optional<FrameLabel> label = layout.Label(std::move(text), role, places, true);
    if (label) frame.labels.push_back(*label);
  };
  optional({"x", "", {}, false}, LabelRole::kAxisName,
           {{{frame.plot.right - 2, y0 - 8}, Anchor::kEnd},
            {{frame.plot.right - 2, y0 + 19}, Anchor::kEnd}});
  if (yAxisShown) {
    optional({"y", "", {}, false}, LabelRole::kAxisName,
             {{{x0 + 9, frame.plot.top + 10}, Anchor::kStart},
              {{x0 - 9, frame.plot.top + 10}, Anchor::kEnd}});
  }

  // The ticks' labels where they have room.
  std::size_t i = 0;
  for (Integer k = xTicks.first; k <= xTicks.last; ++k, ++i) {
    const double at = frame.xTicks[i].at;
    // The origin's 0 before the y-axis.
    const bool origin = k == 0 && yAxisShown;
    frame.xTicks[i].label =
        layout.Label(NumberLabel(xTicks.Text(k, mark)),
                     origin ? LabelRole::kOrigin : LabelRole::kTick, {xTickPlace(k, at)}, true);
  }
  i = 0;
  for (Integer k = yTicks.first; k <= yTicks.last; ++k) {
    if (k == 0) continue;
    FrameTick& tick = frame.yTicks[i++];
    tick.label = layout.Label(NumberLabel(yTicks.Text(k, mark)), LabelRole::kTick,
                              {before ? Place{{x0 - 7, tick.at + 4}, Anchor::kEnd}
                                      : Place{{x0 + 6, tick.at + 4}, Anchor::kStart}},
                              true);
  }
  return frame;
}

}  // namespace solveur::study
