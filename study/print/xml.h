// What the study's XML printers (the SVG picture, the page's MathML) share.
#pragma once

#include <string>
#include <string_view>

namespace solveur::study {

// `text` as XML character data or as an attribute's value between double quotes.
std::string XmlEscaped(std::string_view text);

}  // namespace solveur::study
