// The lesson outline written in LaTeX: its formulas with amsmath and amssymb,
// its sign and variation tables with tkz-tab. Only knows how LaTeX writes a
// fraction, a root, a sign, an interval or a table; the sentences are the
// outline's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "study/lesson/outline.h"
#include "study/print/settings.h"

namespace solveur::study {

// A formula for math mode; `mark` is the run's decimal mark.
std::string OutlineFormulaLatex(
    const outline::Formula& formula, std::string_view mark,
    const outline::IntervalNotation& notation = outline::French().intervals);

// A sentence of the language's table, its words as text (the table's own,
// which hold no decimal) and its formulas in math mode.
std::string SentenceLatex(const std::vector<outline::Run>& runs, const PrintSettings& settings);

// Every block of the outline in its order, for a document's body.
std::string OutlineLatex(const outline::Document& lesson, const PrintSettings& settings);

}  // namespace solveur::study
