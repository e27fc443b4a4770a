// The lesson being written by its sections: its blocks in order, in one
// language, and whether a value had to be rounded, which the outline says
// once, before the sections.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "study/lesson/formula.h"
#include "study/lesson/language.h"
#include "study/lesson/outline.h"
#include "study/lesson/sentence.h"
#include "study/lesson/value_formulas.h"
#include "study/numbers/decimal.h"
#include "study/study.h"

namespace solveur::study::outline {

class LessonWriter {
 public:
  LessonWriter(const Study& study, const Language& language);

  const Study& study() const { return study_; }
  const Language& language() const { return language_; }
  std::string_view mark() const { return study_.mark; }
  // Fractions, or decimals where exact for decimal data.
  const ValueWriting& writing() const { return values_.writing(); }
  const ValueFormulas& values() const { return values_; }
  Formula Value(const Real& x) const { return values_.Of(x); }

  void WriteHeading(std::string_view heading);
  // One of the language's sentences, its placeholders filled by `slots`.
  void WriteSentence(std::string_view pattern, std::initializer_list<Slot> slots = {});
  void WriteSentence(std::string_view pattern, const std::vector<Slot>& slots);
  void WriteBlock(Block block);

  // Appends x exactly, then its decimal: "= 0,5" when exact, "≈ 0,333"
  // when rounded; a whole number alone, and for decimal data an exact
  // decimal alone: "Δ = 0,09 + 0,4 = 0,49".
  void AppendValue(Chain& chain, const Real& x);
  // Where a decimal of x was written in a formula of its own: whether it
  // was rounded, and how.
  void NoteRounding(const LessonDecimal& decimal);
  bool Rounded() const { return rounded_; }
  // Some rounded value was so small that it kept three significant digits.
  bool RoundedToSignificantDigits() const { return significant_; }

  std::vector<Block> TakeBlocks() { return std::exchange(blocks_, {}); }

 private:
  const Study& study_;
  const Language& language_;
  ValueFormulas values_;
  std::vector<Block> blocks_;
  bool rounded_ = false;
  bool significant_ = false;
};

}  // namespace solveur::study::outline
