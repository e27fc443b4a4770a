#include "study/picture/parabola_frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "study/lesson/picture_description.h"
#include "study/picture/plot_window.h"
#include "study/picture/tick_formatter.h"
#include "study/picture/tick_locator.h"

namespace solveur::study {
namespace {

using outline::Formula;

// The plot's inset from the picture's edges.
constexpr double kInset = 12;

// The widest of the labels of ticks first to last, in the picture's units.
double WidestLabel(const AxisTicks& ticks, const Integer& first, const Integer& last,
                   std::string_view mark) {
  double widest = 0;
  for (Integer k = first; k <= last; ++k)
    widest = std::max(widest, LabelCharacters(TickFormula(ticks, k, mark)) * kCharWidth);
  return widest;
}

}  // namespace

std::optional<ParabolaFrame> FrameOf(const Study& study) {
  if (!study.coefficients) return std::nullopt;
  if (study.degree == 2 ? !study.quadratic : !study.linear) return std::nullopt;
  // References rather than a structured binding, which lambdas cannot
  // capture in every compiler the module is built with.
  const Rational& a = (*study.coefficients)[0];
  const Rational& c = (*study.coefficients)[2];
  const std::string_view mark = study.mark;
  const QuadraticStudy* q = study.degree == 2 ? &*study.quadratic : nullptr;

  ParabolaFrame frame;
  frame.degree = study.degree;
  frame.opensUp = q ? a > 0 : true;
  PlotWindow window = WindowOf(study);
  AxisRange& x = window.x;
  AxisRange& y = window.y;
  frame.plot = {kInset, kInset, kPictureWidth - kInset, kPictureHeight - kInset};
  y.from = frame.plot.bottom;
  y.to = frame.plot.top;
  // The y ticks' labels stand one above the other: room for their height.
  const AxisTicks yTicks = LocateTicks(y, [](const AxisTicks&) { return kLabelSize * 1.6; });
  const bool yAxisShown = x.Holds(Rational(0));
  const double widestY = WidestLabel(yTicks, yTicks.first, yTicks.last, mark);
  // Without the y-axis, the y scale on the plot's left edge, its labels in a
  // margin before it.
  if (!yAxisShown) frame.plot.left = std::max(kInset, std::min(widestY + 12, kPictureWidth / 2));
  x.from = frame.plot.left;
  x.to = frame.plot.right;
  // The x ticks' labels stand side by side: room for the wider of the ends'.
  const AxisTicks xTicks = LocateTicks(x, [&](const AxisTicks& ticks) {
    return std::max(WidestLabel(ticks, ticks.first, ticks.first, mark),
                    WidestLabel(ticks, ticks.last, ticks.last, mark)) +
           10;
  });
  frame.xLow = x.low, frame.xHigh = x.high, frame.yLow = y.low, frame.yHigh = y.high;

  const double x0 = yAxisShown ? x.At(Rational(0)) : frame.plot.left;
  const double y0 = y.At(Rational(0));
  frame.xAxis = {{frame.plot.left, y0}, {frame.plot.right, y0}};
  frame.yScale = {{x0, frame.plot.bottom}, {x0, frame.plot.top}};
  if (yAxisShown) frame.yAxis = frame.yScale;

  // The graph, and the boxes that no label may cover: the axes with their
  // arrows, the axis of symmetry, the ticks and the marks.
  LabelLayout layout;
  layout.Keep({frame.plot.left, y0 - 1.5, frame.plot.right + 9, y0 + 1.5});
  layout.Keep({frame.plot.right - 1, y0 - 5, frame.plot.right + 9, y0 + 5});
  layout.Keep({x0 - 1.5, frame.plot.top - 9, x0 + 1.5, frame.plot.bottom});
  if (yAxisShown) layout.Keep({x0 - 5, frame.plot.top - 9, x0 + 5, frame.plot.top + 1});

  frame.curve = CurveOf(*study.coefficients, window);
  constexpr int kSamples = 160;
  for (int i = 0; i <= kSamples; ++i)
    layout.Avoid(BoxAround(frame.curve.At(static_cast<double>(i) / kSamples), 2));

  double xVertex = 0, yVertex = 0;
  if (q) {
    xVertex = x.At(q->vertexX);
    yVertex = y.At(q->vertexY);
    frame.axisOfSymmetry = Segment{{xVertex, frame.plot.top}, {xVertex, frame.plot.bottom}};
    // The axis's values stand over the dashed line on their white ground,
    // the value where it passes among them.
    layout.KeepFromNames(BoxOf(*frame.axisOfSymmetry, 1.5));
  }

  // Ticks: the x-axis's across it, their labels below, clear of the root
  // marks; the y scale's across it, their labels before it, or after it
  // where the picture's edge or the axis of symmetry leaves no room before
  // it, the ticks then only before the axis so that no stroke stands before
  // a label like a minus sign.
  // The x-axis's values below it (above it at the picture's foot), clear of
  // a root's dot on a tick with its white ring and some room to spare.
  const double xLabelsAt = y0 + 20 <= kPictureHeight - 2 ? y0 + 19 : y0 - 9;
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
      layout.Reserve(TickFormula(xTicks, k, mark), xTickPlace(k, frame.xTicks[i].at));
  }

  // The marks: the roots, the vertex, the point (0 ; c) where it is neither.
  std::vector<outline::NamedRoot> roots = outline::GraphRoots(study);
  // The marks from left to right; the names tell the roots apart.
  if (q) {
    for (const Real& root : q->realRoots)
      frame.marks.push_back({MarkKind::kRoot, {x.At(root), y0}});
  } else if (!roots.empty()) {
    frame.marks.push_back({MarkKind::kRoot, {x.At(roots[0].value), y0}});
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
      yAxisShown && outline::InterceptApart(study) &&
      std::none_of(frame.marks.begin(), frame.marks.end(), [&](const FrameMark& m) {
        return std::hypot(m.at.x - x0, m.at.y - yIntercept) < 2 * kMarkRadius;
      });
  if (intercept) {
    frame.marks.push_back({MarkKind::kIntercept, {x0, yIntercept}});
    layout.Keep(BoxAround(frame.marks.back().at, kMarkRadius + 1.5));
  }

  const auto place = [&](Formula formula, LabelRole role, const std::vector<Place>& places,
                         bool optional) {
    std::optional<FrameLabel> label = layout.Label(std::move(formula), role, places, optional);
    if (label) frame.labels.push_back(std::move(*label));
  };
  // Their labels, beside the marks and never across the axis of symmetry:
  // the vertex's outside the curve, the roots' above the x-axis where the
  // curve leaves room.
  const double outside = frame.opensUp ? 17 : -10;
  const double inside = frame.opensUp ? -10 : 17;
  if (q) {
    place(outline::VertexLabel(*q, mark), LabelRole::kVertex,
          {{{xVertex + 8, yVertex + outside}, Anchor::kStart},
           {{xVertex - 8, yVertex + outside}, Anchor::kEnd},
           {{xVertex + 10, yVertex + 4}, Anchor::kStart},
           {{xVertex - 10, yVertex + 4}, Anchor::kEnd},
           {{xVertex + 8, yVertex + inside}, Anchor::kStart},
           {{xVertex - 8, yVertex + inside}, Anchor::kEnd}},
          false);
  }
  for (outline::NamedRoot& root : roots) {
    const double at = x.At(root.value);
    // Towards the axis of symmetry first: inside the curve.
    const bool right = q ? at <= xVertex : true;
    const double toward = right ? 9 : -9;
    const Anchor near = right ? Anchor::kStart : Anchor::kEnd;
    const Anchor far = right ? Anchor::kEnd : Anchor::kStart;
    place(std::move(root.label), LabelRole::kRoot,
          {{{at + toward, y0 - 9}, near},
           {{at - toward, y0 - 9}, far},
           {{at + toward, y0 + 19}, near},
           {{at - toward, y0 + 19}, far},
           {{at + toward, y0 - 26}, near},
           {{at - toward, y0 - 26}, far},
           {{at + toward, y0 + 36}, near},
           {{at - toward, y0 + 36}, far}},
          false);
  }
  if (intercept) {
    place(outline::InterceptLabel(c, mark), LabelRole::kIntercept,
          {{{x0 + 10, yIntercept + 4}, Anchor::kStart},
           {{x0 - 10, yIntercept + 4}, Anchor::kEnd},
           {{x0 + 10, yIntercept - 9}, Anchor::kStart},
           {{x0 - 10, yIntercept - 9}, Anchor::kEnd},
           {{x0 + 10, yIntercept + 17}, Anchor::kStart},
           {{x0 - 10, yIntercept + 17}, Anchor::kEnd}},
          false);
  }
  if (q) {
    const double openEnd = frame.opensUp ? frame.plot.top + 12 : frame.plot.bottom - 4;
    const double otherEnd = frame.opensUp ? frame.plot.bottom - 4 : frame.plot.top + 12;
    place(outline::AxisOfSymmetryLabel(*q, mark), LabelRole::kAxisOfSymmetry,
          {{{xVertex + 5, openEnd}, Anchor::kStart},
           {{xVertex - 5, openEnd}, Anchor::kEnd},
           {{xVertex + 5, otherEnd}, Anchor::kStart},
           {{xVertex - 5, otherEnd}, Anchor::kEnd}},
          false);
  }
  place(outline::Sym("x"), LabelRole::kAxisName,
        {{{frame.plot.right - 2, y0 - 8}, Anchor::kEnd},
         {{frame.plot.right - 2, y0 + 19}, Anchor::kEnd}},
        true);
  if (yAxisShown) {
    place(outline::Sym("y"), LabelRole::kAxisName,
          {{{x0 + 9, frame.plot.top + 10}, Anchor::kStart},
           {{x0 - 9, frame.plot.top + 10}, Anchor::kEnd}},
          true);
    // No value at the name's height on either side of the axis, where it
    // would read with it.
    if (frame.labels.back().role == LabelRole::kAxisName &&
        frame.labels.back().formula.text == "y") {
      const PictureBox& name = frame.labels.back().box;
      layout.Keep({x0 - 9 - widestY, name.top, x0 + 9 + (name.right - name.left), name.bottom});
    }
  }

  // Out of the window, where the y-axis is: the y scale is not it.
  if (!yAxisShown) {
    const bool left = x.low > 0;
    const double edge = left ? frame.plot.left + 6 : frame.plot.right - 2;
    const Anchor anchor = left ? Anchor::kStart : Anchor::kEnd;
    std::optional<FrameLabel> away = layout.Words(
        std::string(outline::YAxisAwayWords(left)), LabelRole::kYAxisAway,
        {{{edge, frame.plot.top + 10}, anchor}, {{edge, frame.plot.bottom - 4}, anchor}}, true);
    if (away) frame.labels.push_back(std::move(*away));
  }

  // The ticks' labels where they have room.
  std::size_t i = 0;
  for (Integer k = xTicks.first; k <= xTicks.last; ++k, ++i) {
    const double at = frame.xTicks[i].at;
    // The origin's 0 before the y-axis.
    const bool origin = k == 0 && yAxisShown;
    frame.xTicks[i].label =
        layout.Label(TickFormula(xTicks, k, mark), origin ? LabelRole::kOrigin : LabelRole::kTick,
                     {xTickPlace(k, at)}, true);
  }
  i = 0;
  for (Integer k = yTicks.first; k <= yTicks.last; ++k) {
    if (k == 0) continue;
    FrameTick& tick = frame.yTicks[i++];
    tick.label = layout.Label(TickFormula(yTicks, k, mark), LabelRole::kTick,
                              {before ? Place{{x0 - 7, tick.at + 4}, Anchor::kEnd}
                                      : Place{{x0 + 6, tick.at + 4}, Anchor::kStart}},
                              true);
  }
  if (q) {
    // The curve's name beside one of its branches, near its end, in the
    // room that the values leave.
    std::vector<Place> along;
    for (const double t : {0.93, 0.07, 0.86, 0.14, 0.79, 0.21}) {
      const PicturePoint p = frame.curve.At(t);
      along.push_back({{p.x + 9, p.y + 4}, Anchor::kStart});
      along.push_back({{p.x - 9, p.y + 4}, Anchor::kEnd});
    }
    place(outline::CurveName(), LabelRole::kCurveName, along, true);
  }
  return frame;
}

}  // namespace solveur::study
