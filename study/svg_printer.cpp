#include "study/svg_printer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "solver/utf8.h"
#include "study/decimal.h"
#include "study/exact_text.h"
#include "study/xml.h"

namespace solveur::study {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::msb;
using boost::multiprecision::numerator;

// The picture in its own units, and the plot inside it.
constexpr double kWidth = 480, kHeight = 360;
constexpr double kLeft = 12, kRight = 468, kTop = 12, kBottom = 348;
// The labels' font size, and a generous width of one of its characters, to
// keep labels apart and inside the picture.
constexpr double kFontSize = 12, kCharWidth = 7;
constexpr std::string_view kRootColour = "#c62828", kVertexColour = "#2e7d32";
constexpr std::string_view kTickLooks = "stroke=\"#303030\" stroke-width=\"1\"";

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

// A coordinate of the picture, to a tenth of a unit.
std::string Coordinate(double v) {
  const std::int64_t tenths = std::llround(std::clamp(v, -1e6, 1e6) * 10);
  const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
  std::string out = tenths < 0 ? "-" : "";
  out += IntegerText(magnitude / 10);
  if (magnitude % 10 != 0) out += '.', out += static_cast<char>('0' + magnitude % 10);
  return out;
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

// The smallest such space at least span / intervals.
Step StepFor(const Rational& span, int intervals) {
  const Rational raw = span / intervals;
  long e = DecimalExponent(raw);
  double m = ToDouble(raw / PowerOfTen(e));
  while (m > 10) m /= 10, ++e;
  while (m < 1) m *= 10, --e;
  if (m <= 1) return {1, e};
  if (m <= 2) return {2, e};
  if (m <= 5) return {5, e};
  return {1, e + 1};
}

// units × 10^exponent exactly, laid out as the window lays out its numbers:
// fixed from 10^-4 up to below 10^15, otherwise "2,5E-7".
std::string TickLabel(Integer units, long exponent, std::string_view mark) {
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

// A text's width in characters.
double Characters(std::string_view text) { return static_cast<double>(CodePoints(text)); }

// "x₁ ≈ -7,69", "x₀ = 3": the window's decimals, as the study's text gives
// them beside any value that is not a whole number.
std::string Named(std::string_view name, const Real& x, std::string_view mark) {
  return std::string(name) + (IsWhole(x) ? " = " : " ≈ ") + Decimal(x, mark);
}

// One direction of the picture: the frame's ends exactly, and where they are
// drawn (for y the low end is at the bottom).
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

// A label's place, to keep labels from covering one another.
struct Box {
  double left, top, right, bottom;
  bool Meets(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

enum class Anchor { kStart, kMiddle, kEnd };

class Picture {
 public:
  void Add(std::string_view element) { body_.append(element).append("\n"); }

  // A label whose baseline starts, centres or ends at (x, y); moved back
  // inside the picture. With `optional`, left out where it would cover a
  // label already drawn.
  bool Label(std::string_view text, double x, double y, Anchor anchor, std::string_view cls,
             bool optional = false) {
    const double width = Characters(text) * kCharWidth;
    double left = anchor == Anchor::kStart    ? x
                  : anchor == Anchor::kMiddle ? x - width / 2
                                              : x - width;
    left = std::clamp(left, 2.0, kWidth - 2 - width);
    y = std::clamp(y, kFontSize + 2, kHeight - 4);
    // Digits rise about three quarters of the font size above the baseline.
    const Box box{left - 2, y - kFontSize * 0.75 - 1, left + width + 2, y + 3};
    if (optional &&
        std::any_of(taken_.begin(), taken_.end(), [&](const Box& b) { return b.Meets(box); }))
      return false;
    taken_.push_back(box);
    std::string element = "<text class=\"" + std::string(cls) + "\" x=\"" + Coordinate(left) +
                          "\" y=\"" + Coordinate(y) + "\">" + XmlEscaped(text) + "</text>";
    Add(element);
    return true;
  }
  // Room kept for a mark, so that no optional label covers it.
  void Keep(double x, double y, double radius) {
    taken_.push_back({x - radius, y - radius, x + radius, y + radius});
  }
  const std::string& Body() const { return body_; }

 private:
  std::string body_;
  std::vector<Box> taken_;
};

// `attributes` name the line's class or its looks.
std::string Line(std::string_view attributes, double x1, double y1, double x2, double y2) {
  return "<line " + std::string(attributes) + (attributes.empty() ? "" : " ") + "x1=\"" +
         Coordinate(x1) + "\" y1=\"" + Coordinate(y1) + "\" x2=\"" + Coordinate(x2) + "\" y2=\"" +
         Coordinate(y2) + "\"/>";
}

std::string Circle(std::string_view cls, std::string_view colour, double x, double y) {
  return "<circle class=\"" + std::string(cls) + "\" fill=\"" + std::string(colour) + "\" cx=\"" +
         Coordinate(x) + "\" cy=\"" + Coordinate(y) + "\" r=\"4.5\"/>";
}

// The ticks of one axis: the first and last multiples of the step inside
// the frame, the step widened until the labels have room.
struct Ticks {
  Step step;
  Integer first, last;  // in steps
  std::string Text(const Integer& k, std::string_view mark) const {
    return TickLabel(k * step.mantissa, step.exponent, mark);
  }
};

Ticks TicksFor(const Axis& axis, int intervals, bool labelsSideBySide, std::string_view mark) {
  Ticks ticks{StepFor(axis.high - axis.low, intervals), 0, 0};
  for (;;) {
    const Rational step = ticks.step.Value();
    ticks.first = -Floor(-axis.low / step);
    ticks.last = Floor(axis.high / step);
    double room = kFontSize * 1.6;
    if (labelsSideBySide) {
      double widest = 0;
      for (const Integer& k : {ticks.first, ticks.last})
        widest = std::max(widest, Characters(ticks.Text(k, mark)) * kCharWidth);
      room = widest + 10;
    }
    if (axis.Pixels(step) >= room) return ticks;
    ticks.step = ticks.step.Next();
  }
}

struct Frame {
  Axis x, y;
};

// A frame about the vertex: its distance h to the real roots (or, without
// them, where the curve is as far again from the vertex's height) on both
// sides and three quarters of that more; widened to take in the y-axis when
// it is near. y takes in the curve over the whole width, and the x-axis.
Frame FrameOf(const Rational& a, const QuadraticStudy& q) {
  const Rational& alpha = q.vertexX;
  const Rational& beta = q.vertexY;
  const Rational depth = beta != 0 ? Rational(abs(beta)) : Rational(1);
  const Rational h2 = depth / abs(a);
  // h in a unit near its size, so that the double keeps its precision.
  const long e = DecimalExponent(h2);
  const Rational unit = PowerOfTen(e >= 0 ? e / 2 : -((1 - e) / 2));
  const Rational h = ExactOf(std::sqrt(ToDouble(h2 / (unit * unit)))) * unit;

  Frame frame;
  frame.x.low = alpha - h * 7 / 4;
  frame.x.high = alpha + h * 7 / 4;
  if (frame.x.low > 0 && frame.x.low <= h * 3 / 2) frame.x.low = -h / 4;
  if (frame.x.high < 0 && frame.x.high >= -h * 3 / 2) frame.x.high = h / 4;
  frame.x.from = kLeft;
  frame.x.to = kRight;

  const auto f = [&](const Rational& x) { return Rational(a * (x - alpha) * (x - alpha) + beta); };
  const Rational ends[] = {Rational(0), beta, f(frame.x.low), f(frame.x.high)};
  frame.y.low = *std::min_element(std::begin(ends), std::end(ends));
  frame.y.high = *std::max_element(std::begin(ends), std::end(ends));
  const Rational pad = (frame.y.high - frame.y.low) / 8;
  frame.y.low -= pad;
  frame.y.high += pad;
  frame.y.from = kBottom;
  frame.y.to = kTop;
  return frame;
}

}  // namespace

std::string ParabolaSvg(const Study& study) {
  if (study.degree != 2 || !study.quadratic || !study.coefficients) return {};
  const QuadraticStudy& q = *study.quadratic;
  const Rational& a = (*study.coefficients)[0];
  const std::string_view mark = study.mark;
  const Frame frame = FrameOf(a, q);
  const Axis& x = frame.x;
  const Axis& y = frame.y;
  const bool up = a > 0;
  const double x0 = x.At(Rational(0)), y0 = y.At(Rational(0));
  const bool yAxisShown = x.Holds(Rational(0));
  const double yAxisAt = yAxisShown ? x0 : kLeft;

  Picture picture;
  const Ticks xTicks = TicksFor(x, 10, true, mark);
  const Ticks yTicks = TicksFor(y, 10, false, mark);

  // The grid under everything.
  picture.Add("<g class=\"grid\" stroke=\"#e2e2e2\">");
  for (Integer k = xTicks.first; k <= xTicks.last; ++k) {
    const double at = x.At(Rational(k) * xTicks.step.Value());
    picture.Add(Line("", at, kTop, at, kBottom));
  }
  for (Integer k = yTicks.first; k <= yTicks.last; ++k) {
    const double at = y.At(Rational(k) * yTicks.step.Value());
    picture.Add(Line("", kLeft, at, kRight, at));
  }
  picture.Add("</g>");

  // The axes, with an arrow at their ends.
  picture.Add("<g class=\"axes\" stroke=\"#303030\" fill=\"#303030\">");
  picture.Add(Line("class=\"x-axis\"", kLeft, y0, kRight, y0));
  picture.Add("<path d=\"M" + Coordinate(kRight + 8) + " " + Coordinate(y0) + "l-9 -4v8z\"/>");
  if (yAxisShown) {
    picture.Add(Line("class=\"y-axis\"", x0, kBottom, x0, kTop));
    picture.Add("<path d=\"M" + Coordinate(x0) + " " + Coordinate(kTop - 8) + "l-4 9h8z\"/>");
  }
  picture.Add("</g>");

  // The axis of symmetry, dashed.
  const double xVertex = x.At(q.vertexX), yVertex = y.At(q.vertexY);
  picture.Add("<g stroke=\"#7a7a7a\" stroke-dasharray=\"6 4\">");
  picture.Add(Line("class=\"axis-of-symmetry\"", xVertex, kTop, xVertex, kBottom));
  picture.Add("</g>");

  // The curve: over the frame's width a parabola is one quadratic Bézier
  // segment, its control point where the end tangents meet.
  const auto f = [&](const Rational& v) {
    return Rational(a * (v - q.vertexX) * (v - q.vertexX) + q.vertexY);
  };
  const Rational control = f(x.low) + a * (x.low - q.vertexX) * (x.high - x.low);
  picture.Add("<path class=\"curve\" fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"2.5\" d=\"M" +
              Coordinate(x.At(x.low)) + " " + Coordinate(y.At(f(x.low))) + "Q" +
              Coordinate(x.At(Rational((x.low + x.high) / 2))) + " " + Coordinate(y.At(control)) +
              " " + Coordinate(x.At(x.high)) + " " + Coordinate(y.At(f(x.high))) + "\"/>");

  // The marks, then their labels, before any tick label, which gives way.
  // Every label has a white halo, to stay legible over the lines.
  picture.Add(
      "<g fill=\"#202020\" stroke=\"#ffffff\" stroke-width=\"3\" stroke-linejoin=\"round\" "
      "paint-order=\"stroke\">");
  const double inside = up ? -8 : 8 + kFontSize;  // beside the axis, on the parabola's open side
  const double outside = up ? 8 + kFontSize + 4 : -12;
  std::vector<std::string> marks;
  if (q.rootsKind == RootsKind::kTwoReal) {
    const double left = x.At(q.realRoots[0]), right = x.At(q.realRoots[1]);
    marks.push_back(Circle("root", kRootColour, left, y0));
    marks.push_back(Circle("root", kRootColour, right, y0));
    picture.Keep(left, y0, 5);
    picture.Keep(right, y0, 5);
    // x₁ < x₂, as the study names them.
    picture.Label(Named("x₁", q.realRoots[0], mark), left + 8, y0 + inside, Anchor::kStart, "name");
    const std::string second = Named("x₂", q.realRoots[1], mark);
    if (!picture.Label(second, right - 8, y0 + inside, Anchor::kEnd, "name", true))
      picture.Label(second, right - 8, y0 + inside + (up ? -16 : 16), Anchor::kEnd, "name");
  } else if (q.rootsKind == RootsKind::kDouble) {
    marks.push_back(Circle("root", kRootColour, xVertex, y0));
    picture.Keep(xVertex, y0, 5);
    picture.Label(Named("x₀", q.realRoots[0], mark), xVertex - 8, y0 + outside, Anchor::kEnd,
                  "name");
  }
  marks.push_back(Circle("vertex", kVertexColour, xVertex, yVertex));
  picture.Keep(xVertex, yVertex, 5);
  const std::string vertex =
      "S(" + Decimal(Real(q.vertexX), mark) + " ; " + Decimal(Real(q.vertexY), mark) + ")";
  if (q.rootsKind == RootsKind::kDouble) {
    picture.Label(vertex, xVertex + 8, yVertex + outside, Anchor::kStart, "name");
  } else {
    picture.Label(vertex, xVertex, yVertex + outside, Anchor::kMiddle, "name");
  }
  const std::string axisName = "x = " + Decimal(Real(q.vertexX), mark);
  const double axisLabelY = up ? kTop + kFontSize : kBottom - 4;
  if (!picture.Label(axisName, xVertex + 5, axisLabelY, Anchor::kStart, "name", true))
    picture.Label(axisName, xVertex - 5, axisLabelY, Anchor::kEnd, "name", true);
  picture.Add("</g>");

  // The ticks and what labels have room.
  picture.Add(
      "<g class=\"ticks\" fill=\"#303030\" stroke=\"#ffffff\" stroke-width=\"3\" "
      "stroke-linejoin=\"round\" paint-order=\"stroke\">");
  const bool xLabelsBelow = y0 + 16 <= kHeight - 2;
  for (Integer k = xTicks.first; k <= xTicks.last; ++k) {
    const double at = x.At(Rational(k) * xTicks.step.Value());
    picture.Add("<g class=\"tick-x\">");
    picture.Add(Line(kTickLooks, at, y0 - 3, at, y0 + 3));
    if (k == 0 && yAxisShown) {
      picture.Label("0", at - 4, y0 + 15, Anchor::kEnd, "origin", true);
    } else {
      picture.Label(xTicks.Text(k, mark), at, xLabelsBelow ? y0 + 15 : y0 - 6, Anchor::kMiddle,
                    "value", true);
    }
    picture.Add("</g>");
  }
  for (Integer k = yTicks.first; k <= yTicks.last; ++k) {
    if (k == 0) continue;  // on the x-axis
    const double at = y.At(Rational(k) * yTicks.step.Value());
    const std::string text = yTicks.Text(k, mark);
    picture.Add("<g class=\"tick-y\">");
    picture.Add(Line(kTickLooks, yAxisAt - 3, at, yAxisAt + 3, at));
    if (yAxisAt - 6 - Characters(text) * kCharWidth >= 2) {
      picture.Label(text, yAxisAt - 6, at + 4, Anchor::kEnd, "value", true);
    } else {
      picture.Label(text, yAxisAt + 6, at + 4, Anchor::kStart, "value", true);
    }
    picture.Add("</g>");
  }
  picture.Label("x", kRight - 2, y0 - 8, Anchor::kEnd, "axis-name", true);
  if (yAxisShown) picture.Label("y", x0 + 8, kTop + 10, Anchor::kStart, "axis-name", true);
  picture.Add("</g>");

  // The marks over the curve and the grid.
  picture.Add("<g stroke=\"#ffffff\" stroke-width=\"1.5\">");
  for (const std::string& m : marks) picture.Add(m);
  picture.Add("</g>");

  // The text alternative.
  std::string description = std::string("La parabole est tournée vers le ") +
                            (up ? "haut" : "bas") + " ; son sommet est " + vertex +
                            (up ? ", son point le plus bas" : ", son point le plus haut") +
                            ", et son axe de symétrie est la droite d'équation " + axisName + ". ";
  switch (q.rootsKind) {
    case RootsKind::kTwoReal:
      description += "Elle coupe l'axe des abscisses en deux points, " +
                     Named("x₁", q.realRoots[0], mark) + " et " +
                     Named("x₂", q.realRoots[1], mark) + ". ";
      break;
    case RootsKind::kDouble:
      description += "Elle touche l'axe des abscisses en un seul point, son sommet, " +
                     Named("x₀", q.realRoots[0], mark) + ". ";
      break;
    case RootsKind::kComplexPair:
      description += "Elle ne coupe pas l'axe des abscisses. ";
      break;
  }
  description += "Graduations : x de " + xTicks.Text(xTicks.first, mark) + " à " +
                 xTicks.Text(xTicks.last, mark) + ", y de " + yTicks.Text(yTicks.first, mark) +
                 " à " + yTicks.Text(yTicks.last, mark) + ".";

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Coordinate(kWidth) +
                    "\" height=\"" + Coordinate(kHeight) + "\" viewBox=\"0 0 " +
                    Coordinate(kWidth) + " " + Coordinate(kHeight) +
                    "\" role=\"img\" aria-labelledby=\"parabole-titre\" "
                    "aria-describedby=\"parabole-description\" "
                    "font-family=\"sans-serif\" "
                    "font-size=\"" +
                    Coordinate(kFontSize) + "\">\n";
  const auto& [ca, cb, cc] = *study.coefficients;
  std::string trinomial = Term(ca, "x²", true);
  trinomial += Term(cb, "x", false) + Term(cc, "", false);
  svg += "<title id=\"parabole-titre\">Parabole d&apos;équation y = " + XmlEscaped(trinomial) +
         "</title>\n";
  svg += "<desc id=\"parabole-description\">" + XmlEscaped(description) + "</desc>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += picture.Body();
  svg += "</svg>\n";
  return svg;
}

}  // namespace solveur::study
