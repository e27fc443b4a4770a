// The decimal mark in tests: set for one test, and put into expected texts.
#pragma once

#include <cstddef>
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

// Writes `text` with `mark` in place of ",".
inline std::string WithMark(std::string text, std::string_view mark) {
  for (std::size_t at = text.find(','); at != std::string::npos;
       at = text.find(',', at + mark.size()))
    text.replace(at, 1, mark);
  return text;
}
