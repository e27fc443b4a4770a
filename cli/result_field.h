// A result field the tool keeps between solves.
#pragma once

#include <string>
#include <string_view>

#include "solve_equation.h"

namespace solveur::cli {

// Like StringSlot, but its text can also be read without a copy, which the
// batch loop does four times per line.
class ResultField final : public TextSlot {
 public:
  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override { text_.assign(text); }
  const std::string& View() const { return text_; }

 private:
  std::string text_;
};

}  // namespace solveur::cli
