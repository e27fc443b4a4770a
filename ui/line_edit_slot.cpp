/*
 * Reads and writes the field directly, converting between Qt's UTF-16 and the solver's UTF-8.
 */
#include "ui/line_edit_slot.h"

namespace solveur {

std::string LineEditSlot::Text() const { return edit_.text().toStdString(); }

void LineEditSlot::SetText(std::string_view text) {
  edit_.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace solveur
