#include "study/picture/svg_printer.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "study/picture/parabola_frame.h"
#include "study/print/exact_text.h"
#include "study/print/text_printer.h"
#include "study/print/xml.h"

namespace solveur::study {
namespace {

constexpr std::string_view kTickLooks = "stroke=\"#303030\" stroke-width=\"1\"";

// A number of the window's layout with the minus sign that the text writes:
// "−2,5", "1E−7"; the mark, between digits, is left as it is.
std::string Number(std::string_view number) {
  std::string out;
  for (std::size_t i = 0; i < number.size(); ++i) {
    if (number[i] == '-' && (i == 0 || number[i - 1] == 'E')) {
      out += kMinus;
    } else {
      out += number[i];
    }
  }
  return out;
}

std::string Subscript(std::string_view digit) {
  if (digit == "0") return "₀";
  if (digit == "1") return "₁";
  if (digit == "2") return "₂";
  return std::string(digit);
}

// "x₁ ≈ −7,69", "S(−3 ; −22)", "S ≈ (0,333 ; 1,667)", "2,5".
std::string Words(const LabelText& text) {
  std::string out = text.name + Subscript(text.index);
  if (text.numbers.size() == 2) {
    if (text.rounded) out += out.empty() ? "≈ " : " ≈ ";
    return out + "(" + Number(text.numbers[0]) + " ; " + Number(text.numbers[1]) + ")";
  }
  if (text.numbers.size() == 1) {
    if (!out.empty()) out += text.rounded ? " ≈ " : " = ";
    out += Number(text.numbers[0]);
  }
  return out;
}

std::string Line(std::string_view attributes, const Segment& s) {
  return "<line " + std::string(attributes) + (attributes.empty() ? "" : " ") + "x1=\"" +
         PictureNumber(s.from.x) + "\" y1=\"" + PictureNumber(s.from.y) + "\" x2=\"" +
         PictureNumber(s.to.x) + "\" y2=\"" + PictureNumber(s.to.y) + "\"/>";
}

std::string Text(const FrameLabel& label, std::string_view cls) {
  const std::string_view anchor = label.anchor == Anchor::kStart    ? ""
                                  : label.anchor == Anchor::kMiddle ? " text-anchor=\"middle\""
                                                                    : " text-anchor=\"end\"";
  return "<text class=\"" + std::string(cls) + "\"" + std::string(anchor) + " x=\"" +
         PictureNumber(label.at.x) + "\" y=\"" + PictureNumber(label.at.y) + "\">" +
         XmlEscaped(Words(label.text)) + "</text>";
}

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
std::string Equation(const Study& study) {
  const auto& [a, b, c] = *study.coefficients;
  return "y = " + TrinomialText(a, b, c, study.mark);
}

// What the picture shows, for whoever cannot see it.
std::string Description(const Study& study, const ParabolaFrame& frame) {
  std::vector<std::string> roots;
  std::string vertex, axis, intercept;
  for (const FrameLabel& label : frame.labels) {
    if (label.role == LabelRole::kRoot) roots.push_back(Words(label.text));
    if (label.role == LabelRole::kVertex) vertex = Words(label.text);
    if (label.role == LabelRole::kAxisOfSymmetry) axis = Words(label.text);
    if (label.role == LabelRole::kIntercept) intercept = Words(label.text);
  }
  std::string out;
  if (frame.degree == 2) {
    const bool up = frame.opensUp;
    out = std::string("La parabole est tournée vers le ") + (up ? "haut" : "bas") +
          " ; son sommet est " + vertex +
          (up ? ", son point le plus bas" : ", son point le plus haut") +
          ", et son axe de symétrie est la droite d'équation " + axis + ". ";
    const RootsKind kind = study.quadratic->rootsKind;
    if (kind == RootsKind::kTwoReal && roots.size() == 2) {
      out +=
          "Elle coupe l'axe des abscisses en deux points, " + roots[0] + " et " + roots[1] + ". ";
    } else if (kind == RootsKind::kDouble && roots.size() == 1) {
      out += "Elle touche l'axe des abscisses en un seul point, son sommet, " + roots[0] + ". ";
    } else {
      out += "Elle ne coupe pas l'axe des abscisses. ";
    }
  } else if (frame.degree == 1) {
    out = "La droite coupe l'axe des abscisses en " + (roots.empty() ? "" : roots[0]) + ". ";
  } else if (!intercept.empty()) {
    out = "La droite est parallèle à l'axe des abscisses et ne le coupe pas. ";
  } else {
    out = "La droite est l'axe des abscisses : chaque réel est solution. ";
  }
  if (!intercept.empty()) out += "Elle coupe l'axe des ordonnées en " + intercept + ". ";
  const auto range = [](const std::vector<FrameTick>& ticks) {
    std::string first, last;
    for (const FrameTick& tick : ticks) {
      if (!tick.label) continue;
      if (first.empty()) first = Words(tick.label->text);
      last = Words(tick.label->text);
    }
    return first.empty() ? std::string() : first == last ? first : first + " à " + last;
  };
  const std::string xs = range(frame.xTicks), ys = range(frame.yTicks);
  if (!xs.empty() || !ys.empty()) {
    out += "Graduations :";
    if (!xs.empty()) out += " x de " + xs;
    if (!xs.empty() && !ys.empty()) out += ",";
    if (!ys.empty()) out += " y de " + ys;
    out += ".";
  }
  if (out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string ParabolaSvg(const Study& study) {
  const std::optional<ParabolaFrame> found = FrameOf(study);
  if (!found) return {};
  const ParabolaFrame& frame = *found;
  const PictureBox& plot = frame.plot;
  std::string body;
  const auto add = [&](std::string_view element) { body.append(element).append("\n"); };

  // The grid under everything.
  add("<g class=\"grid\" stroke=\"#e2e2e2\">");
  for (const FrameTick& tick : frame.xTicks)
    add(Line("", {{tick.at, plot.top}, {tick.at, plot.bottom}}));
  for (const FrameTick& tick : frame.yTicks)
    add(Line("", {{plot.left, tick.at}, {plot.right, tick.at}}));
  add("</g>");

  // The axes, with an arrow at their ends; the y scale without one where it
  // stands on the plot's edge.
  add("<g class=\"axes\" stroke=\"#303030\" fill=\"#303030\">");
  const double y0 = frame.xAxis.from.y;
  add(Line("class=\"x-axis\"", frame.xAxis));
  add("<path d=\"M" + PictureNumber(frame.xAxis.to.x + 8) + " " + PictureNumber(y0) +
      "l-9 -4v8z\"/>");
  if (frame.yAxis) {
    add(Line("class=\"y-axis\"", *frame.yAxis));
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
  if (frame.degree == 2) {
    add("<path class=\"curve\" " + looks + " d=\"M" + point(frame.curveFrom) + "Q" +
        point(frame.curveControl) + " " + point(frame.curveTo) + "\"/>");
  } else {
    add(Line("class=\"curve\" " + looks, {frame.curveFrom, frame.curveTo}));
  }

  // The labels; every one has a white halo, to stay legible over the lines.
  constexpr std::string_view kHalo =
      "stroke=\"#ffffff\" stroke-width=\"3\" stroke-linejoin=\"round\" paint-order=\"stroke\"";
  add("<g fill=\"#202020\" " + std::string(kHalo) + ">");
  for (const FrameLabel& label : frame.labels) add(Text(label, ClassOf(label.role)));
  add("</g>");

  add("<g class=\"ticks\" fill=\"#303030\" " + std::string(kHalo) + ">");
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
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                    height + "\" viewBox=\"0 0 " + width + " " + height +
                    "\" role=\"img\" aria-labelledby=\"parabole-titre\" "
                    "aria-describedby=\"parabole-description\" "
                    "font-family=\"sans-serif\" "
                    "font-size=\"" +
                    PictureNumber(kLabelSize) + "\">\n";
  svg += "<title id=\"parabole-titre\">" +
         XmlEscaped(std::string(frame.degree == 2 ? "Parabole" : "Droite") + " d'équation " +
                    Equation(study)) +
         "</title>\n";
  svg += "<desc id=\"parabole-description\">" + XmlEscaped(Description(study, frame)) + "</desc>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += body;
  svg += "</svg>\n";
  return svg;
}

}  // namespace solveur::study
