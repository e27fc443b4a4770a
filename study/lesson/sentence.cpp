/*
 * Turns a language's sentence pattern into runs of words and formulas. FilledFrom scans the
 * pattern once from left to right, sending words through AddWords, which merges neighbours, and
 * moving each slot's runs into place. The two Filled overloads only differ in how the slots are
 * held, and FilledText flattens the result to a string. Since filling empties the slots it uses, a
 * set of slots serves for one sentence.
 */
#include "study/lesson/sentence.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace solveur::study::outline {
namespace {

// Words joined to the words before them, so that a sentence has one run
// between two formulas.
void AddWords(std::vector<Run>& runs, std::string_view words) {
  if (words.empty()) return;
  if (!runs.empty() && !runs.back().formula) {
    runs.back().text += words;
  } else {
    runs.push_back(Run{std::string(words), std::nullopt});
  }
}

void AddRun(std::vector<Run>& runs, Run run) {
  if (run.formula) {
    runs.push_back(std::move(run));
  } else {
    AddWords(runs, run.text);
  }
}

}  // namespace

// Each run moved in: a braced list would copy it, formula and all.
Slot::Slot(std::string_view name, Formula formula) : name(name) {
  runs.push_back(Run{{}, std::move(formula)});
}
Slot::Slot(std::string_view name, std::string words) : name(name) {
  runs.push_back(Run{std::move(words), std::nullopt});
}
Slot::Slot(std::string_view name, std::vector<Run> runs) : name(name), runs(std::move(runs)) {}

namespace {

std::vector<Run> FilledFrom(std::string_view pattern, const Slot* first, const Slot* last) {
  std::vector<Run> runs;
  // Enough when each slot is named once and holds one run: n slots leave at most n + 1 stretches
  // of words around them.
  runs.reserve(2 * static_cast<std::size_t>(last - first) + 1);
  while (!pattern.empty()) {
    // Not find_first_of, which calls memchr once per character.
    const auto opening =
        std::find_if(pattern.begin(), pattern.end(), [](char c) { return c == '{' || c == '$'; });
    const std::size_t at = opening == pattern.end()
                               ? std::string_view::npos
                               : static_cast<std::size_t>(opening - pattern.begin());
    // With no opening left, `at` is npos and substr takes the whole remainder. A pattern that
    // starts with a placeholder gives empty words, which AddWords ignores.
    AddWords(runs, pattern.substr(0, at));
    if (at == std::string_view::npos) break;
    const char open = pattern[at];
    const std::size_t end = pattern.find(open == '{' ? '}' : '$', at + 1);
    // An opening without its closing character is kept as plain text, along with all that follows.
    if (end == std::string_view::npos) {
      AddWords(runs, pattern.substr(at));
      break;
    }
    const std::string_view name = pattern.substr(at + 1, end - at - 1);
    if (open == '$') {
      runs.push_back(Run{{}, Sym(name)});
    } else if (const Slot* slot =
                   std::find_if(first, last, [&](const Slot& s) { return s.name == name; });
               slot != last) {
      // Moved out, unless the pattern names it again.
      const bool again = pattern.find(pattern.substr(at, end - at + 1), end) != pattern.npos;
      for (Run& run : slot->runs) AddRun(runs, again ? Run(run) : std::move(run));
    } else {
      AddWords(runs, pattern.substr(at, end - at + 1));
    }
    pattern.remove_prefix(end + 1);
  }
  return runs;
}

}  // namespace

std::vector<Run> Filled(std::string_view pattern, std::initializer_list<Slot> slots) {
  return FilledFrom(pattern, slots.begin(), slots.end());
}

std::vector<Run> Filled(std::string_view pattern, const std::vector<Slot>& slots) {
  return FilledFrom(pattern, slots.data(), slots.data() + slots.size());
}

std::string FilledText(std::string_view pattern, std::initializer_list<Slot> slots) {
  std::string text;
  // A formula contributes only its own `text`, not that of its children.
  for (const Run& run : Filled(pattern, slots)) text += run.formula ? run.formula->text : run.text;
  return text;
}

std::vector<Run> Spaced(std::vector<Formula> formulas) {
  std::vector<Run> runs;
  for (Formula& f : formulas) {
    if (!runs.empty()) AddWords(runs, " ");
    runs.push_back(Run{{}, std::move(f)});
  }
  return runs;
}

std::vector<Run> Listed(std::vector<Formula> formulas, std::string_view separator,
                        std::string_view lastSeparator) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    // Two formulas get lastSeparator alone, and a single one gets no separator.
    if (i > 0) AddWords(runs, i + 1 == formulas.size() ? lastSeparator : separator);
    runs.push_back(Run{{}, std::move(formulas[i])});
  }
  return runs;
}

}  // namespace solveur::study::outline
