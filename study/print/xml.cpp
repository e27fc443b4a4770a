/*
 * Copies the text byte by byte, putting XML's predefined entities for its five special characters;
 * other bytes pass unchanged, and text already escaped is escaped again.
 */
#include "study/print/xml.h"

namespace solveur::study {

std::string XmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

}  // namespace solveur::study
