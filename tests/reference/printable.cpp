/*
 * Renders values and texts so that two different ones cannot look alike in a report.
 */
#include "tests/reference/printable.h"

#include <cstdio>

namespace solveur::reference {

std::string Hex(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%a", x);
  return buffer;
}

std::string Hex(long double x) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%La", x);
  return buffer;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The quote and the backslash are escaped too, which keeps the form unambiguous: a backslash
    // becomes \x5C, and "é" in UTF-8 becomes \xC3\xA9.
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      quoted += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      quoted += escape;
    }
  }
  return quoted + "\"";
}

}  // namespace solveur::reference
