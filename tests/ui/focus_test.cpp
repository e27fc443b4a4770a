// StepFocus on a window of its own, with controls that do not always
// qualify, and what entering a text field does to its selection.
#include <QPushButton>

#include "tests/ui/form_fixture.h"
#include "tests/ui/ui_test_main.h"
#include "ui/platform/step_focus.h"

namespace {

// a, then a box holding b1 and b2, then c; the box itself takes no focus.
struct Nested {
  // Declared first because members are initialised in this order: the controls need it as their
  // parent, and it deletes them when it goes. The order of creation is also Qt's default tab
  // order: a, box, b1, b2, c.
  QWidget window;
  QLineEdit* a = new QLineEdit(&window);
  QWidget* box = new QWidget(&window);
  QPushButton* b1 = new QPushButton(box);
  QPushButton* b2 = new QPushButton(box);
  QLineEdit* c = new QLineEdit(&window);

  // The data rows are built before any Nested exists, so they refer to controls by these names.
  Nested() {
    window.setObjectName("window");
    a->setObjectName("a");
    box->setObjectName("box");
    b1->setObjectName("b1");
    b2->setObjectName("b2");
    c->setObjectName("c");
  }

  // findChild looks only at descendants, hence the separate test for the window itself. Null
  // stands for "no start" and "nothing found"; a container's name must exist, as stepFocus
  // dereferences the result.
  QWidget* Named(const QString& name) {
    if (name.isEmpty()) return nullptr;
    return name == window.objectName() ? &window : window.findChild<QWidget*>(name);
  }
};

}  // namespace

class FocusTest : public QObject {
  Q_OBJECT

 private slots:
  // The values of each row follow the order of these columns, and stepFocus fetches them by the
  // same names.
  void stepFocus_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("start");  // empty: none
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("tabStopRequired");
    QTest::addColumn<bool>("sameContainerRequired");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("noTabStop");
    QTest::addColumn<QString>("found");  // empty: the focus stayed
    const QStringList none;
    // clang-format off
    QTest::newRow("nested controls follow their container")
        << "window" << "a" << true << true << false << none << none << none << "b1";
    QTest::newRow("forward wraps to the first")
        << "window" << "c" << true << true << false << none << none << none << "a";
    QTest::newRow("backward wraps to the last")
        << "window" << "a" << false << true << false << none << none << none << "c";
    QTest::newRow("no start, forward: the first")
        << "window" << "" << true << true << false << none << none << none << "a";
    QTest::newRow("no start, backward: the last")
        << "window" << "" << false << true << false << none << none << none << "c";
    // A plain QWidget has the policy Qt::NoFocus, so box is no candidate. Stepping on from its
    // place would give b1; the row expects a, as with no start.
    QTest::newRow("a start outside the list counts as none")
        << "window" << "box" << true << true << false << none << none << none << "a";
    QTest::newRow("a disabled control is skipped")
        << "window" << "a" << true << true << false << QStringList{"b1"} << none << none << "b2";
    // Disabling box disables b1 and b2 with it, so the next candidate after a is c.
    QTest::newRow("inside a disabled container")
        << "window" << "a" << true << true << false << QStringList{"box"} << none << none << "c";
    QTest::newRow("inside a hidden container")
        << "window" << "c" << false << true << false << none << QStringList{"box"} << none << "a";
    QTest::newRow("a control that is no tab stop, by Tab")
        << "window" << "a" << true << true << false << none << none << QStringList{"b1"} << "b2";
    // ClickFocus lacks the tab stop, which is not required here: from b2, the last in box, the
    // step wraps to b1.
    QTest::newRow("a control that is no tab stop, by an arrow")
        << "box" << "b2" << true << false << true << none << none << QStringList{"b1"} << "b1";
    QTest::newRow("same container: the box's own controls")
        << "box" << "b1" << true << false << true << none << none << none << "b2";
    // b1 and b2 are children of box, not of the window, which leaves a and c.
    QTest::newRow("same container: nested controls do not count")
        << "window" << "a" << true << false << true << none << none << none << "c";
    // With box and c disabled the search comes round to a itself, which counts as found: the
    // result is a, not null.
    QTest::newRow("the start is the last candidate tried")
        << "window" << "a" << true << true << false << QStringList{"box", "c"} << none << none << "a";
    QTest::newRow("nothing qualifies")
        << "window" << "a" << true << true << false << QStringList{"a", "box", "c"} << none << none << "";
    QTest::newRow("nothing to step through")
        << "b1" << "" << true << true << false << none << none << none << "";
    // clang-format on
  }

  void stepFocus() {
    QFETCH(QString, container);
    QFETCH(QString, start);
    QFETCH(bool, forward);
    QFETCH(bool, tabStopRequired);
    QFETCH(bool, sameContainerRequired);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, noTabStop);
    QFETCH(QString, found);
    Nested nested;
    nested.window.show();
    // QApplication::focusWidget() gives a control only while its window is active.
    QVERIFY(WaitForWindowActive(&nested.window));
    // These states are set before the focus is recorded below, since disabling or hiding a control
    // can itself move it.
    for (const QString& name : disabled) nested.Named(name)->setEnabled(false);
    for (const QString& name : hidden) nested.Named(name)->hide();
    for (const QString& name : noTabStop) nested.Named(name)->setFocusPolicy(Qt::ClickFocus);
    // The focus is elsewhere, so that staying can be told from moving.
    QWidget* before = QApplication::focusWidget();

    QWidget* result = solveur::StepFocus(*nested.Named(container), nested.Named(start), forward,
                                         {tabStopRequired, sameContainerRequired});

    QCOMPARE(result, nested.Named(found));
    // Checks the focus itself as well as the returned pointer; when nothing is found it must be
    // where it was before the call.
    QCOMPARE(QApplication::focusWidget(), found.isEmpty() ? before : nested.Named(found));
  }

  void focusableControlsOfTheWindow() {
    // Not shown here: the list must hold all the controls even with none on screen.
    solveur::TForm1 form;
    QStringList names;
    for (QWidget* control : solveur::FocusableControls(form)) names << control->objectName();
    QStringList expected;
    for (const char* name : kTabOrder) expected << name;
    QCOMPARE(names, expected);
  }

  void leftPressPlacesTheCaret() {
    const auto form = ShowForm();
    QVERIFY(form);
    QLineEdit* field = Field(*form, "Coeff_b");
    field->setText("123456789");
    // Four pixels inside the right edge at mid-height, mapped to the window because the click goes
    // to the window's handle and reaches the field from there.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      field->mapTo(form.get(), QPoint(field->width() - 4, field->height() / 2)));
    QCOMPARE(FocusName(), QStringLiteral("Coeff_b"));
    // Had entering by mouse selected the whole text, the selection would show here.
    QVERIFY(!field->hasSelectedText());
  }

  void reactivationKeepsTheSelection() {
    const auto form = ShowForm();
    QVERIFY(form);
    QLineEdit* field = Field(*form, "Coeff_c");
    field->setText("12345");
    field->setFocus(Qt::OtherFocusReason);
    // Set after the focus, so that whatever entering the field does to the selection is already
    // over. One character in and two long, it covers "23" of "12345".
    field->setSelection(1, 2);
    {
      QWidget other;
      other.show();
      other.activateWindow();
      // Waits until the form has really lost the activation; otherwise the field might never be
      // left and entered again.
      QVERIFY(WaitForWindowActive(&other));
      form->activateWindow();
      QVERIFY(WaitForWindowActive(form.get()));
    }
    QCOMPARE(FocusName(), QStringLiteral("Coeff_c"));
    QCOMPARE(field->selectedText(), QStringLiteral("23"));
  }
};

SOLVEUR_UI_TEST_MAIN(FocusTest)
#include "focus_test.moc"
