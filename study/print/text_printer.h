// The study's outline as the French text of a lycée lesson, one line per
// block, with Unicode (√, ², −, ₁, ₂, ∞): what `solveur-cli --study` prints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "study/lesson/language.h"
#include "study/lesson/outline.h"
#include "study/numbers/exact_number.h"
#include "study/print/settings.h"

namespace solveur::study {

// The outline's lines: a study's, or an exercise's, whose sections come
// before its trinomial's study.
std::vector<std::string> OutlineLines(const outline::Document& document,
                                      const PrintSettings& settings);

// A formula on one line: "(−b − √Δ)/(2a)", "(1/10)x² + 3", "]−∞ ; 3/2]", its
// intervals and sets in `notation`.
std::string FormulaText(const outline::Formula& formula,
                        const outline::IntervalNotation& notation = outline::French().intervals);

// The trinomial as the lesson writes it, "x² − 3x + 2"; with a mark, its
// short decimal coefficients as decimals: "0,1x² + 0,3x − 0,4".
std::string TrinomialText(const Rational& a, const Rational& b, const Rational& c,
                          std::string_view mark = {});

}  // namespace solveur::study
