// The study as one lesson, in no format: its blocks in their order, their
// sentences in French, written once, and the mathematics as small trees. The
// printers (text, MathML, LaTeX) walk it and only know how to write a
// fraction, a root, a sign, an interval or a table in their format.
//
// Built from the study's exact data alone, never from the typed texts: no
// character typed by the user reaches a printer, except through the window's
// own texts in the window's remark.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "study/numbers/exact_number.h"
#include "study/study.h"

namespace solveur::study::outline {

// A formula. Exact numbers are laid out once, by the builder: −3/2 is a row
// of the operator "−" and a fraction of two numbers; −3 + √22 a row of "−",
// 3, "+" and a root. Brackets that the lesson writes are kBrackets; those
// that only a one-line layout needs ("(3 − √5)/2", "(1/10)x²") are the text
// printer's.
struct Formula {
  enum class Kind : unsigned char {
    kRow,         // the children in a row: terms and operators
    kProduct,     // the children multiplied, side by side: 4ac, 2√22, 2(x − 1)(x + 3)
    kSymbol,      // text: a letter, "x", "a", "Δ", "α", "β", "f", "i", "S"
    kNumber,      // text: a whole number's digits, never signed
    kDecimal,     // text: a decimal as the window writes it, in the run's mark
                  // ("0,25", "1,23456789012346E17"), never signed
    kOperator,    // text: "=", "≈", "+", "−" (also a leading minus), "×", "±",
                  // "<", ">", "≤", "≥", "≠", ";", "∈", "∪", "∖", "⇔"
    kFraction,    // children: numerator, denominator
    kSquareRoot,  // children: what is under the root
    kPower,       // children: base, exponent
    kSubscript,   // children: base, index: x₁
    kBrackets,    // children: what is inside the round brackets
    kApply,       // children: the function's name, its argument: f(x), f(α)
    kInfinity,    // ∞, signed by a leading operator in a row
    kInterval,    // children: the two ends; fromClosed, toClosed
    kSet,         // children: the elements, {x₁ ; x₂}
    kNumberSet,   // text: "ℝ" or "ℂ"
    kEmptySet,    // ∅
  };
  Kind kind = Kind::kRow;
  std::string text;
  std::vector<Formula> children;
  bool fromClosed = false, toClosed = false;  // kInterval
  friend bool operator==(const Formula&, const Formula&) = default;
};

// ---- Blocks -----------------------------------------------------------------

// A section's title.
struct Heading {
  std::string text;
};

// A sentence: words and inline formulas.
struct Run {
  std::string text;                // words, when formula is empty
  std::optional<Formula> formula;  // or a formula
};
struct Paragraph {
  std::vector<Run> runs;
};

// member₀ = member₁ ≈ member₂ …, shown as a block: a printer may break the
// line after a relation and go on under it.
enum class Relation : unsigned char { kEquals, kApprox };
struct Chain {
  std::vector<Formula> members;
  std::vector<Relation> relations;  // one between each two members
};

// The sign table of one expression: the bounds of its intervals from −∞ to
// +∞, its sign inside each, and whether it is zero at each bound.
struct SignTable {
  Formula name;                 // f(x), or 2x + 3 for the first degree
  std::vector<Formula> bounds;  // x: −∞, x₁, x₂, +∞
  std::vector<Sign> signs;      // one per interval: bounds.size() − 1
  std::vector<bool> zeroAt;     // one per bound
  // The roots' names, x₁ and x₂, one per bound (none at ±∞), where the roots
  // are irrational: a screen too narrow for their values names them instead,
  // as a lesson does. Empty otherwise.
  std::vector<std::optional<Formula>> names = {};
};

// The variation table: the function's sense on each interval, and what is
// written at each bound (the extremum, nothing at ±∞), high or low as the
// arrows that meet there say.
struct VariationTable {
  Formula name;                                // f
  std::vector<Formula> bounds;                 // x: −∞, α, +∞
  std::vector<bool> increasing;                // one per interval
  std::vector<std::optional<Formula>> values;  // one per bound
};

// Where the window's floating-point answer differs from the exact one: its
// sentence, which quotes the window's own texts.
struct WindowRemark {
  std::string text;
};

using Block = std::variant<Heading, Paragraph, Chain, SignTable, VariationTable, WindowRemark>;

struct Document {
  std::string mark;  // the run's decimal mark, as in every kDecimal
  std::vector<Block> blocks;
};

// The lesson for `study`, whatever its kind (second degree, first degree,
// a = b = 0, too long).
Document StudyOutline(const Study& study);

// ---- Formulas that other printers share ---------------------------------------

// An exact number laid out: "−3/2", "(3 − √5)/2" (as a fraction), "−√5/2".
Formula RationalFormula(const Rational& q);
Formula RealFormula(const Real& x);
// An end of an interval: −∞, +∞ or the value.
Formula BoundFormula(const Bound& bound);
// a·x² + b·x + c with the terms of coefficient 0 left out and signs folded:
// "x² − 3x + 2", "−x", "(1/10)x² + 3"; "0" when every coefficient is 0.
// With a mark, a coefficient whose decimal expansion is finite and short is
// written as a decimal in that mark, as a student types it: "0,1x² + 0,3x − 0,4".
Formula TrinomialFormula(const Rational& a, const Rational& b, const Rational& c,
                         std::string_view mark = {});

}  // namespace solveur::study::outline
