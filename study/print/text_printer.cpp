#include "study/print/text_printer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "solver/failure.h"
#include "solver/utf8.h"
#include "study/numbers/decimal.h"
#include "study/print/exact_text.h"
#include "study/window_check.h"

namespace solveur::study {
namespace {

using outline::Formula;
using Kind = outline::Formula::Kind;

// Digits raised or lowered: x², x₁.
std::string Shifted(std::string_view digits, bool up) {
  static constexpr std::string_view kUp[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  static constexpr std::string_view kDown[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  std::string out;
  for (const char d : digits) out += (up ? kUp : kDown)[d - '0'];
  return out;
}

bool IsDigits(const Formula& f) {
  return f.kind == Kind::kNumber && !f.text.empty() &&
         std::all_of(f.text.begin(), f.text.end(), [](char d) { return d >= '0' && d <= '9'; });
}

bool IsAtom(const Formula& f) {
  return f.kind == Kind::kNumber || f.kind == Kind::kDecimal || f.kind == Kind::kSymbol ||
         f.kind == Kind::kBrackets || f.kind == Kind::kSubscript || f.kind == Kind::kApply ||
         f.kind == Kind::kNumberSet || f.kind == Kind::kEmptySet || f.kind == Kind::kSet;
}

// Whether a row adds or subtracts (a leading minus is not a sum).
bool IsSum(const Formula& f) {
  if (f.kind != Kind::kRow) return false;
  for (std::size_t i = 1; i < f.children.size(); ++i)
    if (f.children[i].kind == Kind::kOperator && f.children[i - 1].kind != Kind::kOperator)
      return true;
  return false;
}

bool HoldsFraction(const Formula& f) {
  if (f.kind == Kind::kFraction) return true;
  return f.kind == Kind::kRow && std::any_of(f.children.begin(), f.children.end(), HoldsFraction);
}

std::string Text(const Formula& f);

std::string Bracketed(const Formula& f, bool brackets) {
  return brackets ? "(" + Text(f) + ")" : Text(f);
}

std::string Text(const Formula& f) {
  switch (f.kind) {
    case Kind::kRow: {
      std::string out;
      for (std::size_t i = 0; i < f.children.size(); ++i) {
        const Formula& item = f.children[i];
        // An operator after another, or first, is a sign: −3, = −3.
        const bool sign =
            item.kind == Kind::kOperator && (i == 0 || f.children[i - 1].kind == Kind::kOperator);
        out += item.kind == Kind::kOperator && !sign ? " " + item.text + " " : Text(item);
      }
      return out;
    }
    case Kind::kProduct: {
      std::string out;
      for (std::size_t i = 0; i < f.children.size(); ++i) {
        const Formula& factor = f.children[i];
        // "1/2x" would read as 1/(2x).
        const bool last = i + 1 == f.children.size();
        out += Bracketed(factor, (!last && factor.kind == Kind::kFraction) || IsSum(factor));
      }
      return out;
    }
    case Kind::kSymbol:
    case Kind::kNumber:
    case Kind::kDecimal:
    case Kind::kOperator:
    case Kind::kNumberSet:
      return f.text;
    case Kind::kFraction: {
      const Formula& top = f.children[0];
      const Formula& bottom = f.children[1];
      return Bracketed(top, IsSum(top) || HoldsFraction(top)) + "/" +
             Bracketed(bottom, !(bottom.kind == Kind::kNumber || bottom.kind == Kind::kDecimal ||
                                 bottom.kind == Kind::kSymbol));
    }
    case Kind::kSquareRoot: {
      const Formula& inside = f.children[0];
      return "√" +
             Bracketed(inside, !(inside.kind == Kind::kNumber || inside.kind == Kind::kDecimal ||
                                 inside.kind == Kind::kSymbol));
    }
    case Kind::kPower: {
      const Formula& base = f.children[0];
      const Formula& exponent = f.children[1];
      const std::string raised = IsDigits(exponent) ? Shifted(exponent.text, true)
                                                    : "^" + Bracketed(exponent, !IsAtom(exponent));
      return Bracketed(base, !IsAtom(base)) + raised;
    }
    case Kind::kSubscript: {
      const Formula& index = f.children[1];
      return Text(f.children[0]) + (IsDigits(index) ? Shifted(index.text, false)
                                                    : "_" + Bracketed(index, !IsAtom(index)));
    }
    case Kind::kBrackets:
      return "(" + Text(f.children[0]) + ")";
    case Kind::kApply:
      return Text(f.children[0]) + "(" + Text(f.children[1]) + ")";
    case Kind::kInfinity:
      return "∞";
    case Kind::kInterval:
      return std::string(f.fromClosed ? "[" : "]") + Text(f.children[0]) + " ; " +
             Text(f.children[1]) + (f.toClosed ? "]" : "[");
    case Kind::kSet: {
      std::string out = "{";
      for (std::size_t i = 0; i < f.children.size(); ++i) {
        if (i > 0) out += " ; ";
        out += Text(f.children[i]);
      }
      return out + "}";
    }
    case Kind::kEmptySet:
      return "∅";
  }
  return "";
}

// Rows of cells as aligned columns.
std::vector<std::string> Table(const std::vector<std::vector<std::string>>& rows) {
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

std::vector<std::string> Lines(const outline::SignTable& table) {
  std::vector<std::string> x = {"x"};
  std::vector<std::string> value = {Text(table.name)};
  for (std::size_t i = 0; i < table.bounds.size(); ++i) {
    if (i > 0) {
      x.emplace_back();
      value.push_back(SignText(table.signs[i - 1]));
    }
    x.push_back(Text(table.bounds[i]));
    value.emplace_back(table.zeroAt[i] ? "0" : "");
  }
  return Table({x, value});
}

std::vector<std::string> Lines(const outline::VariationTable& table) {
  std::vector<std::string> x = {"x"};
  std::vector<std::string> value = {Text(table.name)};
  for (std::size_t i = 0; i < table.bounds.size(); ++i) {
    if (i > 0) {
      x.emplace_back();
      value.emplace_back(table.increasing[i - 1] ? "↗" : "↘");
    }
    x.push_back(Text(table.bounds[i]));
    value.push_back(table.values[i] ? Text(*table.values[i]) : "");
  }
  return Table({x, value});
}

std::string Line(const outline::Chain& chain) {
  std::string out;
  for (std::size_t i = 0; i < chain.members.size(); ++i) {
    if (i > 0) out += chain.relations[i - 1] == outline::Relation::kEquals ? " = " : " ≈ ";
    out += Text(chain.members[i]);
  }
  return out;
}

}  // namespace

std::string FormulaText(const outline::Formula& formula) { return Text(formula); }

std::string TrinomialText(const Rational& a, const Rational& b, const Rational& c,
                          std::string_view mark) {
  return Text(outline::TrinomialFormula(a, b, c, mark));
}

std::string WindowFields(const std::array<std::string, 4>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].empty()) continue;
    if (!text.empty()) text += " ; ";
    if (i == 0) text += "Δ = ";
    text += fields[i];
  }
  return text;
}

std::string WindowSays(const WindowAnswer& answer, std::string_view shows) {
  const std::string fields = WindowFields(answer.fields);
  std::string text;
  if (!fields.empty()) text = std::string(shows) + " « " + fields + " »";
  if (answer.error != ErrorKind::kNone) {
    if (!text.empty()) text += " puis ";
    text += "s'arrête sur l'erreur « " + ErrorBoxText(answer.message) + " »";
  }
  return text;
}

namespace {

constexpr std::int64_t kTieLimit = 1'000'000'000'000'000;  // 10^15

// A thousandth as the window writes it, with the text's minus sign.
std::string Thousandth(const Integer& k, std::string_view mark) {
  std::string text = Decimal(Rational(k, 1000), mark);
  if (text.starts_with('-')) text.replace(0, 1, kMinus);
  return text;
}

// v = (2k + 1)/2000 written in full, "1687,2025".
std::string Tie(const Rational& v, std::string_view mark) {
  std::string digits = abs(boost::multiprecision::numerator(v * 10000)).str();
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  digits.insert(digits.size() - 4, mark);
  return (v < 0 ? std::string(kMinus) : std::string()) + digits;
}

// A field's number, or of "re+iim" its real (part 1) or imaginary (part 2)
// part: the window writes "+i" or "-i" between them, and no number holds
// an "i".
std::string FieldPart(const std::string& field, int part) {
  if (part == 0) return field;
  const std::size_t unit = field.find('i');
  if (unit == std::string::npos || unit == 0) return part == 1 ? field : std::string();
  return part == 1 ? field.substr(0, unit - 1) : field.substr(unit + 1);
}

// Where a number that the window shows differs and its exact value lies
// halfway between two thousandths, the plain reason: the slightest error of
// the window's arithmetic tips its last digit.
std::string TiesBetween(const Study& study, const WindowAnswer& exact) {
  if (!study.quadratic) return "";
  const QuadraticStudy& q = *study.quadratic;
  struct Shown {
    std::size_t field;
    int part;
    std::string_view name;
    Real value;
  };
  std::vector<Shown> shown = {{0, 0, "Δ", Real(q.delta)}};
  switch (q.rootsKind) {
    case RootsKind::kTwoReal: {
      const std::size_t first =
          study.aPositive ? 1 : 0;  // the window's Racine 1, as in ExactAnswer
      shown.push_back({2, 0, "Racine 1", q.realRoots[first]});
      shown.push_back({3, 0, "Racine 2", q.realRoots[1 - first]});
      break;
    }
    case RootsKind::kDouble:
      shown.push_back({2, 0, "X0", q.realRoots[0]});
      break;
    case RootsKind::kComplexPair:
      shown.push_back({2, 1, "La partie réelle", q.complexRoots[0].re});
      shown.push_back({2, 2, "La partie imaginaire", q.complexRoots[study.aPositive ? 1 : 0].im});
      break;
  }
  std::string text;
  for (const auto& [field, part, name, value] : shown) {
    if (FieldPart(study.window.fields[field], part) == FieldPart(exact.fields[field], part) ||
        !value.IsRational())
      continue;
    const Rational& v = value.rational;
    // Thousandths are what the window shows below 10^15.
    const Rational thousandths = v * 1000;
    if (boost::multiprecision::denominator(thousandths) != 2 || abs(v) >= Rational(kTieLimit))
      continue;
    const Integer k = FloorDiv(boost::multiprecision::numerator(thousandths), 2);
    text += " " + std::string(name) + " vaut exactement " + Tie(v, study.mark) +
            ", à mi-chemin entre " + Thousandth(k, study.mark) + " et " +
            Thousandth(k + 1, study.mark) +
            " : le moindre écart du calcul en virgule flottante change son dernier chiffre.";
  }
  return text;
}

}  // namespace

std::string WindowDiffers(const Study& study) {
  if (study.windowAgrees.value_or(true)) return "";
  const WindowAnswer exact = ExactAnswer(study);
  return "Attention : la fenêtre, qui calcule en virgule flottante, " +
         WindowSays(study.window, "affiche") + ", alors que le calcul exact, arrondi comme elle, " +
         WindowSays(exact, "donne") + "." + TiesBetween(study, exact);
}

std::vector<std::string> StudyLines(const Study& study) {
  std::vector<std::string> lines;
  for (const outline::Block& block : outline::StudyOutline(study).blocks) {
    std::visit(
        [&](const auto& b) {
          using B = std::decay_t<decltype(b)>;
          if constexpr (std::is_same_v<B, outline::Heading>) {
            lines.push_back(b.text + " :");
          } else if constexpr (std::is_same_v<B, outline::Paragraph>) {
            std::string line;
            for (const outline::Run& run : b.runs)
              line += run.formula ? Text(*run.formula) : run.text;
            lines.push_back(std::move(line));
          } else if constexpr (std::is_same_v<B, outline::Chain>) {
            lines.push_back(Line(b));
          } else if constexpr (std::is_same_v<B, outline::WindowRemark>) {
            lines.push_back(b.text);
          } else {
            for (std::string& line : Lines(b)) lines.push_back(std::move(line));
          }
        },
        block);
  }
  return lines;
}

}  // namespace solveur::study
