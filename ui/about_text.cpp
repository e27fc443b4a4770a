/*
 * Builds the about box's texts afresh on each call, from literals and the shared kAuthorUrl.
 */
#include "ui/about_text.h"

#include "ui/author_url.h"

namespace solveur {

QString AboutText() {
  return QStringLiteral("Un programme de Quilm") + QString(7, u' ') + QString::fromUtf8(kAuthorUrl);
}

QString AboutCaption() { return QString::fromUtf8("à propos de..."); }

}  // namespace solveur
