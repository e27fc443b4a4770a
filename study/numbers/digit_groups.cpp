/*
 * Groups a digit string in threes; a decimal is cut at its first non-digit and its leading digits
 * take the same path.
 */
#include "study/numbers/digit_groups.h"

#include <algorithm>

namespace solveur::study {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string GroupedDigits(std::string_view digits, std::string_view separator) {
  if (digits.size() < kGroupedFrom) return std::string(digits);
  std::string out;
  // An upper bound: six digits reserve two separators and use one.
  out.reserve(digits.size() + digits.size() / 3 * separator.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits left: in 12345, i = 2 leaves three, giving 12 and 345.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string GroupedDecimal(std::string_view decimal, std::string_view separator) {
  const auto whole = std::find_if_not(decimal.begin(), decimal.end(), IsDigit);
  if (whole == decimal.end() || decimal.find('E') != std::string_view::npos)
    return std::string(decimal);
  const auto length = static_cast<std::size_t>(whole - decimal.begin());
  // For 12345,678 only 12345 is grouped.
  return GroupedDigits(decimal.substr(0, length), separator) + std::string(decimal.substr(length));
}

}  // namespace solveur::study
