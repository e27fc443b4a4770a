// The exact study of a·x² + b·x + c, from the coefficient texts exactly as
// typed: what a lycée lesson on the second degree asks for, as data. The
// lesson (lesson/outline.h) is made of it, the picture (picture/) drawn from
// it, and the printers (print/) write them; nothing here is a text for the
// reader, except the window's own texts kept for comparison.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/failure.h"
#include "study/exercise/exercise.h"
#include "study/numbers/exact_number.h"
#include "study/trinomial_facts.h"
#include "study/window_check.h"

namespace solveur::study {

// Why some of the study is left out: an exact value that would run to an
// unreasonable length.
struct TooLong {
  // Which coefficients: "a", "b", "c".
  std::vector<std::string> values;
  bool Any() const { return !values.empty(); }
  // What the study still gives: the coefficients that are not too long, and
  // for degree 2 with a and b among them, the axis x = −b/(2a) and S = −b/a.
  std::array<std::optional<Rational>, 3> known;
  std::optional<Rational> axis, sum;
};

struct Study {
  std::string mark;                  // the run's decimal mark, for the printers
  std::array<std::string, 3> texts;  // the coefficient texts as typed; empty without the window
  // The coefficients exactly; not set when a coefficient is too long.
  std::optional<std::array<Rational, 3>> coefficients;
  int degree = 2;                           // 2 when a ≠ 0, 1 when a = 0 ≠ b, 0 when a = b = 0
  std::optional<QuadraticStudy> quadratic;  // degree 2, unless too long
  std::optional<LinearStudy> linear;        // degree 1 or 0, unless too long
  // Known even when too long: the sign of a (degree 2); a > 0 gives a
  // minimum, a < 0 a maximum.
  bool aPositive = true;
  TooLong tooLong;
  // Whether the window was asked: not for coefficients it cannot be given
  // as typed (an exercise's 1/3), and then `window` is empty.
  bool windowAsked = true;
  WindowAnswer window;
  // What the window would show had it computed exactly (window_check.h), and
  // whether that is what it shows; both unknown when too long.
  std::optional<WindowAnswer> exactAnswer;
  std::optional<bool> windowAgrees;
  // The exercise as typed, when the study is that of its reduced form.
  std::optional<exercise::Exercise> exercise;
};

// The study, or the error that the window gives for a coefficient it
// rejects (and then no study).
struct StudyOutcome {
  ErrorKind error = ErrorKind::kNone;
  std::string message;  // the window's message, without a closing full stop
  Study study;          // when error == kNone
  bool Studied() const { return error == ErrorKind::kNone; }
};

// Studies a·x² + b·x + c from the texts of the three coefficient fields, read
// with `mark` as the decimal separator by the window's own rule. Never throws;
// fast for any text that the window accepts. Runs the window's solve, so it
// needs the solver's arithmetic environment (fpu::LoadStartupEnvironment).
StudyOutcome StudyTrinomial(std::string_view a, std::string_view b, std::string_view c,
                            std::string_view mark);

// Studies exact coefficients, an exercise's reduced form: as StudyTrinomial
// studies their texts in `mark` where each is a decimal that the window
// takes (so that its answer is compared as for typed coefficients),
// otherwise without the window. Each within the study's length
// (ReadExercise keeps them so).
Study StudyCoefficients(const std::array<Rational, 3>& coefficients, std::string_view mark);

// Reads an exercise (exercise.h) and studies its reduced form, or says why
// it cannot be read.
std::variant<Study, exercise::ReadError> StudyExercise(std::string_view text,
                                                       std::string_view mark);

}  // namespace solveur::study
