#include "study/print/latex_printer.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "study/numbers/digit_groups.h"
#include "study/print/latex_math.h"

namespace solveur::study {
namespace {

using outline::Formula;
using Kind = Formula::Kind;

// Whether any number of the formula is too long for a fraction, a root or a
// bracket, which TeX cannot break.
bool IsLong(const Formula& f) {
  if ((f.kind == Kind::kNumber || f.kind == Kind::kDecimal) && f.text.size() > kLongDigits)
    return true;
  for (const Formula& child : f.children)
    if (IsLong(child)) return true;
  return false;
}

// All the digits of the formula: a formula of many may not fit on a line,
// though none of its numbers is long.
std::size_t DigitCount(const Formula& f) {
  std::size_t digits =
      f.kind == Kind::kNumber || f.kind == Kind::kDecimal ? f.text.size() : std::size_t{0};
  for (const Formula& child : f.children) digits += DigitCount(child);
  return digits;
}

// A formula as wide as that may need to break.
constexpr std::size_t kWideDigits = 40;

bool IsWide(const Formula& f) { return IsLong(f) || DigitCount(f) > kWideDigits; }

std::string_view OperatorLatex(std::string_view op) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kOperators = {{
      {"−", "-"},
      {"×", "\\times"},
      {"±", "\\pm"},
      {"≈", "\\approx"},
      {"≤", "\\leq"},
      {"≥", "\\geq"},
      {"≠", "\\neq"},
      {";", "\\mathbin{;}"},
      {"∈", "\\in"},
      {"∪", "\\cup"},
      {"∖", "\\setminus"},
      {"⇔", "\\Leftrightarrow"},
      {"=", "="},
      {"+", "+"},
      {"<", "<"},
      {">", ">"},
  }};
  for (const auto& [text, latex] : kOperators)
    if (op == text) return latex;
  return "?";
}

std::string SymbolLatex(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kGreek = {{
      {"Δ", "\\Delta"},
      {"α", "\\alpha"},
      {"β", "\\beta"},
      {"∞", "\\infty"},
      {"𝒮", "\\mathcal{S}"},
      {"𝒞", "\\mathcal{C}"},
  }};
  for (const auto& [text, latex] : kGreek)
    if (name == text) return std::string(latex);
  std::string out;
  for (const char c : name)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) out += c;
  return out.empty() ? "?" : out;
}

// Digits in groups of three, with a break point between the groups when
// long.
std::string NumberLatex(const std::string& digits) {
  if (digits.size() <= kLongDigits) return GroupedDigits(digits, kLatexDigitGroup);
  return GroupedDigits(digits, std::string(kLatexDigitGroup) + std::string(kDigitBreak));
}

bool IsCompound(const Formula& f) { return f.kind == Kind::kRow || f.kind == Kind::kProduct; }

class FormulaWriter {
 public:
  FormulaWriter(std::string_view mark, const outline::IntervalNotation& notation)
      : mark_(mark), notation_(notation) {}

  std::string Write(const Formula& f) const {
    const bool isLong = IsLong(f);
    switch (f.kind) {
      case Kind::kRow: {
        std::string out;
        for (const Formula& child : f.children) {
          if (!out.empty()) out += ' ';
          out += Write(child);
        }
        return out;
      }
      case Kind::kProduct: {
        std::string out;
        const Formula* previous = nullptr;
        const bool wide = IsWide(f);
        for (const Formula& child : f.children) {
          // Two numbers side by side would read as one.
          if (previous && IsNumeric(*previous) && StartsNumeric(child)) out += " \\times ";
          // A wide product may break between its factors.
          if (previous && wide) out += "\\allowbreak{}";
          out += Write(child);
          previous = &child;
        }
        return out;
      }
      case Kind::kSymbol:
        return SymbolLatex(f.text);
      case Kind::kNumber:
        return NumberLatex(f.text);
      case Kind::kDecimal:
        return LatexDecimalText(f.text, mark_);
      case Kind::kOperator:
        return std::string(OperatorLatex(f.text));
      case Kind::kFraction:
        if (f.children.size() != 2) return "?";
        if (isLong) return Grouped(f.children[0]) + "/" + Grouped(f.children[1]);
        return "\\dfrac{" + Write(f.children[0]) + "}{" + Write(f.children[1]) + "}";
      case Kind::kSquareRoot:
        if (f.children.size() != 1) return "?";
        if (isLong) return "\\surd(" + Write(f.children[0]) + ")";
        return "\\sqrt{" + Write(f.children[0]) + "}";
      case Kind::kPower:
        if (f.children.size() != 2) return "?";
        return (IsCompound(f.children[0]) ? "{" + Write(f.children[0]) + "}"
                                          : Write(f.children[0])) +
               "^{" + Write(f.children[1]) + "}";
      case Kind::kSubscript:
        if (f.children.size() != 2) return "?";
        return Write(f.children[0]) + "_{" + Write(f.children[1]) + "}";
      case Kind::kBrackets:
        if (f.children.size() != 1) return "?";
        return Fenced(f, "(", ")", Write(f.children[0]), true);
      case Kind::kApply:
        if (f.children.size() != 2) return "?";
        return Write(f.children[0]) + Fenced(f, "(", ")", Write(f.children[1]), false);
      case Kind::kInfinity:
        return "\\infty";
      case Kind::kInterval: {
        if (f.children.size() != 2) return "?";
        const std::string open = isLong ? "" : "\\left", close = isLong ? "" : "\\right";
        return open + std::string(f.fromClosed ? notation_.closedFrom : notation_.openFrom) +
               Write(f.children[0]) + Separator() + Write(f.children[1]) + close +
               std::string(f.toClosed ? notation_.closedTo : notation_.openTo);
      }
      case Kind::kSet: {
        std::string inner;
        for (std::size_t i = 0; i < f.children.size(); ++i)
          inner += (i == 0 ? "" : Separator()) + Write(f.children[i]);
        return Fenced(f, "\\{", "\\}", inner, false);
      }
      case Kind::kNumberSet:
        return f.text == "ℂ" ? "\\mathbb{C}" : "\\mathbb{R}";
      case Kind::kEmptySet:
        return "\\varnothing";
    }
    return "?";
  }

 private:
  static bool IsNumeric(const Formula& f) {
    return f.kind == Kind::kNumber || f.kind == Kind::kDecimal;
  }
  static bool StartsNumeric(const Formula& f) {
    if (IsNumeric(f)) return true;
    return (f.kind == Kind::kProduct || f.kind == Kind::kFraction) && !f.children.empty() &&
           StartsNumeric(f.children.front());
  }

  // `inner` between fences as tall as what they hold: \left and \right
  // around a fraction (and, `stretched`, around anything), \Bigl and \Bigr
  // where it may have to break, which TeX cannot do between \left and
  // \right, and the font's own where it is long or holds no fraction.
  static std::string Fenced(const Formula& f, std::string_view open, std::string_view close,
                            const std::string& inner, bool stretched) {
    const bool fraction = HoldsDisplayFraction(f);
    std::string_view left, right;
    if (!IsLong(f) && DigitCount(f) > kWideDigits / 2) {
      if (fraction) left = "\\Bigl", right = "\\Bigr";
    } else if (!IsLong(f) && (fraction || stretched)) {
      left = "\\left", right = "\\right";
    }
    return std::string(left) + std::string(open) + inner + std::string(right) + std::string(close);
  }
  // Whether a fraction of f is written as one, a \dfrac, not on one line.
  static bool HoldsDisplayFraction(const Formula& f) {
    for (const Formula& child : f.children)
      if ((child.kind == Kind::kFraction && !IsLong(child)) || HoldsDisplayFraction(child))
        return true;
    return false;
  }

  // A fraction's part on one line: brackets around a sum.
  std::string Grouped(const Formula& f) const {
    return IsCompound(f) ? "(" + Write(f) + ")" : Write(f);
  }

  // Between an interval's ends and a set's elements: " \\mathbin{;} ".
  std::string Separator() const {
    return " \\mathbin{" + std::string(outline::Unspaced(notation_.separator)) + "} ";
  }

  std::string mark_;
  const outline::IntervalNotation& notation_;
};

std::string Cell(const FormulaWriter& w, const Formula& f, std::string_view name) {
  return "$" + (IsWide(f) && !name.empty() ? std::string(name) : w.Write(f)) + "$";
}

bool HasRoot(const Formula& f) {
  if (f.kind == Kind::kSquareRoot) return true;
  for (const Formula& child : f.children)
    if (HasRoot(child)) return true;
  return false;
}

// Columns wide enough for values with a root: −3 − √22, (1 + √5)/2.
bool Wide(const std::vector<Formula>& bounds) {
  for (const Formula& b : bounds)
    if (HasRoot(b)) return true;
  return false;
}

// `named`: a first column wide enough for a product's name, (x − √5)(x + √5).
std::string Table(const std::string& init, const std::string& rows, bool wide, bool named = false) {
  return "\\begin{center}\n\\begin{tikzpicture}\n\\tkzTabInit[lgt=" +
         std::string(named ? "4" : "2") + ",espcl=" + std::string(wide ? "3.5" : "2.5") + "]" +
         init + "\n" + rows + "\n\\end{tikzpicture}\n\\end{center}\n";
}

// The names of a table's finite bounds, for those too long for a cell: the
// outline's where it gives them (x₁ is (−b − √Δ)/(2a), the larger root when
// a < 0), else α for the variation table's, x₀ for one root, and for two x₁
// and x₂ in the lesson's order, read off the sign outside the roots, the
// sign of a.
std::vector<std::string> BoundNames(const FormulaWriter& w, const std::vector<Formula>& bounds,
                                    const std::vector<std::optional<Formula>>& given,
                                    bool variation, bool aNegative) {
  std::vector<std::string> names(bounds.size());
  if (given.size() == bounds.size()) {
    for (std::size_t i = 0; i < given.size(); ++i)
      if (given[i]) names[i] = w.Write(*given[i]);
    return names;
  }
  if (bounds.size() < 3) return names;
  const std::size_t finite = bounds.size() - 2;
  if (variation || finite == 1) {
    names[1] = variation ? "\\alpha" : "x_0";
  } else if (finite == 2) {
    names[1] = aNegative ? "x_2" : "x_1";
    names[2] = aNegative ? "x_1" : "x_2";
  }
  return names;
}

std::string BoundsRow(const FormulaWriter& w, const std::vector<Formula>& bounds,
                      const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < bounds.size(); ++i)
    out += (i == 0 ? "" : ", ") + Cell(w, bounds[i], i < names.size() ? names[i] : "");
  return out;
}

std::string Sentence(const FormulaWriter& w, const std::vector<outline::Run>& runs,
                     std::string_view mark) {
  std::string text;
  for (const outline::Run& run : runs)
    text += run.formula ? "$" + w.Write(*run.formula) + "$" : LatexText(run.text, mark);
  return text;
}

struct BlockWriter {
  const FormulaWriter& w;
  std::string_view mark;
  std::string& out;
  bool first = true;  // the study's first paragraph is its title

  void operator()(const outline::Heading& h) const {
    out += "\\subsubsection*{" + LatexText(h.text, mark) + "}\n";
  }
  void operator()(const outline::Paragraph& p) const {
    const std::string text = Sentence(w, p.runs, mark);
    out += first ? "\\subsection*{" + text + "}\n" : text + "\n\n";
  }
  void operator()(const outline::Chain& c) const {
    std::string math;
    bool isLong = false;
    for (std::size_t i = 0; i < c.members.size(); ++i) {
      if (i > 0 && i - 1 < c.relations.size())
        math += c.relations[i - 1] == outline::Relation::kEquals ? " = " : " \\approx ";
      math += w.Write(c.members[i]);
      isLong = isLong || IsWide(c.members[i]);
    }
    // Display math never breaks; a long chain stands as a paragraph, where
    // TeX breaks after a relation or between the digits.
    out += isLong ? "\\begin{flushleft}\n$" + math + "$\n\\end{flushleft}\n"
                  : "\\[ " + math + " \\]\n";
  }
  static std::string Line(const std::vector<Sign>& signs, const std::vector<bool>& zeroAt,
                          std::size_t bounds) {
    std::string line = "\\tkzTabLine{";
    for (std::size_t i = 0; i < bounds; ++i) {
      if (i > 0) {
        const Sign sign = i - 1 < signs.size() ? signs[i - 1] : Sign::kZero;
        line += ", " + std::string(TkzSign(sign)) + ", ";
      }
      if (i < zeroAt.size() && zeroAt[i]) line += "z";
    }
    return line + "}";
  }
  void operator()(const outline::SignTable& t) const {
    std::string names = "{$x$ / 1.4", lines;
    for (const outline::SignTable::Line& factor : t.factors) {
      names += ", $" + w.Write(factor.name) + "$ / 1";
      lines += Line(factor.signs, factor.zeroAt, t.bounds.size()) + "\n";
    }
    // A first-degree expression too wide for the table's first column, by
    // its name in the lesson.
    const std::string name = IsWide(t.name) ? "bx + c" : w.Write(t.name);
    const bool aNegative = !t.signs.empty() && t.signs.front() == Sign::kNegative;
    const std::vector<std::string> boundNames = BoundNames(w, t.bounds, t.names, false, aNegative);
    out +=
        Table(names + ", $" + name + "$ / 1}{" + BoundsRow(w, t.bounds, boundNames) + "}",
              lines + Line(t.signs, t.zeroAt, t.bounds.size()), Wide(t.bounds), !t.factors.empty());
  }
  void operator()(const outline::VariationTable& t) const {
    std::string var = "\\tkzTabVar{";
    for (std::size_t i = 0; i < t.bounds.size(); ++i) {
      // High where an increasing part ends or a decreasing one starts.
      const bool high = i == 0 ? !t.increasing.empty() && !t.increasing[0]
                               : i - 1 < t.increasing.size() && t.increasing[i - 1];
      if (i > 0) var += ", ";
      var += high ? "+/ " : "-/ ";
      if (i < t.values.size() && t.values[i]) var += Cell(w, *t.values[i], "\\beta");
    }
    var += "}";
    out += Table("{$x$ / 1.4, $" + w.Write(t.name) + "$ / 2.4}{" +
                     BoundsRow(w, t.bounds, BoundNames(w, t.bounds, {}, true, false)) + "}",
                 var, Wide(t.bounds));
  }
  void operator()(const outline::WindowRemark& r) const { out += LatexText(r.text, mark) + "\n\n"; }
};

}  // namespace

std::string OutlineFormulaLatex(const outline::Formula& formula, std::string_view mark,
                                const outline::IntervalNotation& notation) {
  return FormulaWriter(mark, notation).Write(formula);
}

std::string SentenceLatex(const std::vector<outline::Run>& runs, const PrintSettings& settings) {
  // Words of the table alone, which hold no decimal: a mark that is a letter
  // or a digit must not be read in them.
  return Sentence(FormulaWriter(settings.mark, settings.language->intervals), runs, {});
}

std::string OutlineLatex(const outline::Document& lesson, const PrintSettings& settings) {
  const FormulaWriter writer(settings.mark, settings.language->intervals);
  std::string out;
  for (std::size_t i = 0; i < lesson.blocks.size(); ++i)
    std::visit(BlockWriter{writer, settings.mark, out, i == 0}, lesson.blocks[i]);
  return out;
}

}  // namespace solveur::study
