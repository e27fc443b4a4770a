// The study's outline for the web page: XHTML whose formulas are MathML Core,
// with the sign and variation tables as HTML tables.
#pragma once

#include <string>

#include "study/lesson/outline.h"
#include "study/print/settings.h"

namespace solveur::study {

// One <div> in the XHTML namespace, well-formed XML: headings (h3), sentences,
// block and inline <math> elements (the Δ computation, the roots in exact
// form, S and P, the vertex, the canonical and factored forms) and the tables
// with their header cells, for the page to place as it is. Its classes:
// "visually-hidden" (words for a screen reader only), "warning" (the window's
// answer differs), "table" (the box around a table), "signs" and "variations"
// (the tables), "low" and "high" (the extremum's cell), "arrow".
std::string OutlineMathMl(const outline::Document& document, const PrintSettings& settings);

}  // namespace solveur::study
