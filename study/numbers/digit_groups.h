// Long numbers in groups of three digits, as French typography sets them:
// 9 000 000 000 000, −250 000, 1687,2025. A writing matter: the printers
// group, the JSON's values do not.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace solveur::study {

// Digits from which a whole part is grouped: 1687 stays whole, 12 345 not.
inline constexpr std::size_t kGroupedFrom = 5;

// The French text's separator: a narrow no-break space (U+202F).
inline constexpr std::string_view kNarrowSpace = "\u202F";

// `digits` (only digits) with `separator` between groups of three from the
// right, when there are kGroupedFrom of them or more.
std::string GroupedDigits(std::string_view digits, std::string_view separator);

// A decimal as the outline writes it ("250000", "9440000000712,3561"): its
// whole part grouped; the places after the mark are not, and a text that
// cannot say where its whole part ends (a power of ten, a mark that is a
// digit) stays as it is.
std::string GroupedDecimal(std::string_view decimal, std::string_view separator);

}  // namespace solveur::study
