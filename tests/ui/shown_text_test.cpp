// What a message box shows of a long text.
#include <QTest>

#include "ui/app_message_box.h"

namespace {
// QCOMPARE wants both sides of one type, and QString::size() returns qsizetype.
constexpr auto kLongestShownText = static_cast<qsizetype>(solveur::kLongestShownText);
}  // namespace

class ShownTextTest : public QObject {
  Q_OBJECT

 private slots:
  void shortTextsAreShownWhole() {
    // Exactly at the limit, which is still shown whole.
    const QString longest(kLongestShownText, QChar(u'x'));
    QCOMPARE(solveur::ShownText(longest), longest);
    QCOMPARE(solveur::ShownText(QString()), QString());
  }

  void longTextsKeepTheirStartAndEnd() {
    const QString text = QStringLiteral("'") + QString(100000, QChar(u'9')) +
                         QStringLiteral("' n'est pas une valeur en virgule flottante correcte.");
    const QString shown = solveur::ShownText(text);
    // Here the result fills the limit exactly, the mark of the cut included. The surrogate test
    // allows less, since keeping a pair whole can cost a unit.
    QCOMPARE(shown.size(), kLongestShownText);
    QVERIFY(shown.startsWith(QStringLiteral("'999")));
    QVERIFY(shown.contains(QStringLiteral("9 […] 9")));
    QVERIFY(
        shown.endsWith(QStringLiteral("' n'est pas une valeur en virgule flottante correcte.")));
  }

  void aCutNeverSplitsASurrogatePair() {
    // Emoji all along: wherever the cuts fall, they fall between two of them.
    QString text;
    for (int i = 0; i < 1000; ++i) text += QStringLiteral("😀");
    // Each emoji takes two UTF-16 units. An "a" in front moves every pair by one, so a cut that
    // falls between pairs in one text falls inside a pair in the other; an "a" at the end does the
    // same for cuts counted from the end.
    for (const QString& shifted : {text, QStringLiteral("a") + text, text + QStringLiteral("a")}) {
      const QString shown = solveur::ShownText(shifted);
      QVERIFY(shown.size() <= kLongestShownText);
      for (qsizetype i = 0; i < shown.size(); ++i) {
        // Both halves are checked, since a cut can strand a high surrogate before the mark or a
        // low one after it.
        if (shown[i].isHighSurrogate())
          QVERIFY(i + 1 < shown.size() && shown[i + 1].isLowSurrogate());
        if (shown[i].isLowSurrogate()) QVERIFY(i > 0 && shown[i - 1].isHighSurrogate());
      }
    }
  }
};

// No application object is created, as these tests handle only strings.
QTEST_APPLESS_MAIN(ShownTextTest)
#include "shown_text_test.moc"
