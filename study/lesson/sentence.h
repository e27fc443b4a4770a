// A sentence of the lesson filled in: a language's pattern, "{condition} :
// l'équation a deux solutions réelles distinctes.", with each placeholder
// replaced by what the section gives for it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "study/lesson/outline.h"

namespace solveur::study::outline {

// What one placeholder stands for: a formula, words, or runs of both.
struct Slot {
  Slot(std::string_view name, Formula formula);
  Slot(std::string_view name, std::string words);
  Slot(std::string_view name, std::vector<Run> runs);
  std::string_view name;
  // Moved into the sentence that names it, even from a braced list, whose
  // elements are const: a sentence's formulas are never copied.
  mutable std::vector<Run> runs;
};

// The pattern's runs, its words between the placeholders, "$f$" as the
// symbol f; each slot's runs are moved in (copied where the pattern names it
// twice). A placeholder that no slot names is left as written, so that a
// slip in a language's table shows in the text instead of losing it.
std::vector<Run> Filled(std::string_view pattern, std::initializer_list<Slot> slots);
std::vector<Run> Filled(std::string_view pattern, const std::vector<Slot>& slots);

// The same for a sentence of words alone (the window's remark): every slot
// holds words.
std::string FilledText(std::string_view pattern, std::initializer_list<Slot> slots);

// Formulas one space apart, as a line too short for them may break between
// them: "x ∈ ]−∞ ; 1[ ∪ ]2 ; +∞[".
std::vector<Run> Spaced(std::vector<Formula> formulas);

// Formulas as a list: "a, b et c".
std::vector<Run> Listed(std::vector<Formula> formulas, std::string_view separator,
                        std::string_view lastSeparator);

}  // namespace solveur::study::outline
