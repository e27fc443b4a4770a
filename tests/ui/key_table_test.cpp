// Every key of the table "what the user gets, by place of the focus", from
// each of the window's ten controls: where the focus goes, what the fields
// then hold, and what the key did to the caret of the field it was typed in.
#include "tests/ui/form_fixture.h"
#include "tests/ui/ui_test_main.h"

namespace {

enum class Move { kNext, kPrevious, kStays };

// What the key does to the control that had the focus when it was pressed.
enum class Effect {
  kNothing,
  kCaretRight,   // the caret moves one character on
  kCaretLeft,    // and back
  kSelectRight,  // the selection grows by one character after the caret
  kSelectLeft,   // or before it
  kTyped,        // a blank is typed at the caret
  kClicks,       // the button is clicked
};

struct Outcome {
  Move move;
  Effect effect;
};

struct Row {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Outcome coefficient;  // in Coeff_a, Coeff_b, Coeff_c
  Outcome result;       // in Afficheur1 to Afficheur4
  Outcome button;       // on Resolution, Reset, Fin
};

constexpr Qt::KeyboardModifiers kNone{};
constexpr Outcome kNextControl{Move::kNext, Effect::kNothing};
constexpr Outcome kPreviousControl{Move::kPrevious, Effect::kNothing};
constexpr Outcome kNoEffect{Move::kStays, Effect::kNothing};

// clang-format off
const Row kRows[] = {
    {"Tab", Qt::Key_Tab, kNone, kNextControl, kNextControl, kNextControl},
    {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, kPreviousControl, kPreviousControl, kPreviousControl},
    // X11 sends Shift+Tab as Backtab.
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, kPreviousControl, kPreviousControl, kPreviousControl},
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, kNoEffect, kNoEffect, kNoEffect},
    {"Alt+Tab", Qt::Key_Tab, Qt::AltModifier, kNoEffect, kNoEffect, kNoEffect},
    {"Enter", Qt::Key_Return, kNone, kNextControl, kNoEffect, {Move::kStays, Effect::kClicks}},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, kNextControl, kNoEffect, {Move::kStays, Effect::kClicks}},
    {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, kNextControl, kNoEffect, kNoEffect},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, kNextControl, kNoEffect, kNoEffect},
    {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, kNextControl, kNoEffect, kNoEffect},
    {"Right", Qt::Key_Right, kNone, {Move::kNext, Effect::kCaretRight}, {Move::kStays, Effect::kCaretRight}, kNextControl},
    {"Down", Qt::Key_Down, kNone, {Move::kNext, Effect::kCaretRight}, {Move::kStays, Effect::kCaretRight}, kNextControl},
    {"Left", Qt::Key_Left, kNone, {Move::kPrevious, Effect::kCaretLeft}, {Move::kStays, Effect::kCaretLeft}, kPreviousControl},
    {"Up", Qt::Key_Up, kNone, {Move::kPrevious, Effect::kCaretLeft}, {Move::kStays, Effect::kCaretLeft}, kPreviousControl},
    {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, {Move::kNext, Effect::kSelectRight}, {Move::kStays, Effect::kSelectRight}, kNextControl},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, {Move::kPrevious, Effect::kSelectLeft}, {Move::kStays, Effect::kSelectLeft}, kPreviousControl},
    // The window leaves dialog keys alone while Alt is held.
    {"Alt+Right", Qt::Key_Right, Qt::AltModifier, kNextControl, kNoEffect, kNoEffect},
    {"Alt+Up", Qt::Key_Up, Qt::AltModifier, kPreviousControl, kNoEffect, kNoEffect},
    {"Alt+Page Down", Qt::Key_PageDown, Qt::AltModifier, kNextControl, kNoEffect, kNoEffect},
    {"Page Down", Qt::Key_PageDown, kNone, kNextControl, kNoEffect, kNoEffect},
    {"Page Up", Qt::Key_PageUp, kNone, kPreviousControl, kNoEffect, kNoEffect},
    {"Escape", Qt::Key_Escape, kNone, kNoEffect, kNoEffect, kNoEffect},
    {"Space", Qt::Key_Space, kNone, {Move::kStays, Effect::kTyped}, {Move::kStays, Effect::kTyped}, {Move::kStays, Effect::kClicks}},
};
// clang-format on

// Every field holds a text of its own, with the caret after its first
// character; the coefficients make an equation with two real roots.
const QStringList kStartTexts{"100", "-300", "200", "12345", "67890", "13579", "24680"};
constexpr int kStartCaret = 1;

QStringList TextsAfterClick(const QString& button) {
  if (button == "Reset") return kResetTexts;
  return {"100", "-300", "200", "10000", QString::fromUtf8("Il existe 2 racines réelles"),
          "2",   "1"};
}

// The place of a field in FieldTexts, -1 for a button.
int FieldIndex(const QString& control) {
  for (int i = 0; i < 7; ++i)
    if (control == QLatin1String(kFieldNames[i])) return i;
  return -1;
}

const Outcome& OutcomeFor(const Row& row, const QString& control) {
  if (control.startsWith("Coeff_")) return row.coefficient;
  if (control.startsWith("Afficheur")) return row.result;
  return row.button;
}

}  // namespace

class KeyTableTest : public QObject {
  Q_OBJECT

 private slots:
  void keyByPlaceOfFocus_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("caret");          // of the start field afterwards
    QTest::addColumn<QString>("selection");  // of the start field afterwards
    constexpr int count = static_cast<int>(std::size(kTabOrder));
    for (const Row& row : kRows) {
      for (int at = 0; at < count; ++at) {
        const QString start = QString::fromLatin1(kTabOrder[at]);
        const Outcome& outcome = OutcomeFor(row, start);
        // Clicking Fin ends the program; its own test runs it.
        if (start == "Fin" && outcome.effect == Effect::kClicks) continue;
        int to = at;
        if (outcome.move == Move::kNext) to = (at + 1) % count;
        if (outcome.move == Move::kPrevious) to = (at + count - 1) % count;

        QStringList texts = kStartTexts;
        int caret = kStartCaret;
        QString selection;
        const int field = FieldIndex(start);
        const QString text = field >= 0 ? texts[field] : QString();
        switch (outcome.effect) {
          case Effect::kNothing:
            break;
          case Effect::kCaretRight:
            caret = kStartCaret + 1;
            break;
          case Effect::kCaretLeft:
            caret = kStartCaret - 1;
            break;
          case Effect::kSelectRight:
            caret = kStartCaret + 1;
            selection = text.mid(kStartCaret, 1);
            break;
          case Effect::kSelectLeft:
            caret = kStartCaret - 1;
            selection = text.mid(kStartCaret - 1, 1);
            break;
          case Effect::kTyped:
            texts[field].insert(kStartCaret, u' ');
            caret = kStartCaret + 1;
            break;
          case Effect::kClicks:
            texts = TextsAfterClick(start);
            break;
        }
        QTest::addRow("%s from %s", row.name, qPrintable(start))
            << start << static_cast<int>(row.key) << row.modifiers
            << QString::fromLatin1(kTabOrder[to]) << texts << caret << selection;
      }
    }
  }

  void keyByPlaceOfFocus() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, focus);
    QFETCH(QStringList, texts);
    QFETCH(int, caret);
    QFETCH(QString, selection);
    const DecimalMarkScope scope(",");
    const auto form = ShowForm();
    QVERIFY(form);
    SetFieldTexts(*form, kStartTexts);
    auto* control = form->findChild<QWidget*>(start);
    control->setFocus(Qt::OtherFocusReason);
    auto* field = qobject_cast<QLineEdit*>(control);
    if (field != nullptr) field->setCursorPosition(kStartCaret);

    PressKey(*form, static_cast<Qt::Key>(key), modifiers);

    QCOMPARE(FocusName(), focus);
    QCOMPARE(FieldTexts(*form), texts);
    if (field != nullptr) {
      QCOMPARE(field->cursorPosition(), caret);
      QCOMPARE(field->selectedText(), selection);
    }
  }
};

SOLVEUR_UI_TEST_MAIN(KeyTableTest)
#include "key_table_test.moc"
