#include "study/print/mathml_printer.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "study/lesson/outline.h"
#include "study/lesson/sentence.h"
#include "study/lesson/study_outline.h"
#include "study/numbers/digit_groups.h"
#include "study/print/text_printer.h"
#include "study/print/xml.h"

namespace solveur::study {
namespace {

using outline::Formula;
using Kind = outline::Formula::Kind;

std::string Element(std::string_view name, std::string_view inner) {
  std::string out;
  out.append("<").append(name).append(">").append(inner).append("</").append(name).append(">");
  return out;
}
std::string Mo(std::string_view op) {
  // The separator of a point's coordinates, with room on both sides.
  if (op == ";") return "<mo lspace=\"0.3em\" rspace=\"0.3em\">;</mo>";
  return Element("mo", XmlEscaped(op));
}
std::string Row(std::string_view inner) { return Element("mrow", inner); }
// Between a factor and what it multiplies, for whoever listens to it.
const std::string kTimes = Mo("\u2062");

// An inline formula: the page lays the blocks out, chains included.
std::string Math(std::string_view inner) {
  return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">" + std::string(inner) + "</math>";
}

// The outline's blocks in MathML and HTML, in one language: its interval
// notation, and the words the tables say to a screen reader.
class MathMlWriter {
 public:
  explicit MathMlWriter(const outline::Language& language) : language_(language) {}

  // One element: a row, or the formula in one.
  std::string Grouped(const Formula& f) const {
    const bool row = f.kind == Kind::kRow || f.kind == Kind::kProduct ||
                     f.kind == Kind::kBrackets || f.kind == Kind::kApply ||
                     f.kind == Kind::kInterval || f.kind == Kind::kSet;
    return row ? Ml(f) : Row(Ml(f));
  }

  // Whether `f` holds a fraction, which is taller than a line of text.
  static bool HoldsFraction(const Formula& f) {
    if (f.kind == Kind::kFraction) return true;
    for (const Formula& child : f.children)
      if (HoldsFraction(child)) return true;
    return false;
  }

  // `inner` between the fences `open` and `close`: stretched to a fraction's
  // height, the font's own around a line of text, where Chromium's stretched
  // ones would leave room on both sides: f(x), 4 × (−1), ]−∞ ; 2[, not f ( x ).
  static std::string Fenced(std::string_view open, std::string_view inner, std::string_view close,
                            bool stretched) {
    if (stretched) return Row(Mo(open) + std::string(inner) + Mo(close));
    const auto fence = [](std::string_view text) {
      return "<mo stretchy=\"false\">" + XmlEscaped(text) + "</mo>";
    };
    return Row(fence(open) + std::string(inner) + fence(close));
  }
  std::string Bracketed(const Formula& inside) const {
    return Fenced("(", Ml(inside), ")", HoldsFraction(inside));
  }

  std::string Ml(const Formula& f) const {
    const outline::IntervalNotation& notation = language_.intervals;
    switch (f.kind) {
      case Kind::kRow: {
        std::string inner;
        for (const Formula& item : f.children) inner += Ml(item);
        return Row(inner);
      }
      case Kind::kProduct: {
        std::string inner;
        for (std::size_t i = 0; i < f.children.size(); ++i) {
          if (i > 0) inner += kTimes;
          inner += Ml(f.children[i]);
        }
        return Row(inner);
      }
      case Kind::kSymbol:
        // French typography writes capital Greek letters upright.
        if (f.text == "Δ") return "<mi mathvariant=\"normal\">Δ</mi>";
        return Element("mi", XmlEscaped(f.text));
      case Kind::kNumber:
        return Element("mn", GroupedDigits(f.text, kNarrowSpace));
      case Kind::kDecimal:
        return Element("mn", XmlEscaped(GroupedDecimal(f.text, kNarrowSpace)));
      case Kind::kOperator:
        return Mo(f.text);
      case Kind::kFraction:
        return Element("mfrac", Grouped(f.children[0]) + Grouped(f.children[1]));
      case Kind::kSquareRoot:
        return Element("msqrt", Ml(f.children[0]));
      case Kind::kPower:
        return Element("msup", Ml(f.children[0]) + Ml(f.children[1]));
      case Kind::kSubscript:
        return Element("msub", Ml(f.children[0]) + Ml(f.children[1]));
      case Kind::kBrackets:
        return Bracketed(f.children[0]);
      case Kind::kApply:
        return Row(Ml(f.children[0]) + Mo("\u2061") + Bracketed(f.children[1]));
      case Kind::kInfinity:
        return Element("mi", "∞");
      case Kind::kInterval:
        return Fenced(f.fromClosed ? notation.closedFrom : notation.openFrom,
                      Ml(f.children[0]) + Separator() + Ml(f.children[1]),
                      f.toClosed ? notation.closedTo : notation.openTo, HoldsFraction(f));
      case Kind::kSet: {
        std::string inner;
        for (std::size_t i = 0; i < f.children.size(); ++i) {
          if (i > 0) inner += Separator();
          inner += Ml(f.children[i]);
        }
        return Fenced("{", inner, "}", HoldsFraction(f));
      }
      case Kind::kNumberSet:
        return Element("mi", f.text);
      case Kind::kEmptySet:
        return "<mi mathvariant=\"normal\">∅</mi>";
    }
    return "";
  }

  static std::string Hidden(std::string_view text) {
    return "<span class=\"visually-hidden\">" + XmlEscaped(text) + "</span>";
  }

  // A header cell: its formula drawn, and read in words, which every screen
  // reader can say where it reads a table's headers.
  // With a name, both are drawn, the style sheet showing one: the value, or
  // the name where the screen is too narrow for the table of values.
  std::string Header(std::string_view scope, const Formula& f,
                     const std::optional<Formula>& name = std::nullopt) const {
    const std::string math =
        "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" aria-hidden=\"true\"";
    std::string drawn = math + ">" + Ml(f) + "</math>";
    if (name) {
      drawn = math + " class=\"value\">" + Ml(f) + "</math>" + math + " class=\"name\">" +
              Ml(*name) + "</math>";
    }
    return "<th scope=\"" + std::string(scope) + "\">" +
           Hidden(FormulaText(f, language_.intervals)) + drawn + "</th>";
  }

  // The first row of a table: x and the bounds, each interval's column named
  // for a screen reader, which reads a column by its header.
  std::string BoundsRow(const std::vector<Formula>& bounds,
                        const std::vector<std::optional<Formula>>& names = {}) const {
    std::string row = "<tr>" + Header("row", outline::Formula{Kind::kSymbol, "x", {}});
    for (std::size_t i = 0; i < bounds.size(); ++i) {
      if (i > 0) {
        row +=
            "<th scope=\"col\">" +
            Hidden(outline::FilledText(language_.tableInterval,
                                       {{"from", FormulaText(bounds[i - 1], language_.intervals)},
                                        {"to", FormulaText(bounds[i], language_.intervals)}})) +
            "</th>";
      }
      row += Header("col", bounds[i], i < names.size() ? names[i] : std::nullopt);
    }
    return row + "</tr>";
  }

  static std::string SignWord(Sign sign) {
    return sign == Sign::kPositive ? "+" : sign == Sign::kNegative ? "−" : "0";
  }

  // In a box of its own, which scrolls when a value is very long.
  static std::string Table(std::string_view cls, std::string_view rows) {
    return "<div class=\"table\"><table class=\"" + std::string(cls) + "\">" + std::string(rows) +
           "</table></div>\n";
  }

  std::string SignRow(const Formula& name, const std::vector<Sign>& signs,
                      const std::vector<bool>& zeroAt) const {
    std::string row = "<tr>" + Header("row", name);
    for (std::size_t i = 0; i < zeroAt.size(); ++i) {
      if (i > 0) row += "<td>" + XmlEscaped(SignWord(signs[i - 1])) + "</td>";
      row += zeroAt[i] ? "<td>0</td>" : "<td></td>";
    }
    return row + "</tr>";
  }

  std::string Block(const outline::SignTable& t) const {
    std::string rows = BoundsRow(t.bounds, t.names);
    for (const outline::SignTable::Line& factor : t.factors)
      rows += SignRow(factor.name, factor.signs, factor.zeroAt);
    return Table(t.names.empty() ? "signs" : "signs named",
                 rows + SignRow(t.name, t.signs, t.zeroAt));
  }

  std::string Block(const outline::VariationTable& t) const {
    const auto arrow = [&](bool increasing) {
      return std::string("<td class=\"arrow\"><span aria-hidden=\"true\">") +
             (increasing ? "↗" : "↘") + "</span>" +
             Hidden(increasing ? language_.increasing : language_.decreasing) + "</td>";
    };
    std::string values = "<tr>" + Header("row", t.name);
    for (std::size_t i = 0; i < t.bounds.size(); ++i) {
      if (i > 0) values += arrow(t.increasing[i - 1]);
      if (!t.values[i]) {
        values += "<td></td>";
        continue;
      }
      // Low where the arrows meet coming down and going up.
      const bool low =
          (i > 0 && !t.increasing[i - 1]) || (i < t.increasing.size() && t.increasing[i]);
      values += std::string("<td class=\"") + (low ? "low" : "high") + "\">" +
                Hidden(std::string(low ? language_.minimum : language_.maximum) + " ") +
                Math(Ml(*t.values[i])) + "</td>";
    }
    return Table("variations", BoundsRow(t.bounds) + values + "</tr>");
  }

  std::string Block(const outline::Heading& h) const {
    return "<h3>" + XmlEscaped(h.text) + "</h3>\n";
  }

  std::string Block(const outline::Paragraph& p) const {
    std::string out = "<p>";
    for (const outline::Run& run : p.runs)
      out += run.formula ? Math(Ml(*run.formula)) : XmlEscaped(run.text);
    return out + "</p>\n";
  }

  // A chain member in the pieces that a line may break between, where a step
  // is wider than the line: a sum before each of its terms' signs, a product of
  // brackets after a bracket, as 2(x + 3 + √22)(x + 3 − √22) must on a phone.
  // Each piece as one row, so that a leading minus stays one after the "=".
  static std::vector<std::string> Rows(std::vector<std::string> pieces) {
    for (std::string& piece : pieces) piece = Row(piece);
    return pieces;
  }

  std::vector<std::string> MemberPieces(const Formula& f) const {
    const bool negated = f.kind == Kind::kRow && f.children.size() == 2 &&
                         f.children[0].kind == Kind::kOperator &&
                         f.children[1].kind == Kind::kProduct;
    if (f.kind == Kind::kRow && !negated) {
      std::vector<std::string> pieces = {std::string()};
      for (std::size_t i = 0; i < f.children.size(); ++i) {
        const Formula& item = f.children[i];
        if (i > 0 && item.kind == Kind::kOperator && (item.text == "+" || item.text == "−")) {
          // First in its formula, a sign would be read as a leading one and
          // lose the room a sum's sign has on both sides.
          pieces.push_back("<mo form=\"infix\">" + XmlEscaped(item.text) + "</mo>");
          continue;
        }
        pieces.back() += Ml(item);
      }
      return Rows(std::move(pieces));
    }
    const Formula& product = negated ? f.children[1] : f;
    if (product.kind != Kind::kProduct) return {Ml(f)};
    std::vector<std::string> pieces = {negated ? Ml(f.children[0]) : std::string()};
    bool bracketed = false;  // whether the last piece holds a bracket yet
    for (std::size_t i = 0; i < product.children.size(); ++i) {
      const Formula& factor = product.children[i];
      const bool bracket = factor.kind == Kind::kBrackets;
      if (bracket && bracketed) {
        pieces.emplace_back();
      } else if (i > 0) {
        pieces.back() += kTimes;
      }
      bracketed = bracketed || bracket;
      pieces.back() += Ml(factor);
    }
    return Rows(std::move(pieces));
  }

  // Inline formulas, the pieces of one step, that a line breaks between only
  // where the step alone is wider than the line.
  static std::string Step(const std::vector<std::string>& pieces) {
    std::string out = "<span class=\"step\">";
    for (std::size_t i = 0; i < pieces.size(); ++i)
      out += (i > 0 ? "<wbr/>" : "") + Math(pieces[i]);
    return out + "</span>";
  }

  // In steps, each after the first starting with its relation, so that a line
  // too short for the chain breaks before an "=" and goes on under it, as a
  // lesson writes it (MathML itself breaks no line). Read one after the other,
  // the pieces say the chain in its order.
  std::string Block(const outline::Chain& c) const {
    std::string out = "<div class=\"chain\">";
    std::vector<std::string> step;
    for (std::size_t i = 0; i < c.members.size(); ++i) {
      std::vector<std::string> member = MemberPieces(c.members[i]);
      if (i > 0) {
        member.front() =
            Mo(c.relations[i - 1] == outline::Relation::kEquals ? "=" : "≈") + member.front();
      }
      // The first relation stays with the first member: no line starts with it.
      if (i > 1) {
        out += Step(step) + "<wbr/>";
        step.clear();
      }
      step.insert(step.end(), member.begin(), member.end());
    }
    return out + Step(step) + "</div>\n";
  }

  std::string Block(const outline::WindowRemark& w) const {
    return "<p class=\"warning\">" + XmlEscaped(w.text) + "</p>\n";
  }

 private:
  // Between the ends of an interval and the elements of a set, the room
  // around it the operator's own.
  std::string Separator() const {
    return "<mo lspace=\"0.3em\" rspace=\"0.3em\">" +
           XmlEscaped(outline::Unspaced(language_.intervals.separator)) + "</mo>";
  }

  const outline::Language& language_;
};

}  // namespace

std::string OutlineMathMl(const outline::Document& document, const PrintSettings& settings) {
  const MathMlWriter writer(*settings.language);
  std::string out = "<div xmlns=\"http://www.w3.org/1999/xhtml\" class=\"study\">\n";
  for (const outline::Block& block : document.blocks)
    out += std::visit([&](const auto& b) { return writer.Block(b); }, block);
  return out + "</div>\n";
}

}  // namespace solveur::study
