#pragma once

#include <string>

#include "decimal_mark.h"

// Sets the process's decimal mark for one test and puts the old one back.
class DecimalMarkScope {
 public:
  explicit DecimalMarkScope(std::string_view mark) : previous_(solveur::DecimalMark()) {
    solveur::ReadDecimalMark(mark);
  }
  ~DecimalMarkScope() { solveur::ReadDecimalMark(previous_); }

 private:
  std::string previous_;
};
