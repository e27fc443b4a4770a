#include "errors.h"

namespace solveur {

std::exception_ptr MapFault(Fault fault) {
  switch (fault) {
    case Fault::InvalidOperation:
    case Fault::Inexact:
    case Fault::StackFault:
      return std::make_exception_ptr(EInvalidOp("Opération en virgule flottante incorrecte"));
    case Fault::ZeroDivide:
      return std::make_exception_ptr(EZeroDivide("Division par zéro en virgule flottante"));
    case Fault::Overflow:
      return std::make_exception_ptr(EOverflow("Débordement en virgule flottante"));
    case Fault::Underflow:
    case Fault::DenormalOperand:
      return std::make_exception_ptr(EUnderflow("Débordement inférieur flottant"));
  }
  return std::make_exception_ptr(EInvalidOp("Opération en virgule flottante incorrecte"));
}

EConvertError NotAFloatingPointValue(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 56);
  message += '\'';
  message += text;
  message += "' n'est pas une valeur en virgule flottante correcte";
  return EConvertError(std::move(message));
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace solveur
