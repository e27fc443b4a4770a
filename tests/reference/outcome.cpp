/*
 * Gives each error kind its name and its French message, the texts that production errors are
 * compared with.
 */
#include "tests/reference/outcome.h"

namespace solveur::reference {

const char* KindName(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kNone:
      return "none";
    case ErrorKind::kConvertError:
      return "EConvertError";
    case ErrorKind::kOverflow:
      return "EOverflow";
    case ErrorKind::kInvalidOp:
      return "EInvalidOp";
  }
  // Reached only by a value outside the enumerators; without a default label, compilers can warn
  // about an unhandled new kind.
  return "?";
}

std::string ErrorMessage(ErrorKind kind, std::string_view text) {
  switch (kind) {
    case ErrorKind::kNone:
      return {};
    case ErrorKind::kConvertError: {
      // Appended, not "'" + text + ...: GCC 12 warns wrongly (-Wrestrict) on
      // that form.
      std::string message = "'";
      // Appends by length, so a NUL inside the text is kept.
      message.append(text).append("' n'est pas une valeur en virgule flottante correcte");
      return message;
    }
    case ErrorKind::kOverflow:
      return "Débordement en virgule flottante";
    case ErrorKind::kInvalidOp:
      return "Opération en virgule flottante incorrecte";
  }
  return {};
}

}  // namespace solveur::reference
