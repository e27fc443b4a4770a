// Sets the process's decimal mark for one test and puts the old one back.
#pragma once

#include <string>
#include <string_view>

#include "solver/decimal_mark.h"

class DecimalMarkScope {
 public:
  explicit DecimalMarkScope(std::string_view mark) : previous_(solveur::DecimalMark()) {
    solveur::ReadDecimalMark(mark);
  }
  ~DecimalMarkScope() { solveur::ReadDecimalMark(previous_); }
  DecimalMarkScope(const DecimalMarkScope&) = delete;
  DecimalMarkScope& operator=(const DecimalMarkScope&) = delete;

 private:
  std::string previous_;
};
