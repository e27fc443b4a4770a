/*
 * Converts the system locale's decimal point to UTF-8 and hands it to the solver through
 * ReadDecimalMark.
 */
#include "ui/system_decimal_mark.h"

#include <QLocale>

#include "solver/decimal_mark.h"

namespace solveur {

void ReadSystemDecimalMark() {
  const QByteArray mark = QLocale::system().decimalPoint().toUtf8();
  ReadDecimalMark(std::string_view(mark.constData(), static_cast<std::size_t>(mark.size())));
}

}  // namespace solveur
