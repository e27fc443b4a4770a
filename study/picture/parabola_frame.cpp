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

// The frame put together in the order that the label layout needs: what
// labels must not cover first, then the marks' names, the axes' names, the
// values, and the curve's name in the room left.
class FrameBuilder {
 public:
  explicit FrameBuilder(const Study& study)
      : study_(study),
        a_((*study.coefficients)[0]),
        c_((*study.coefficients)[2]),
        mark_(study.mark),
        q_(study.degree == 2 ? &*study.quadratic : nullptr),
        window_(WindowOf(study)) {}

  ParabolaFrame Build() {
    Axes();
    Ticks();
    Marks();
    NameMarks();
    NameAxes();
    LabelTicks();
    NameCurve();
    return std::move(frame_);
  }

 private:
  // The window drawn over the plot, the axes, the curve and the axis of
  // symmetry, and the room they keep.
  void Axes() {
    AxisRange& x = window_.x;
    AxisRange& y = window_.y;
    frame_.degree = study_.degree;
    frame_.opensUp = q_ ? a_ > 0 : true;
    frame_.plot = {kInset, kInset, kPictureWidth - kInset, kPictureHeight - kInset};
    y.from = frame_.plot.bottom;
    y.to = frame_.plot.top;
    // The y ticks' labels stand one above the other: room for their height.
    yTicks_ = LocateTicks(y, [](const AxisTicks&) { return kLabelSize * 1.6; });
    yAxisShown_ = x.Holds(Rational(0));
    widestY_ = WidestLabel(yTicks_, yTicks_.first, yTicks_.last, mark_);
    // Without the y-axis, the y scale on the plot's left edge, its labels in
    // a margin before it.
    if (!yAxisShown_)
      frame_.plot.left = std::max(kInset, std::min(widestY_ + 12, kPictureWidth / 2));
    x.from = frame_.plot.left;
    x.to = frame_.plot.right;
    // The x ticks' labels stand side by side: room for the wider of the ends'.
    xTicks_ = LocateTicks(x, [&](const AxisTicks& ticks) {
      return std::max(WidestLabel(ticks, ticks.first, ticks.first, mark_),
                      WidestLabel(ticks, ticks.last, ticks.last, mark_)) +
             10;
    });
    frame_.xLow = x.low, frame_.xHigh = x.high, frame_.yLow = y.low, frame_.yHigh = y.high;

    x0_ = yAxisShown_ ? x.At(Rational(0)) : frame_.plot.left;
    y0_ = y.At(Rational(0));
    const PictureBox& plot = frame_.plot;
    frame_.xAxis = {{plot.left, y0_}, {plot.right, y0_}};
    frame_.yScale = {{x0_, plot.bottom}, {x0_, plot.top}};
    if (yAxisShown_) frame_.yAxis = frame_.yScale;

    // The axes with their arrows.
    layout_.Keep({plot.left, y0_ - 1.5, plot.right + 9, y0_ + 1.5});
    layout_.Keep({plot.right - 1, y0_ - 5, plot.right + 9, y0_ + 5});
    layout_.Keep({x0_ - 1.5, plot.top - 9, x0_ + 1.5, plot.bottom});
    if (yAxisShown_) layout_.Keep({x0_ - 5, plot.top - 9, x0_ + 5, plot.top + 1});

    frame_.curve = CurveOf(*study_.coefficients, window_);
    constexpr int kSamples = 160;
    for (int i = 0; i <= kSamples; ++i)
      layout_.Avoid(BoxAround(frame_.curve.At(static_cast<double>(i) / kSamples), 2));

    if (q_) {
      xVertex_ = x.At(q_->vertexX);
      yVertex_ = y.At(q_->vertexY);
      frame_.axisOfSymmetry = Segment{{xVertex_, plot.top}, {xVertex_, plot.bottom}};
      // The axis's values stand over the dashed line on their white ground,
      // the value where it passes among them.
      layout_.KeepFromNames(BoxOf(*frame_.axisOfSymmetry, 1.5));
    }
  }

  // Ticks: the x-axis's across it, their labels below, clear of the root
  // marks; the y scale's across it, their labels before it, or after it
  // where the picture's edge or the axis of symmetry leaves no room before
  // it, the ticks then only before the axis so that no stroke stands before
  // a label like a minus sign.
  void Ticks() {
    // The x-axis's values below it (above it at the picture's foot), clear
    // of a root's dot on a tick with its white ring and some room to spare.
    xLabelsAt_ = y0_ + 20 <= kPictureHeight - 2 ? y0_ + 19 : y0_ - 9;
    const double band = widestY_ + 9;
    const bool roomBefore = x0_ - 7 - widestY_ >= 3;
    const bool symmetryBefore = q_ && xVertex_ < x0_ && xVertex_ > x0_ - band;
    const bool symmetryAfter = q_ && xVertex_ > x0_ && xVertex_ < x0_ + band;
    yLabelsBefore_ = !yAxisShown_ || (roomBefore && (!symmetryBefore || symmetryAfter));
    for (Integer k = xTicks_.first; k <= xTicks_.last; ++k) {
      const double at = window_.x.At(xTicks_.At(k));
      frame_.xTicks.push_back({at, {{at, y0_ - 3}, {at, y0_ + 3}}, std::nullopt});
      layout_.Keep(BoxOf(frame_.xTicks.back().mark, 1));
    }
    for (Integer k = yTicks_.first; k <= yTicks_.last; ++k) {
      if (k == 0) continue;  // on the x-axis
      const double at = window_.y.At(yTicks_.At(k));
      frame_.yTicks.push_back(
          {at, {{x0_ - 3, at}, {yLabelsBefore_ ? x0_ + 3 : x0_, at}}, std::nullopt});
      layout_.Keep(BoxOf(frame_.yTicks.back().mark, 1));
    }
    // The x-axis's values, which the marks' names would push out, given way
    // to where another place will do.
    std::size_t i = 0;
    for (Integer k = xTicks_.first; k <= xTicks_.last; ++k, ++i)
      layout_.Reserve(TickFormula(xTicks_, k, mark_), XTickPlace(k, frame_.xTicks[i].at));
  }

  Place XTickPlace(const Integer& k, double at) const {
    // The origin's 0 before the y-axis.
    return k == 0 && yAxisShown_ ? Place{{at - 5, xLabelsAt_}, Anchor::kEnd}
                                 : Place{{at, xLabelsAt_}, Anchor::kMiddle};
  }

  // The marks: the roots from left to right (their names tell them apart),
  // the vertex, the point (0 ; c) where it is neither.
  void Marks() {
    roots_ = outline::GraphRoots(study_);
    if (q_) {
      for (const Real& root : q_->realRoots)
        frame_.marks.push_back({MarkKind::kRoot, {window_.x.At(root), y0_}});
    } else if (!roots_.empty()) {
      frame_.marks.push_back({MarkKind::kRoot, {window_.x.At(roots_[0].value), y0_}});
    }
    for (const FrameMark& m : frame_.marks) layout_.Keep(BoxAround(m.at, kMarkRadius + 1.5));
    if (q_) {
      frame_.marks.push_back({MarkKind::kVertex, {xVertex_, yVertex_}});
      layout_.Keep(BoxAround(frame_.marks.back().at, kMarkRadius + 1.5));
    }
    // (0 ; c) is the vertex when b = 0, a root when c = 0; 0 = 0 has none.
    // Where its dot would cover another's, that one stands for it.
    yIntercept_ = window_.y.At(c_);
    intercept_ = yAxisShown_ && outline::InterceptApart(study_) &&
                 std::none_of(frame_.marks.begin(), frame_.marks.end(), [&](const FrameMark& m) {
                   return std::hypot(m.at.x - x0_, m.at.y - yIntercept_) < 2 * kMarkRadius;
                 });
    if (intercept_) {
      frame_.marks.push_back({MarkKind::kIntercept, {x0_, yIntercept_}});
      layout_.Keep(BoxAround(frame_.marks.back().at, kMarkRadius + 1.5));
    }
  }

  // The label at the best of `places`, kept where it is placed.
  const FrameLabel* Put(Formula formula, LabelRole role, const std::vector<Place>& places,
                        bool optional) {
    std::optional<FrameLabel> label = layout_.Label(std::move(formula), role, places, optional);
    if (!label) return nullptr;
    frame_.labels.push_back(std::move(*label));
    return &frame_.labels.back();
  }

  // The marks' names, beside them and never across the axis of symmetry:
  // the vertex's outside the curve, the roots' above the x-axis where the
  // curve leaves room; then the axis of symmetry's equation.
  void NameMarks() {
    const double outside = frame_.opensUp ? 17 : -10;
    const double inside = frame_.opensUp ? -10 : 17;
    if (q_) {
      Put(outline::VertexLabel(*q_, mark_), LabelRole::kVertex,
          {{{xVertex_ + 8, yVertex_ + outside}, Anchor::kStart},
           {{xVertex_ - 8, yVertex_ + outside}, Anchor::kEnd},
           {{xVertex_ + 10, yVertex_ + 4}, Anchor::kStart},
           {{xVertex_ - 10, yVertex_ + 4}, Anchor::kEnd},
           {{xVertex_ + 8, yVertex_ + inside}, Anchor::kStart},
           {{xVertex_ - 8, yVertex_ + inside}, Anchor::kEnd}},
          false);
    }
    for (outline::NamedRoot& root : roots_) {
      const double at = window_.x.At(root.value);
      // Towards the axis of symmetry first: inside the curve.
      const bool right = q_ ? at <= xVertex_ : true;
      const double toward = right ? 9 : -9;
      const Anchor near = right ? Anchor::kStart : Anchor::kEnd;
      const Anchor far = right ? Anchor::kEnd : Anchor::kStart;
      Put(std::move(root.label), LabelRole::kRoot,
          {{{at + toward, y0_ - 9}, near},
           {{at - toward, y0_ - 9}, far},
           {{at + toward, y0_ + 19}, near},
           {{at - toward, y0_ + 19}, far},
           {{at + toward, y0_ - 26}, near},
           {{at - toward, y0_ - 26}, far},
           {{at + toward, y0_ + 36}, near},
           {{at - toward, y0_ + 36}, far}},
          false);
    }
    if (intercept_) {
      Put(outline::InterceptLabel(c_, mark_), LabelRole::kIntercept,
          {{{x0_ + 10, yIntercept_ + 4}, Anchor::kStart},
           {{x0_ - 10, yIntercept_ + 4}, Anchor::kEnd},
           {{x0_ + 10, yIntercept_ - 9}, Anchor::kStart},
           {{x0_ - 10, yIntercept_ - 9}, Anchor::kEnd},
           {{x0_ + 10, yIntercept_ + 17}, Anchor::kStart},
           {{x0_ - 10, yIntercept_ + 17}, Anchor::kEnd}},
          false);
    }
    if (q_) {
      const double top = frame_.plot.top + 12, bottom = frame_.plot.bottom - 4;
      const double openEnd = frame_.opensUp ? top : bottom;
      const double otherEnd = frame_.opensUp ? bottom : top;
      Put(outline::AxisOfSymmetryLabel(*q_, mark_), LabelRole::kAxisOfSymmetry,
          {{{xVertex_ + 5, openEnd}, Anchor::kStart},
           {{xVertex_ - 5, openEnd}, Anchor::kEnd},
           {{xVertex_ + 5, otherEnd}, Anchor::kStart},
           {{xVertex_ - 5, otherEnd}, Anchor::kEnd}},
          false);
    }
  }

  // The axes' names at their arrows; out of the window, where the y-axis is,
  // for the y scale is not it.
  void NameAxes() {
    const PictureBox& plot = frame_.plot;
    Put(outline::Sym("x"), LabelRole::kAxisName,
        {{{plot.right - 2, y0_ - 8}, Anchor::kEnd}, {{plot.right - 2, y0_ + 19}, Anchor::kEnd}},
        true);
    if (yAxisShown_) {
      const FrameLabel* name = Put(
          outline::Sym("y"), LabelRole::kAxisName,
          {{{x0_ + 9, plot.top + 10}, Anchor::kStart}, {{x0_ - 9, plot.top + 10}, Anchor::kEnd}},
          true);
      // No value at the name's height on either side of the axis, where it
      // would read with it.
      if (name) {
        const PictureBox box = name->box;
        layout_.Keep({x0_ - 9 - widestY_, box.top, x0_ + 9 + (box.right - box.left), box.bottom});
      }
      return;
    }
    const bool left = window_.x.low > 0;
    const double edge = left ? plot.left + 6 : plot.right - 2;
    const Anchor anchor = left ? Anchor::kStart : Anchor::kEnd;
    std::optional<FrameLabel> away =
        layout_.Words(std::string(outline::YAxisAwayWords(left)), LabelRole::kYAxisAway,
                      {{{edge, plot.top + 10}, anchor}, {{edge, plot.bottom - 4}, anchor}}, true);
    if (away) frame_.labels.push_back(std::move(*away));
  }

  // The ticks' values where they have room.
  void LabelTicks() {
    std::size_t i = 0;
    for (Integer k = xTicks_.first; k <= xTicks_.last; ++k, ++i) {
      const bool origin = k == 0 && yAxisShown_;
      frame_.xTicks[i].label = layout_.Label(TickFormula(xTicks_, k, mark_),
                                             origin ? LabelRole::kOrigin : LabelRole::kTick,
                                             {XTickPlace(k, frame_.xTicks[i].at)}, true);
    }
    i = 0;
    for (Integer k = yTicks_.first; k <= yTicks_.last; ++k) {
      if (k == 0) continue;
      FrameTick& tick = frame_.yTicks[i++];
      tick.label = layout_.Label(TickFormula(yTicks_, k, mark_), LabelRole::kTick,
                                 {yLabelsBefore_ ? Place{{x0_ - 7, tick.at + 4}, Anchor::kEnd}
                                                 : Place{{x0_ + 6, tick.at + 4}, Anchor::kStart}},
                                 true);
    }
  }

  // The parabola's name beside one of its branches, near its end, in the
  // room that the values leave.
  void NameCurve() {
    if (!q_) return;
    std::vector<Place> along;
    for (const double t : {0.93, 0.07, 0.86, 0.14, 0.79, 0.21}) {
      const PicturePoint p = frame_.curve.At(t);
      along.push_back({{p.x + 9, p.y + 4}, Anchor::kStart});
      along.push_back({{p.x - 9, p.y + 4}, Anchor::kEnd});
    }
    Put(outline::CurveName(), LabelRole::kCurveName, along, true);
  }

  const Study& study_;
  const Rational& a_;
  const Rational& c_;
  std::string_view mark_;
  const QuadraticStudy* q_;
  PlotWindow window_;
  ParabolaFrame frame_;
  LabelLayout layout_;
  AxisTicks xTicks_, yTicks_;
  bool yAxisShown_ = true, yLabelsBefore_ = true, intercept_ = false;
  double widestY_ = 0, x0_ = 0, y0_ = 0, xVertex_ = 0, yVertex_ = 0, xLabelsAt_ = 0,
         yIntercept_ = 0;
  std::vector<outline::NamedRoot> roots_;
};

}  // namespace

std::optional<ParabolaFrame> FrameOf(const Study& study) {
  if (!study.coefficients) return std::nullopt;
  if (study.degree == 2 ? !study.quadratic : !study.linear) return std::nullopt;
  return FrameBuilder(study).Build();
}

}  // namespace solveur::study
