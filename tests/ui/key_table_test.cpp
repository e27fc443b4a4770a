// Every key of the table "what the user gets, by place of the focus"
// (tests/data/key_table.json, which the page's test reads too), from each of
// the window's ten controls: where the focus goes, what the fields then hold,
// and what the key did to the caret of the field it was typed in.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>
#include <variant>
#include <vector>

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
  Move move = Move::kStays;
  Effect effect = Effect::kNothing;
};

struct Row {
  QString name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Outcome coefficient;  // in Coeff_a, Coeff_b, Coeff_c
  Outcome result;       // in Afficheur1 to Afficheur4
  Outcome button;       // on Resolution, Reset, Fin
};

// A key as the table names it ("Shift+ArrowRight"), as Qt sends it.
std::optional<std::pair<Qt::Key, Qt::KeyboardModifiers>> ParseKey(const QString& name) {
  static const QHash<QString, Qt::Key> keys{
      {"Tab", Qt::Key_Tab},           {"Backtab", Qt::Key_Backtab},  {"Enter", Qt::Key_Return},
      {"NumpadEnter", Qt::Key_Enter}, {"ArrowRight", Qt::Key_Right}, {"ArrowLeft", Qt::Key_Left},
      {"ArrowUp", Qt::Key_Up},        {"ArrowDown", Qt::Key_Down},   {"PageUp", Qt::Key_PageUp},
      {"PageDown", Qt::Key_PageDown}, {"Escape", Qt::Key_Escape},    {"Space", Qt::Key_Space}};
  static const QHash<QString, Qt::KeyboardModifier> modifiers{
      {"Shift", Qt::ShiftModifier}, {"Control", Qt::ControlModifier}, {"Alt", Qt::AltModifier}};
  QStringList parts = name.split(u'+');
  const auto key = keys.constFind(parts.takeLast());
  if (key == keys.constEnd()) return std::nullopt;
  Qt::KeyboardModifiers held = *key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  for (const QString& part : parts) {
    const auto modifier = modifiers.constFind(part);
    if (modifier == modifiers.constEnd()) return std::nullopt;
    held |= *modifier;
  }
  return std::pair{*key, held};
}

std::optional<Outcome> ParseOutcome(const QString& text) {
  static const QHash<QString, Effect> effects{
      {"caret-right", Effect::kCaretRight},   {"caret-left", Effect::kCaretLeft},
      {"select-right", Effect::kSelectRight}, {"select-left", Effect::kSelectLeft},
      {"types-blank", Effect::kTyped},        {"clicks", Effect::kClicks}};
  Outcome outcome;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    if (word == "next") {
      outcome.move = Move::kNext;
    } else if (word == "previous") {
      outcome.move = Move::kPrevious;
    } else if (word != "nothing") {
      const auto effect = effects.constFind(word);
      if (effect == effects.constEnd()) return std::nullopt;
      outcome.effect = *effect;
    }
  }
  return outcome;
}

// The table's rows for the window, or why it cannot be read.
std::variant<std::vector<Row>, QString> ReadKeyTable() {
  QFile file(QStringLiteral(SOLVEUR_KEY_TABLE));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read ") + file.fileName();
  QJsonParseError error;
  const QJsonDocument table = QJsonDocument::fromJson(file.readAll(), &error);
  if (table.isNull()) return file.fileName() + ": " + error.errorString();
  std::vector<Row> rows;
  for (const QJsonValue& value : table.object().value("rows").toArray()) {
    const QJsonObject row = value.toObject();
    if (row.value("only").toString("window") != "window") continue;
    const QString name = row.value("key").toString();
    const auto key = ParseKey(name);
    if (!key) return QStringLiteral("no such key: ") + name;
    Row parsed{name, key->first, key->second, {}, {}, {}};
    const QJsonObject own = row.value("window").toObject();
    for (const auto& [place, outcome] :
         {std::pair{"coefficient", &parsed.coefficient}, std::pair{"result", &parsed.result},
          std::pair{"button", &parsed.button}}) {
      const QString text = own.value(place).toString(row.value(place).toString());
      const auto read = ParseOutcome(text);
      if (!read) return QStringLiteral("%1, %2: no such outcome: %3").arg(name, place, text);
      *outcome = *read;
    }
    rows.push_back(parsed);
  }
  if (rows.empty()) return file.fileName() + ": no rows";
  return rows;
}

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
    const auto table = ReadKeyTable();
    if (const auto* error = std::get_if<QString>(&table)) QFAIL(qPrintable(*error));
    constexpr int count = static_cast<int>(std::size(kTabOrder));
    for (const Row& row : std::get<std::vector<Row>>(table)) {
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
        QTest::addRow("%s from %s", qPrintable(row.name), qPrintable(start))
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
