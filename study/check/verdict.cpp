/*
 * Gives questions and verdict kinds their text names by using the enumerator as an index into a
 * table, and finds a question again by searching the same table.
 */
#include "study/check/verdict.h"

#include <array>

namespace solveur::study::check {
namespace {

// The order must follow the enumerators of Question, in both directions: a name is read at the
// enumerator's value, and a position found is cast back to a Question.
constexpr std::array<std::string_view, 5> kQuestionNames = {"solutions", "delta", "canonical",
                                                            "factored", "vertex"};
// Indexed by VerdictKind, so a kind added or moved in the enum needs the same change here.
constexpr std::array<std::string_view, 7> kVerdictNames = {
    "correct",      "not_simplified", "approximate", "incomplete",
    "not_the_form", "wrong",          "unreadable"};

}  // namespace

std::string_view QuestionName(Question question) {
  return kQuestionNames[static_cast<std::size_t>(question)];
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<Question> QuestionNamed(std::string_view name) {
  for (std::size_t i = 0; i < kQuestionNames.size(); ++i)
    if (kQuestionNames[i] == name) return static_cast<Question>(i);
  return std::nullopt;
}

std::string_view VerdictName(VerdictKind kind) {
  return kVerdictNames[static_cast<std::size_t>(kind)];
}

}  // namespace solveur::study::check
