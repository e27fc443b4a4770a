// The questions of an exercise that an answer is checked against, and the
// verdicts a teacher gives.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace solveur::study::check {

enum class Question : unsigned char {
  kSolutions,  // the set that answers the exercise
  kDelta,      // Δ of the reduced form
  kCanonical,  // f(x) = a(x − α)² + β
  kFactored,   // f(x) = a(x − x₁)(x − x₂)
  kVertex,     // S(α ; β)
};

// "solutions", "delta", "canonical", "factored", "vertex".
std::string_view QuestionName(Question question);
std::optional<Question> QuestionNamed(std::string_view name);

enum class VerdictKind : unsigned char {
  kCorrect,
  kNotSimplified,  // equal, not in its simplest form
  kApproximate,    // rounded values of the right ones
  kIncomplete,     // part of the right set
  kNotTheForm,     // equal, not the form asked
  kWrong,
  kUnreadable,  // the answer could not be read: nothing is said of its value
};

// "correct", "not_simplified", "approximate", "incomplete", "not_the_form",
// "wrong", "unreadable".
std::string_view VerdictName(VerdictKind kind);

struct Verdict {
  VerdictKind kind = VerdictKind::kWrong;
  std::string message;     // one or two French sentences, with their full stops
  std::string expected;    // the right answer as the lesson writes it, for a teacher's tools
  std::size_t column = 0;  // kUnreadable: where the reading stopped, from 1; 0: the whole answer
};

}  // namespace solveur::study::check
