// Form1 as laid out: the window itself, every control, the tab order, the
// menu, the start-up state and the reading of the locale's decimal mark.
#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <climits>

#include "tests/ui/form_fixture.h"
#include "tests/ui/ui_test_main.h"
#include "ui/author_url.h"

namespace {

// Where the layout names clWindowText: the window's own window-text colour,
// whatever the system's.
const QColor kWindowText(0, 0, 0);
const QColor kBlue(0, 0, 255), kFuchsia(255, 0, 255), kPurple(128, 0, 128), kTeal(0, 128, 128),
    kRed(255, 0, 0), kLime(0, 255, 0);

// One expected control per row. The rows of kControls are filled in by position, so a field added
// or moved here shifts every value after it. A `{}` in a row is a null string, which compares
// equal to an empty one.
struct Control {
  // Serves both as the object name that finds the widget in the form and as the name of the test
  // row.
  const char* name;
  const char* kind;  // "label", "edit" or "button"
  // Edits and buttons must match this rectangle exactly. For a label only the corner is exact; the
  // width and height are upper bounds.
  QRect place;       // as designed; labels then size themselves to their text
  QString text;      // of a label or button; edits are checked after the reset
  int pixelSize;
  bool bold;
  bool italic;
  QColor colour;
  QString hint;
};

// The spaces are part of the expected text, so the comparison fails if the form pads by even one
// more or less. SOLVEUR_VERSION must expand to a string literal, as it is joined to "V" at compile
// time. This line and the next must stay above kControls, which copies them while the file's
// globals are initialised in order.
const QString kTitleLine =
    QString::fromUtf8("Programme de résolution des équations du second degré") + QString(29, u' ') +
    QStringLiteral("V" SOLVEUR_VERSION);
const QString kAuthorLine = QStringLiteral("Un programme de Quilm") + QString(10, u' ') +
                            QString::fromUtf8(solveur::kAuthorUrl);

// clang-format off
const Control kControls[] = {
    {"Label1", "label", {8, 8, 640, 20}, kTitleLine, 16, true, false, kBlue, {}},
    {"Label2", "label", {8, 32, 401, 20}, kAuthorLine, 16, true, false, kBlue, {}},
    {"Label3", "label", {8, 64, 273, 29}, "Forme : ax² + bx + c = 0", 24, true, false, kFuchsia, {}},
    {"Label4", "label", {72, 120, 36, 24}, "x² +", 19, true, false, kWindowText, {}},
    {"Label5", "label", {184, 120, 36, 24}, "x  +", 19, true, false, kWindowText, {}},
    {"Label6", "label", {296, 120, 30, 24}, "= 0", 19, true, false, kWindowText, {}},
    {"Resultat", "label", {392, 72, 108, 24}, "Résultats :", 19, true, true, kPurple, {}},
    {"Label8", "label", {392, 120, 194, 24}, "Calcul du discriminant :", 19, false, false, kTeal, {}},
    {"Label7", "label", {392, 152, 78, 24}, "Delta   =", 19, true, false, kPurple, {}},
    {"Label10", "label", {248, 184, 169, 24}, "Calcul des racines : ", 19, false, false, kTeal, {}},
    {"Label11", "label", {312, 248, 84, 24}, "Racine 1 :", 19, false, false, kTeal, {}},
    {"Label9", "label", {496, 248, 84, 24}, "Racine 2 :", 19, false, false, kTeal, {}},
    {"Coeff_a", "edit", {8, 120, 57, 32}, {}, 19, true, false, kRed, "Saisir ici la valeur numérique de a."},
    {"Coeff_b", "edit", {112, 120, 57, 32}, {}, 19, true, false, kRed, "Saisir ici la valeur numérique de b."},
    {"Coeff_c", "edit", {224, 120, 57, 32}, {}, 19, true, false, kRed, "Saisir ici la valeur numérique de c."},
    {"Afficheur1", "edit", {496, 152, 73, 25}, {}, 19, true, false, kPurple, {}},
    {"Afficheur2", "edit", {248, 208, 393, 32}, {}, 19, true, false, kPurple, {}},
    {"Afficheur3", "edit", {288, 272, 137, 32}, {}, 19, true, false, kPurple, {}},
    {"Afficheur4", "edit", {464, 272, 137, 32}, {}, 19, true, false, kPurple, {}},
    {"Resolution", "button", {56, 176, 113, 33}, "Résolution", 16, true, false, kLime,
     "Recherche des racines du polynôme d'ordre 2"},
    {"Reset", "button", {56, 224, 113, 33}, "Reset", 16, true, false, kWindowText,
     "Nettoyage des coefficients a; b; c."},
    {"Fin", "button", {56, 272, 113, 33}, "Fin", 16, true, false, kWindowText, "Sortir du programme"},
};
// clang-format on

}  // namespace

// Lets a test data column carry a pointer to a row. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(const Control*)

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void window() {
    solveur::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QString::fromUtf8("Résolution des équations d'ordre 2"));
    // On Wayland the compositor places the window, wherever it was asked.
    if (!TheCompositorPlacesAndActivates())
      QCOMPARE(form.pos(), QPoint(198, 114));  // the corner of the frame
    QCOMPARE(form.size(), QSize(654, 321));    // the client area
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A window of fixed size would have the two equal.
    QVERIFY(form.minimumSize() != form.maximumSize());  // the frame can be resized
    QVERIFY(form.findChildren<QAbstractScrollArea*>().isEmpty());
    // This is the family asked for, not the font found for it; controls() checks both.
    QCOMPARE(form.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form.font().pixelSize(), 11);
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(form.toolTip(), QString());
  }

  // The window's own light grey button face, neither the system's window
  // colour nor its button face.
  void backgroundIsTheButtonFace() {
    // The application's palette outlives this test, so it is kept here and put back at the end.
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Window, Qt::yellow);
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(palette);
    {
      // Built after the palette change, so that a form taking its background from the application
      // would show yellow or the dark button colour. The block destroys the form before the old
      // palette returns.
      solveur::TForm1 form;
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      const QImage picture = form.grab().toImage();
      // The client area is 654 by 321, so its last pixel is (653, 320) and this one lies three
      // pixels in from each edge. By the table, the controls end at x = 647 (Label1) and y = 304
      // (Fin). A control moved into this corner would spoil the sample.
      QCOMPARE(picture.pixelColor(650, 317), QColor(0xef, 0xef, 0xef));  // free of controls
    }
    QApplication::setPalette(saved);
  }

  void controls_data() {
    QTest::addColumn<const Control*>("control");
    // The rows hold addresses into kControls, which lives as long as the program, so they stay
    // valid until controls() fetches them.
    for (const Control& control : kControls) QTest::newRow(control.name) << &control;
  }

  void controls() {
    QFETCH(const Control*, control);
    solveur::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The search goes through all levels of children; the parent check below then rules out a
    // control nested in some container.
    auto* widget = form.findChild<QWidget*>(control->name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget(), &form);
    // As a string_view, the kind is compared by its characters; comparing the bare pointers would
    // compare addresses.
    const std::string_view kind = control->kind;

    if (kind == "label") {
      auto* label = qobject_cast<QLabel*>(widget);
      QVERIFY(label != nullptr);
      QCOMPARE(label->text(), control->text);
      QCOMPARE(label->textFormat(), Qt::PlainText);
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
      QCOMPARE(label->pos(), control->place.topLeft());
      // The label has taken the size its text needs, so the designed size serves only as a limit
      // below. Label6, designed 30 wide, may come out at 33 but not at 34.
      QCOMPARE(label->size(), label->sizeHint());
      // The font drawn for "MS Sans Serif" keeps the text within its designed
      // place, give or take a few pixels (DejaVu Sans would take 5 to 80 more).
      QVERIFY2(label->width() <= control->place.width() + 3,
               qPrintable(QString::number(label->width())));
      QVERIFY(label->height() <= control->place.height());
    } else {
      QCOMPARE(widget->geometry(), control->place);
      // The policy is a set of bits, so a control that also takes the focus by click or wheel
      // passes.
      QVERIFY(widget->focusPolicy() & Qt::TabFocus);
    }
    if (kind == "edit") {
      auto* edit = qobject_cast<QLineEdit*>(widget);
      QVERIFY(edit != nullptr);
      // QLineEdit stops at 32767 characters unless told otherwise, so the form has to raise the
      // limit itself.
      QCOMPARE(edit->maxLength(), INT_MAX);
      QVERIFY(!edit->isReadOnly());
    }
    if (kind == "button") {
      auto* button = qobject_cast<QPushButton*>(widget);
      QVERIFY(button != nullptr);
      QCOMPARE(button->text(), control->text);
      QVERIFY(!button->isDefault());
    }

    const QFont font = widget->font();
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    // QFontInfo tells which font is really drawn, whereas QFont repeats the name asked for. The
    // designed widths hold only for this substitute.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), control->pixelSize);
    QCOMPARE(font.bold(), control->bold);
    QCOMPARE(font.italic(), control->italic);
    // Each widget is asked for its own foreground role, so one line serves labels, edits and
    // buttons alike.
    QCOMPARE(widget->palette().color(widget->foregroundRole()), control->colour);
    QCOMPARE(widget->toolTip(), control->hint);
  }

  void controlsDoNotOverlap() {
    solveur::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Taken after the window is up, so labels are compared at the size of their text and not at
    // their designed size.
    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
      if (control->isWindow()) continue;  // the menu
      QVERIFY(form.rect().contains(control->geometry()));
      // A rectangle intersects itself, so the control must be left out of its own comparison. Each
      // pair is met twice, once from either side, which does no harm.
      for (QWidget* other : controls)
        if (other != control && !other->isWindow())
          QVERIFY2(!control->geometry().intersects(other->geometry()),
                   qPrintable(control->objectName() + " / " + other->objectName()));
    }
  }

  void resultFieldsHaveNoLengthLimit() {
    solveur::TForm1 form;
    // Well past QLineEdit's default limit of 32767, at which the text would be cut and the
    // comparison fail.
    const QString longText(100000, u'7');
    Field(form, "Afficheur2")->setText(longText);
    QCOMPARE(Field(form, "Afficheur2")->text(), longText);
  }

  void popupMenu() {
    solveur::TForm1 form;
    auto* menu = form.findChild<QMenu*>("PopupMenu1");
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions().size(), 1);
    QAction* about = menu->actions().front();
    QCOMPARE(about->objectName(), QStringLiteral("proposde1"));
    QCOMPARE(about->text(), QString::fromUtf8("à propos de..."));
    QVERIFY(about->shortcut().isEmpty());
  }

  void startUpState() {
    solveur::TForm1 form;
    // The reset has run before the window is first shown.
    QCOMPARE(FieldTexts(form), kResetTexts);
    form.show();
    // QApplication::focusWidget() stays null until the window is active, so being shown is not
    // enough for the checks below.
    QVERIFY(WaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), Field(form, "Coeff_a"));
    QCOMPARE(Field(form, "Coeff_a")->selectedText(), QStringLiteral("1"));
  }

  void tabOrder() {
    const auto form = ShowForm();
    QVERIFY(form);
    QCOMPARE(QApplication::focusWidget(), Field(*form, "Coeff_a"));
    // The focus starts at index 0, so step 1 expects kTabOrder[1]. At the last step the remainder
    // is 0, which checks that Tab wraps back to the start. Each key goes to the control that has
    // the focus at that moment.
    for (std::size_t step = 1; step <= std::size(kTabOrder); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(),
               QString::fromLatin1(kTabOrder[step % std::size(kTabOrder)]));
    }
  }

  void decimalMarkFollowsTheLocale() {
    const auto form = ShowForm();
    QVERIFY(form);
    const std::string systemMark = QLocale::system().decimalPoint().toStdString();
    Field(*form, "Afficheur1")->setText(QStringLiteral("2,5"));
    // The event is tried on the application and on the window, as either may receive it. The casts
    // give the list a single element type.
    for (QObject* receiver : {static_cast<QObject*>(qApp), static_cast<QObject*>(form.get())}) {
      // Puts in a mark that differs from the system's, "~" being used should the system's be "#".
      // Without this the mark would already be right and an ignored event would pass.
      DecimalMarkScope scope(systemMark == "#" ? "~" : "#");
      QEvent change(QEvent::LocaleChange);
      // sendEvent delivers before it returns, so the result can be checked at once.
      QCoreApplication::sendEvent(receiver, &change);
      QCOMPARE(solveur::DecimalMark(), systemMark);
      // A new mark does not rewrite text that is already in a field.
      QCOMPARE(Field(*form, "Afficheur1")->text(), QStringLiteral("2,5"));
    }
  }
};

SOLVEUR_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
