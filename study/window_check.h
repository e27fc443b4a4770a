// What the window shows for the same texts, and whether it is what the window
// itself would show had it computed exactly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "solver/failure.h"
#include "study/numbers/exact_number.h"
#include "study/trinomial_facts.h"

namespace solveur::study {

// What the window shows for the same texts (its four result fields, or the
// error that stopped its solve after the coefficients were read).
struct WindowAnswer {
  std::array<std::string, 4> fields;  // Afficheur1 to Afficheur4
  ErrorKind error = ErrorKind::kNone;
  std::string message;  // the error's message, without a closing full stop
};

// The window's solve of the three texts.
WindowAnswer AskWindow(std::string_view a, std::string_view b, std::string_view c,
                       std::string_view mark);

// What the window would show had every value it shows (Δ, its Racine 1 and
// Racine 2 or X0, the real and imaginary parts) been computed exactly: the
// double nearest to each exact value, through the window's own rounding and
// layout, its fields written in the window's order up to the error that would
// stop it (a value beyond the double range, or one too large to round to
// thousandths). `quadratic` is the study of the coefficients when a ≠ 0.
// Needs the solver's arithmetic environment.
WindowAnswer ExactAnswer(const std::array<Rational, 3>& coefficients,
                         const std::optional<QuadraticStudy>& quadratic, std::string_view mark);

// Whether the window's answer is the exact one: its floating point changed
// nothing that it shows.
bool WindowAgrees(const WindowAnswer& window, const WindowAnswer& exact);

}  // namespace solveur::study
