/*
 * Appends named working values to the caller's string in hexadecimal floating point.
 */
#include "cli/trace_text.h"

#include <cstdio>

namespace solveur::cli {

void AppendTrace(const WorkingValues& values, std::string& out) {
  for (std::size_t i = 0; i < values.count; ++i) {
    // The blank precedes every item but the first, so none trails.
    if (i > 0) out += ' ';
    out += values.values[i].name;
    out += '=';
    char hex[32];  // "-0x1.fffffffffffffp+1023" and the like
    const int length = std::snprintf(hex, sizeof hex, "%a", values.values[i].value);
    out.append(hex, static_cast<std::size_t>(length));
  }
}

}  // namespace solveur::cli
