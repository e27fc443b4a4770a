// The production solver called the way the differential tests compare it:
// what it throws becomes the error's kind name and message, and every call is
// followed by a look at the x87 unit it leaves behind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/reference/equation.h"

namespace solveur::reference {

struct ProductionEnd {
  std::string kind = "none";  // the error's KindName(), or "none"
  std::string message;
  bool unitClean = true;  // no reported fault flag left, control word unchanged
};

struct ProductionParse {
  ProductionEnd end;
  double value = 0;
};

struct ProductionShow {
  ProductionEnd end;
  std::string text;
};

struct ProductionSolve {
  ProductionEnd end;
  ResultTexts results;
  std::vector<StoredValue> stored;  // its trace of the working values
};

// Makes `mark` the production decimal mark; false when it took another one.
bool UseProductionMark(std::string_view mark);

ProductionParse ParseInProduction(std::string_view text);
ProductionShow ShowInProduction(double x);
ProductionSolve SolveInProduction(std::string_view a, std::string_view b, std::string_view c,
                                  const ResultTexts& before);
// ScaleByPowerOfTen computes with every fault masked; the flags it raises are
// cleared afterwards, as its callers do.
long double ScaleInProduction(long double v, int n);

}  // namespace solveur::reference
