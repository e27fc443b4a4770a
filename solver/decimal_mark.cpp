/*
 * Holds the process's decimal separator, which is "." until ReadDecimalMark replaces it.
 */
#include "solver/decimal_mark.h"

#include <algorithm>

#include "solver/utf8.h"

namespace solveur {

constinit detail::DecimalMarkBytes detail::gDecimalMark = {{'.'}, 1};

void ReadDecimalMark(std::optional<std::string_view> setting) {
  const std::string_view mark = setting && IsOneCharacter(*setting) ? *setting : ".";
  // The bytes are copied, so the caller's string need not outlive the call.
  std::copy(mark.begin(), mark.end(), detail::gDecimalMark.bytes);
  detail::gDecimalMark.size = static_cast<unsigned char>(mark.size());
}

}  // namespace solveur
