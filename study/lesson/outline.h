// The study as one lesson, in no format: its blocks in their order, their
// sentences from one language's table (language.h), and the mathematics as
// small trees (formula.h); StudyOutline (study_outline.h) writes it. The
// printers (text, MathML, LaTeX) walk it and only know how to write a
// fraction, a root, a sign, an interval or a table in their format.
//
// Built from the study's exact data alone, never from the typed texts: no
// character typed by the user reaches a printer, except through the window's
// own texts in the window's remark.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "study/lesson/formula.h"
#include "study/study.h"

namespace solveur::study::outline {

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
  // Where the expression is read as a product, (x − 1)(2x + 3), one line per
  // factor above its own, on the same bounds: a product's sign is read off
  // its factors'. Empty otherwise.
  struct Line {
    Formula name;
    std::vector<Sign> signs;   // one per interval
    std::vector<bool> zeroAt;  // one per bound
  };
  std::vector<Line> factors = {};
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

// The run's decimal mark, in which every kDecimal is written, reaches the
// printers through their settings (print/settings.h), not the document.
struct Document {
  std::vector<Block> blocks;
};

}  // namespace solveur::study::outline
