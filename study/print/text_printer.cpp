/*
 * Writes formulas and whole lesson outlines as plain Unicode text. A recursive writer appends each
 * formula to a string and adds parentheses where a flat line would lose the grouping that a drawn
 * fraction, root or exponent shows; small predicates on the formula's kind decide when. Sign and
 * variation tables are first built as rows of cells, then padded into columns by one shared
 * function. The outline's blocks are dispatched by type: a table gives several lines, each other
 * block one.
 */
#include "study/print/text_printer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "solver/utf8.h"
#include "study/lesson/sentence.h"
#include "study/lesson/study_outline.h"
#include "study/numbers/digit_groups.h"

namespace solveur::study {
namespace {

using outline::Formula;
using Kind = outline::Formula::Kind;

// Digits raised or lowered: x², x₁.
std::string ScriptDigits(std::string_view digits, bool up) {
  // Indexed by d - '0', so any character but a digit would read outside the array: callers test
  // IsDigits first. The entries are strings because each raised or lowered digit takes several
  // bytes in UTF-8.
  static constexpr std::string_view kUp[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  static constexpr std::string_view kDown[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  std::string out;
  for (const char d : digits) out += (up ? kUp : kDown)[d - '0'];
  return out;
}

// Guards ScriptDigits. The test for empty text is needed because all_of holds on an empty range,
// and an empty exponent would then be written as nothing, without even a "^".
bool IsDigits(const Formula& f) {
  return f.kind == Kind::kNumber && !f.text.empty() &&
         std::all_of(f.text.begin(), f.text.end(), [](char d) { return d >= '0' && d <= '9'; });
}

// What can be a power's base, or follow "^" or "_", without parentheses: single tokens and kinds
// that end in their own delimiter. A power is not one, so a power of a power is written (x²)³.
bool IsAtom(const Formula& f) {
  return f.kind == Kind::kNumber || f.kind == Kind::kDecimal || f.kind == Kind::kSymbol ||
         f.kind == Kind::kBrackets || f.kind == Kind::kSubscript || f.kind == Kind::kApply ||
         f.kind == Kind::kNumberSet || f.kind == Kind::kEmptySet || f.kind == Kind::kSet;
}

// Whether a row adds or subtracts (a leading minus is not a sum).
bool IsSum(const Formula& f) {
  if (f.kind != Kind::kRow) return false;
  // Starts at 1 to pass over a leading sign, and ignores an operator that follows another. So − 3
  // is no sum, while x + 3 is. The operator's text is not looked at: any operator between two
  // terms counts.
  for (std::size_t i = 1; i < f.children.size(); ++i)
    if (f.children[i].kind == Kind::kOperator && f.children[i - 1].kind != Kind::kOperator)
      return true;
  return false;
}

// Whether `f` is a fraction, or a row with one among its terms (not deeper:
// a fraction inside brackets is already bracketed).
bool IsOrHasFractionTerm(const Formula& f) {
  if (f.kind == Kind::kFraction) return true;
  return f.kind == Kind::kRow &&
         std::any_of(f.children.begin(), f.children.end(), IsOrHasFractionTerm);
}

// Formulas on one line, intervals and sets in the lesson's notation, each
// appended to the line it stands in rather than returned and copied there.
struct TextWriter {
  // Held by reference: the notation must outlive the writer.
  const outline::IntervalNotation& notation;

  void Write(const Formula& f, std::string& out) const;
  void WriteBracketed(const Formula& f, bool brackets, std::string& out) const {
    if (brackets) out += '(';
    Write(f, out);
    if (brackets) out += ')';
  }
  // For callers that need the formula as a string of its own, such as a table cell.
  std::string Text(const Formula& f) const {
    std::string out;
    Write(f, out);
    return out;
  }
};

void TextWriter::Write(const Formula& f, std::string& out) const {
  switch (f.kind) {
    case Kind::kRow:
      for (std::size_t i = 0; i < f.children.size(); ++i) {
        const Formula& item = f.children[i];
        // An operator after another, or first, is a sign: −3, = −3.
        const bool sign =
            item.kind == Kind::kOperator && (i == 0 || f.children[i - 1].kind == Kind::kOperator);
        // In x = − 3, "=" follows a term and gets its spaces, while "−" follows an operator and is
        // written bare: x = −3.
        if (item.kind == Kind::kOperator && !sign) {
          out.append(" ").append(item.text).append(" ");
        } else {
          Write(item, out);
        }
      }
      return;
    case Kind::kProduct:
      for (std::size_t i = 0; i < f.children.size(); ++i) {
        const Formula& factor = f.children[i];
        // "1/2x" would read as 1/(2x).
        const bool last = i + 1 == f.children.size();
        // Factors stand side by side with no sign between them, so a sum is bracketed in any
        // position: 2 and x + 3 give 2(x + 3). A kBrackets factor is not a sum and gets no second
        // pair.
        WriteBracketed(factor, (!last && factor.kind == Kind::kFraction) || IsSum(factor), out);
      }
      return;
    case Kind::kNumber:
      out += GroupedDigits(f.text, kNarrowSpace);
      return;
    case Kind::kDecimal:
      out += GroupedDecimal(f.text, kNarrowSpace);
      return;
    case Kind::kSymbol:
    case Kind::kOperator:
    case Kind::kNumberSet:
      out += f.text;
      return;
    case Kind::kFraction: {
      const Formula& top = f.children[0];
      const Formula& bottom = f.children[1];
      // A sum gives (x + 1)/2, and a signed fraction (−1/2)/3; a plain signed term stays bare, as
      // in −b/2.
      WriteBracketed(top, IsSum(top) || IsOrHasFractionTerm(top), out);
      out += '/';
      // Stricter than the numerator: even a product is bracketed, since 1/2a would read as half of
      // a, not 1/(2a).
      WriteBracketed(bottom,
                     !(bottom.kind == Kind::kNumber || bottom.kind == Kind::kDecimal ||
                       bottom.kind == Kind::kSymbol),
                     out);
      return;
    }
    case Kind::kSquareRoot: {
      const Formula& inside = f.children[0];
      // Grouped digits under the sign read as one number between brackets:
      // √(1 000 000), not √1 000 000.
      const std::string text = Text(inside);
      // Decided on the written text, since grouping may have put spaces into the number. Anything
      // else is bracketed: √(2x), as √2x could read as √2 times x.
      const bool atom = (inside.kind == Kind::kNumber || inside.kind == Kind::kDecimal ||
                         inside.kind == Kind::kSymbol) &&
                        text.find(kNarrowSpace) == std::string::npos;
      out += "√";
      if (atom) {
        out += text;
      } else {
        out.append("(").append(text).append(")");
      }
      return;
    }
    case Kind::kPower: {
      const Formula& base = f.children[0];
      const Formula& exponent = f.children[1];
      // A negative base is a row, hence not an atom: (−3)², where −3² would mean −9.
      WriteBracketed(base, !IsAtom(base), out);
      // An exponent of digits alone is raised, x²; others follow "^", as in x^n or x^(−1).
      if (IsDigits(exponent)) {
        out += ScriptDigits(exponent.text, true);
      } else {
        out += '^';
        WriteBracketed(exponent, !IsAtom(exponent), out);
      }
      return;
    }
    case Kind::kSubscript: {
      const Formula& index = f.children[1];
      Write(f.children[0], out);
      if (IsDigits(index)) {
        out += ScriptDigits(index.text, false);
      } else {
        out += '_';
        WriteBracketed(index, !IsAtom(index), out);
      }
      return;
    }
    case Kind::kBrackets:
      WriteBracketed(f.children[0], true, out);
      return;
    case Kind::kApply:
      Write(f.children[0], out);
      WriteBracketed(f.children[1], true, out);
      return;
    case Kind::kInfinity:
      out += "∞";
      return;
    case Kind::kInterval:
      // Each end picks its own fence. The separator is written as the notation gives it, with no
      // space added here.
      out += f.fromClosed ? notation.closedFrom : notation.openFrom;
      Write(f.children[0], out);
      out += notation.separator;
      Write(f.children[1], out);
      out += f.toClosed ? notation.closedTo : notation.openTo;
      return;
    case Kind::kSet:
      out += '{';
      for (std::size_t i = 0; i < f.children.size(); ++i) {
        if (i > 0) out += notation.separator;
        Write(f.children[i], out);
      }
      out += '}';
      return;
    case Kind::kEmptySet:
      out += "∅";
      return;
  }
}

// Rows of cells as aligned columns.
std::vector<std::string> Table(const std::vector<std::vector<std::string>>& rows) {
  // Widths need a first pass over all the rows before any line can be padded. They count code
  // points, not bytes: "−" takes three bytes in UTF-8 but one column.
  std::vector<std::size_t> widths;
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (widths.size() <= i) widths.push_back(0);
      widths[i] = std::max(widths[i], CodePoints(row[i]));
    }
  std::vector<std::string> lines;
  for (const auto& row : rows) {
    std::string line = "  ";
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Centred in its column, the first (the row's name) on the left.
      const std::size_t space = widths[i] - CodePoints(row[i]);
      // An odd space left over goes to the right: a one-character cell in a column of 4 gets 1
      // space before and 2 after.
      const std::size_t left = i == 0 ? 0 : space / 2;
      line.append(left, ' ').append(row[i]).append(space - left, ' ');
      line += i == 0 ? " │ " : "  ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string SignText(Sign sign) {
  return sign == Sign::kPositive ? "+" : sign == Sign::kNegative ? "−" : "0";
}

// Expects one zeroAt per bound and one sign per interval between bounds. Three bounds with signs
// −, + and a zero at the middle one give the name, then "", −, 0, +, "".
std::vector<std::string> SignRow(const TextWriter& w, const Formula& name,
                                 const std::vector<Sign>& signs, const std::vector<bool>& zeroAt) {
  std::vector<std::string> row = {w.Text(name)};
  for (std::size_t i = 0; i < zeroAt.size(); ++i) {
    if (i > 0) row.push_back(SignText(signs[i - 1]));
    row.emplace_back(zeroAt[i] ? "0" : "");
  }
  return row;
}

std::vector<std::string> Lines(const TextWriter& w, const outline::SignTable& table) {
  std::vector<std::vector<std::string>> rows = {{"x"}};
  for (std::size_t i = 0; i < table.bounds.size(); ++i) {
    // An empty cell between two bounds keeps the header in step with SignRow, whose signs fall in
    // those columns.
    if (i > 0) rows[0].emplace_back();
    rows[0].push_back(w.Text(table.bounds[i]));
  }
  for (const outline::SignTable::Line& factor : table.factors)
    rows.push_back(SignRow(w, factor.name, factor.signs, factor.zeroAt));
  rows.push_back(SignRow(w, table.name, table.signs, table.zeroAt));
  return Table(rows);
}

// Bounds and values share columns, with arrows in the columns between. Falling then rising around
// a value of 4 gives "", ↘, 4, ↗, "". A bound without a value still takes an empty cell, or later
// cells would shift.
std::vector<std::string> Lines(const TextWriter& w, const outline::VariationTable& table) {
  std::vector<std::string> x = {"x"};
  std::vector<std::string> value = {w.Text(table.name)};
  for (std::size_t i = 0; i < table.bounds.size(); ++i) {
    if (i > 0) {
      x.emplace_back();
      value.emplace_back(table.increasing[i - 1] ? "↗" : "↘");
    }
    x.push_back(w.Text(table.bounds[i]));
    value.push_back(table.values[i] ? w.Text(*table.values[i]) : "");
  }
  return Table({x, value});
}

std::string Line(const TextWriter& w, const outline::Chain& chain) {
  std::string out;
  for (std::size_t i = 0; i < chain.members.size(); ++i) {
    // relations[i - 1] links members i - 1 and i, so there is one relation fewer than members.
    if (i > 0) out += chain.relations[i - 1] == outline::Relation::kEquals ? " = " : " ≈ ";
    w.Write(chain.members[i], out);
  }
  return out;
}

}  // namespace

std::string FormulaText(const outline::Formula& formula,
                        const outline::IntervalNotation& notation) {
  return TextWriter{notation}.Text(formula);
}

std::string TrinomialText(const Rational& a, const Rational& b, const Rational& c,
                          std::string_view mark) {
  // Goes through a formula, so that a trinomial follows the same spacing and bracket rules as the
  // outline.
  return FormulaText(outline::TrinomialFormula(a, b, c, mark));
}

std::vector<std::string> OutlineLines(const outline::Document& document,
                                      const PrintSettings& settings) {
  // Only the language is read from the settings: decimals are written from the text their formulas
  // already hold.
  const outline::Language& language = *settings.language;
  const TextWriter w{language.intervals};
  std::vector<std::string> lines;
  for (const outline::Block& block : document.blocks) {
    std::visit(
        [&](const auto& b) {
          using B = std::decay_t<decltype(b)>;
          if constexpr (std::is_same_v<B, outline::Heading>) {
            lines.push_back(outline::FilledText(language.textHeading, {{"heading", b.text}}));
          } else if constexpr (std::is_same_v<B, outline::Paragraph>) {
            // Runs are joined with nothing between them, so spaces around a formula must come from
            // the text runs.
            std::string line;
            for (const outline::Run& run : b.runs) {
              if (run.formula) {
                w.Write(*run.formula, line);
              } else {
                line += run.text;
              }
            }
            lines.push_back(std::move(line));
          } else if constexpr (std::is_same_v<B, outline::Chain>) {
            lines.push_back(Line(w, b));
          } else if constexpr (std::is_same_v<B, outline::WindowRemark>) {
            lines.push_back(b.text);
          } else {
            // Both table types land here, each through its own Lines overload; a new block type
            // without a branch or an overload does not compile.
            for (std::string& line : Lines(w, b)) lines.push_back(std::move(line));
          }
        },
        block);
  }
  return lines;
}

}  // namespace solveur::study
