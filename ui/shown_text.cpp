#include "ui/shown_text.h"

namespace solveur {

QString ShownText(const QString& text) {
  if (text.size() <= kLongestShownText) return text;
  static const QString kGap = QStringLiteral(" […] ");
  qsizetype head = (kLongestShownText - kGap.size()) / 2;
  qsizetype tail = kLongestShownText - kGap.size() - head;
  // Never between the two halves of a surrogate pair.
  if (text.at(head - 1).isHighSurrogate()) --head;
  if (text.at(text.size() - tail).isLowSurrogate()) --tail;
  return text.left(head) + kGap + text.right(tail);
}

}  // namespace solveur
