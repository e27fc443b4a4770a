// A QLineEdit seen as one of the solver's text fields.
#pragma once

#include <QLineEdit>

#include "solver/solve_equation.h"

namespace solveur {

class LineEditSlot final : public TextSlot {
 public:
  explicit LineEditSlot(QLineEdit& edit) : edit_(edit) {}
  std::string Text() const override;
  void SetText(std::string_view text) override;

 private:
  QLineEdit& edit_;
};

}  // namespace solveur
