/*
 * Turns a placed frame into one SVG string: the body is gathered element by element, then wrapped
 * in the root element after the title, the description and a white background. SVG paints in
 * document order, so the order of the groups is the stacking: grid, axes, axis of symmetry, curve,
 * labels, ticks, marks. The frame's coordinates are written as they stand, since SVG's y also
 * grows downwards. Text is escaped for XML once, just before it enters the markup.
 */
#include "study/picture/svg_printer.h"

#include <optional>
#include <string_view>
#include <vector>

#include "study/lesson/picture_description.h"
#include "study/lesson/sentence.h"
#include "study/print/text_printer.h"
#include "study/print/xml.h"

namespace solveur::study {
namespace {

// Set on the tick's own line because the group around the ticks hands down the labels' halo:
// without it the line would inherit a white stroke 3 wide.
constexpr std::string_view kTickLooks = "stroke=\"#303030\" stroke-width=\"1\"";

// The attributes are pasted in unescaped, so they must be well-formed markup; the space after them
// is added only when there are some.
std::string Line(std::string_view attributes, const Segment& s) {
  return "<line " + std::string(attributes) + (attributes.empty() ? "" : " ") + "x1=\"" +
         PictureNumber(s.from.x) + "\" y1=\"" + PictureNumber(s.from.y) + "\" x2=\"" +
         PictureNumber(s.to.x) + "\" y2=\"" + PictureNumber(s.to.y) + "\"/>";
}

// A label's formula as text, a letter's index lowered as the text cannot
// (𝒞_f), escaped for XML.
std::string Words(const outline::Formula& f) {
  using Kind = outline::Formula::Kind;
  // Only a symbol as index is lowered this way, at 12 × 0.75 = 9 units. Each part is escaped
  // before the tspan goes round it, so the result is markup and must not be escaped again.
  if (f.kind == Kind::kSubscript && f.children.size() == 2 && f.children[1].kind == Kind::kSymbol)
    return XmlEscaped(FormulaText(f.children[0])) + "<tspan baseline-shift=\"sub\" font-size=\"" +
           PictureNumber(kLabelSize * 0.75) + "\">" + XmlEscaped(FormulaText(f.children[1])) +
           "</tspan>";
  return XmlEscaped(FormulaText(f));
}

// A label's words win over its formula when it has both. The start anchor writes no attribute,
// being SVG's default.
std::string Text(const FrameLabel& label, std::string_view cls) {
  const std::string_view anchor = label.anchor == Anchor::kStart    ? ""
                                  : label.anchor == Anchor::kMiddle ? " text-anchor=\"middle\""
                                                                    : " text-anchor=\"end\"";
  return "<text class=\"" + std::string(cls) + "\"" + std::string(anchor) + " x=\"" +
         PictureNumber(label.at.x) + "\" y=\"" + PictureNumber(label.at.y) + "\">" +
         (label.words.empty() ? Words(label.formula) : XmlEscaped(label.words)) + "</text>";
}

// A role without a case of its own falls under "name", so a new role needs a case here to be
// styled apart.
std::string_view ClassOf(LabelRole role) {
  switch (role) {
    case LabelRole::kTick:
      return "value";
    case LabelRole::kOrigin:
      return "origin";
    case LabelRole::kAxisName:
      return "axis-name";
    default:
      return "name";
  }
}

// The equation of the graph: "y = x² + 6x − 13", "y = 2x − 5", "y = 0".
std::string Equation(const Study& study, std::string_view mark) {
  // Read without a check: the study must have its coefficients.
  const auto& [a, b, c] = *study.coefficients;
  return "y = " + TrinomialText(a, b, c, mark);
}

// What the picture shows, for whoever cannot see it: the lesson's sentences,
// with the graduations that this frame wrote.
std::string Description(const Study& study, const ParabolaFrame& frame,
                        const outline::Language& language) {
  outline::PictureView view;
  view.yAxisShown = frame.yAxis.has_value();
  // Matters when x = 0 is outside the window: xLow > 0 then means that the y-axis lies off to the
  // left, otherwise to the right.
  view.yAxisLeft = frame.xLow > 0;
  const auto range = [](const std::vector<FrameTick>& ticks, std::optional<outline::Formula>& first,
                        std::optional<outline::Formula>& last) {
    // Only labelled ticks count, as the others show no number. If the labels are at -2, 0 and 2,
    // first is -2 and last is 2; with a single label both are equal, and with none both stay
    // empty.
    for (const FrameTick& tick : ticks) {
      if (!tick.label) continue;
      if (!first) first = tick.label->formula;
      last = tick.label->formula;
    }
  };
  range(frame.xTicks, view.xFirst, view.xLast);
  range(frame.yTicks, view.yFirst, view.yLast);
  std::string out;
  // Joined as plain text; ParabolaSvg escapes the whole at once.
  for (const outline::Run& run : outline::PictureDescription(study, view, language).runs)
    out += run.formula ? FormulaText(*run.formula, language.intervals) : run.text;
  return out;
}

}  // namespace

std::string ParabolaSvg(const Study& study, const ParabolaFrame& frame,
                        const PrintSettings& settings) {
  const PictureBox& plot = frame.plot;
  std::string body;
  const auto add = [&](std::string_view element) { body.append(element).append("\n"); };

  // The grid under everything.
  add("<g class=\"grid\" stroke=\"#e2e2e2\">");
  // A tick's place is already a picture coordinate here, so the grid line takes it directly and
  // runs the full height of the plot.
  for (const FrameTick& tick : frame.xTicks)
    add(Line("", {{tick.at, plot.top}, {tick.at, plot.bottom}}));
  for (const FrameTick& tick : frame.yTicks)
    add(Line("", {{plot.left, tick.at}, {plot.right, tick.at}}));
  add("</g>");

  // The axes, with an arrow at their ends; the y scale without one where it
  // stands on the plot's edge.
  add("<g class=\"axes\" stroke=\"#303030\" fill=\"#303030\">");
  // One height serves for the arrow too, as the x-axis is horizontal.
  const double y0 = frame.xAxis.from.y;
  add(Line("class=\"x-axis\"", frame.xAxis));
  // The tip lies 8 units past the axis's end and the base 9 behind the tip, so the head overlaps
  // the line by 1 and leaves no gap.
  add("<path d=\"M" + PictureNumber(frame.xAxis.to.x + 8) + " " + PictureNumber(y0) +
      "l-9 -4v8z\"/>");
  if (frame.yAxis) {
    add(Line("class=\"y-axis\"", *frame.yAxis));
    // The axis must run upwards, its "to" end at the top: the tip goes 8 units above it, towards
    // smaller y, and the head opens downwards from there.
    add("<path d=\"M" + PictureNumber(frame.yAxis->to.x) + " " +
        PictureNumber(frame.yAxis->to.y - 8) + "l-4 9h8z\"/>");
  } else {
    add(Line("class=\"y-scale\"", frame.yScale));
  }
  add("</g>");

  if (frame.axisOfSymmetry) {
    add("<g stroke=\"#7a7a7a\" stroke-dasharray=\"6 4\">");
    add(Line("class=\"axis-of-symmetry\"", *frame.axisOfSymmetry));
    add("</g>");
  }

  const auto point = [](PicturePoint p) { return PictureNumber(p.x) + " " + PictureNumber(p.y); };
  const std::string looks =
      "fill=\"none\" stroke=\"#" + std::string(kCurveColour) + "\" stroke-width=\"2.5\"";
  // A quadratic Bézier traces an arc of a parabola exactly, so two ends and one control point are
  // enough. The control point is not read for a straight line.
  if (!frame.curve.straight) {
    add("<path class=\"curve\" " + looks + " d=\"M" + point(frame.curve.from) + "Q" +
        point(frame.curve.control) + " " + point(frame.curve.to) + "\"/>");
  } else {
    add(Line("class=\"curve\" " + looks, {frame.curve.from, frame.curve.to}));
  }

  // The labels; every one has a white halo, to stay legible over the lines.
  constexpr std::string_view kHalo =
      "stroke=\"#ffffff\" stroke-width=\"3\" stroke-linejoin=\"round\" paint-order=\"stroke\"";
  // paint-order puts the white stroke under the fill; otherwise it would cover part of the
  // letters.
  add("<g fill=\"#202020\" " + std::string(kHalo) + ">");
  for (const FrameLabel& label : frame.labels) add(Text(label, ClassOf(label.role)));
  add("</g>");

  add("<g class=\"ticks\" fill=\"#303030\" " + std::string(kHalo) + ">");
  // The pointers are to the frame's own vectors, so comparing addresses tells which axis is being
  // drawn.
  for (const auto* ticks : {&frame.xTicks, &frame.yTicks}) {
    const std::string group =
        ticks == &frame.xTicks ? "<g class=\"tick-x\">" : "<g class=\"tick-y\">";
    for (const FrameTick& tick : *ticks) {
      add(group);
      add(Line(kTickLooks, tick.mark));
      if (tick.label) add(Text(*tick.label, ClassOf(tick.label->role)));
      add("</g>");
    }
  }
  add("</g>");

  // The marks over the curve and the grid.
  add("<g stroke=\"#ffffff\" stroke-width=\"1.5\">");
  // The white outline straddles the circle's edge: with radius 4.5 and width 1.5, colour shows out
  // to 3.75 and white from there to 5.25.
  for (const FrameMark& m : frame.marks) {
    const std::string_view cls = m.kind == MarkKind::kRoot     ? "root"
                                 : m.kind == MarkKind::kVertex ? "vertex"
                                                               : "intercept";
    const std::string_view colour = m.kind == MarkKind::kRoot     ? kRootColour
                                    : m.kind == MarkKind::kVertex ? kVertexColour
                                                                  : kInterceptColour;
    add("<circle class=\"" + std::string(cls) + "\" fill=\"#" + std::string(colour) + "\" cx=\"" +
        PictureNumber(m.at.x) + "\" cy=\"" + PictureNumber(m.at.y) + "\" r=\"" +
        PictureNumber(kMarkRadius) + "\"/>");
  }
  add("</g>");

  const std::string width = PictureNumber(kPictureWidth), height = PictureNumber(kPictureHeight);
  // The aria attributes refer to the ids of the title and desc elements below, so each pair must
  // change together. The viewBox has the same size as the picture, which makes one unit one pixel
  // at the default size.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                    height + "\" viewBox=\"0 0 " + width + " " + height +
                    "\" role=\"img\" aria-labelledby=\"parabole-titre\" "
                    "aria-describedby=\"parabole-description\" "
                    "font-family=\"sans-serif\" "
                    "font-size=\"" +
                    PictureNumber(kLabelSize) + "\">\n";
  // Escaped after the equation is filled in, so that the template and the value are each escaped
  // once.
  svg += "<title id=\"parabole-titre\">" +
         XmlEscaped(outline::FilledText(
             frame.degree == 2 ? settings.language->parabolaTitle : settings.language->lineTitle,
             {{"equation", Equation(study, settings.mark)}})) +
         "</title>\n";
  svg += "<desc id=\"parabole-description\">" +
         XmlEscaped(Description(study, frame, *settings.language)) + "</desc>\n";
  // Must come before the body, or it would hide the drawing.
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += body;
  svg += "</svg>\n";
  return svg;
}

}  // namespace solveur::study
