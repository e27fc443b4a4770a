// The solve action: three coefficient texts in, four result texts out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "solver/failure.h"

namespace solveur {

// One single-line text field: its whole text read or replaced. Reading it
// back after a write yields exactly the text written.
class TextSlot {
 public:
  virtual ~TextSlot() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
};

// A slot that is just a string, for tests and the command-line tool.
class StringSlot final : public TextSlot {
 public:
  StringSlot() = default;
  explicit StringSlot(std::string text) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override { text_.assign(text); }
  // The text without a copy.
  const std::string& View() const { return text_; }

 private:
  std::string text_;
};

// The seven fields the solve action reads and writes.
struct EquationFields {
  const TextSlot& Coeff_a;
  const TextSlot& Coeff_b;
  const TextSlot& Coeff_c;
  TextSlot& Afficheur1;  // the discriminant
  TextSlot& Afficheur2;  // the verdict
  TextSlot& Afficheur3;  // root 1, or the first complex root
  TextSlot& Afficheur4;  // root 2, or the second complex root
};

// The labels that the window shows before Afficheur1 to Afficheur4, and
// solveur-cli before the same results; the verdict has none.
inline constexpr std::array<std::string_view, 4> kResultLabels = {"Delta   =", "",
                                                                  "Racine 1 :", "Racine 2 :"};

// The verdicts that Afficheur2 shows.
inline constexpr std::string_view kAIsZero = "Le coefficient a = 0 !";
inline constexpr std::string_view kAllZero = "! Tous les coefficients sont nuls !";
inline constexpr std::string_view kTwoRealRoots = "Il existe 2 racines réelles";
inline constexpr std::string_view kComplexRoots = "Il existe 2 racines complexes conjugées";
inline constexpr std::string_view kDoubleRoot = "Il existe 1 racine double X0";

// The working values in the order they were stored during one solve; only
// those stored before the solve ended (normally or by an error) are listed.
struct WorkingValues {
  struct Stored {
    const char* name;  // "a", "b", "c", "BSquared", "AC", "Delta", "RootDelta", "X1", ...
    double value;
  };
  std::array<Stored, 9> values{};
  std::size_t count = 0;
};

// How a solve ended.
struct SolveOutcome {
  ErrorKind error = ErrorKind::kNone;
  std::string message;       // the error's message, without a closing full stop
  std::uint8_t written = 0;  // bit k - 1 set: Afficheur<k> was written
  bool Solved() const { return error == ErrorKind::kNone; }
};

// Reads Coeff_a, Coeff_b, Coeff_c, classifies the equation and writes the four
// result fields in a fixed order, with `mark` as the decimal separator. A
// failure stops the solve at the failing step and is returned; the fields
// written before it keep their new texts. `trace`, when given, receives every
// working value as it is stored.
SolveOutcome TrySolveEquation(EquationFields fields, std::string_view mark,
                              WorkingValues* trace = nullptr);

#if defined(__cpp_exceptions)
// The solve as the window and the command-line tool run it: with the
// process's DecimalMark(), raising a failure as its error (errors.h).
void SolveEquation(EquationFields fields, WorkingValues* trace = nullptr);
#endif

}  // namespace solveur
