// The moves of the focus that the key table does not show by itself: held
// keys, wrapping, two Enters in a row, the whole Tab cycle, and the window's
// own requests to move the focus.
#include "tests/ui/form_fixture.h"
#include "tests/ui/ui_test_main.h"

namespace {

// A key held down: one press, `repeats` repeated presses, one release, each
// to the control that has the focus at the time; returns where the focus was
// after each press.
QStringList HoldKey(QWidget& form, Qt::Key key, int repeats) {
  QStringList focus;
  for (int press = 0; press <= repeats; ++press) {
    QTest::simulateEvent(form.windowHandle(), true, key, {}, QString(), press > 0);
    focus << FocusName();
  }
  QTest::simulateEvent(form.windowHandle(), false, key, {}, QString(), false);
  return focus;
}

}  // namespace

class NavigationTest : public QObject {
  Q_OBJECT

 private slots:
  void holdingDownStopsInTheFirstResultField() {
    const auto form = ShowForm();
    QVERIFY(form);
    QLineEdit* delta = Field(*form, "Afficheur1");
    delta->setText("12345");
    const QStringList focus = HoldKey(*form, Qt::Key_Down, 7);
    QCOMPARE(focus, (QStringList{"Coeff_b", "Coeff_c", "Resolution", "Reset", "Afficheur1",
                                 "Afficheur1", "Afficheur1", "Afficheur1"}));
    // The repeats there moved the caret: the text that entering selected is
    // no longer selected, and the caret is at its end.
    QVERIFY(!delta->hasSelectedText());
    QCOMPARE(delta->cursorPosition(), 5);
  }

  void upFromFinThenTheCaretOnly() {
    const auto form = ShowForm();
    QVERIFY(form);
    QLineEdit* root2 = Field(*form, "Afficheur4");
    root2->setText("-0,5-i0,866");
    Button(*form, "Fin")->setFocus(Qt::OtherFocusReason);
    PressKey(*form, Qt::Key_Up);
    QCOMPARE(FocusName(), QStringLiteral("Afficheur4"));
    QCOMPARE(root2->selectedText(), root2->text());
    PressKey(*form, Qt::Key_Up);
    QCOMPARE(FocusName(), QStringLiteral("Afficheur4"));
    QVERIFY(!root2->hasSelectedText());
    QVERIFY(root2->cursorPosition() < root2->text().size());
    QCOMPARE(root2->text(), QStringLiteral("-0,5-i0,866"));
  }

  void enterInCoeffCThenEnterAgainSolves() {
    const auto form = ShowForm();
    QVERIFY(form);
    SetFieldTexts(*form, {"1", "-3", "2", "", "", "", ""});
    Field(*form, "Coeff_c")->setFocus(Qt::OtherFocusReason);
    PressKey(*form, Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("Resolution"));
    QCOMPARE(FieldTexts(*form), (QStringList{"1", "-3", "2", "", "", "", ""}));
    PressKey(*form, Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("Resolution"));
    QCOMPARE(FieldTexts(*form),
             (QStringList{"1", "-3", "2", "1", QString::fromUtf8("Il existe 2 racines réelles"),
                          "2", "1"}));
  }

  void fullTabCycle_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers() << true;
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << false;
  }

  void fullTabCycle() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, forward);
    const auto form = ShowForm();
    QVERIFY(form);
    QCOMPARE(FocusName(), QStringLiteral("Coeff_a"));
    constexpr int count = static_cast<int>(std::size(kTabOrder));
    QStringList expected, visited;
    for (int step = 1; step <= count; ++step) {
      expected << kTabOrder[(forward ? step : count - step) % count];
      PressKey(*form, key, modifiers);
      visited << FocusName();
    }
    QCOMPARE(visited, expected);
  }

  void wrapAround_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Up in Coeff_a") << "Coeff_a" << Qt::Key_Up << "Fin";
    QTest::newRow("Left in Coeff_a") << "Coeff_a" << Qt::Key_Left << "Fin";
    QTest::newRow("Page Up in Coeff_a") << "Coeff_a" << Qt::Key_PageUp << "Fin";
    QTest::newRow("Down on Fin") << "Fin" << Qt::Key_Down << "Coeff_a";
    QTest::newRow("Right on Fin") << "Fin" << Qt::Key_Right << "Coeff_a";
    QTest::newRow("Tab on Fin") << "Fin" << Qt::Key_Tab << "Coeff_a";
  }

  void wrapAround() {
    QFETCH(QString, start);
    QFETCH(Qt::Key, key);
    QFETCH(QString, focus);
    const auto form = ShowForm();
    QVERIFY(form);
    form->findChild<QWidget*>(start)->setFocus(Qt::OtherFocusReason);
    PressKey(*form, key);
    QCOMPARE(FocusName(), focus);
    // Entering a field by the keyboard selects its whole text.
    if (QLineEdit* field = Field(*form, qPrintable(focus)))
      QCOMPARE(field->selectedText(), field->text());
  }

  void spaceClicksOnRelease() {
    const auto form = ShowForm();
    QVERIFY(form);
    SetFieldTexts(*form, {"7", "8", "9", "a", "b", "c", "d"});
    Button(*form, "Reset")->setFocus(Qt::OtherFocusReason);
    QTest::keyPress(form->windowHandle(), Qt::Key_Space);
    QCOMPARE(FieldTexts(*form), (QStringList{"7", "8", "9", "a", "b", "c", "d"}));
    QVERIFY(Button(*form, "Reset")->isDown());
    QTest::keyRelease(form->windowHandle(), Qt::Key_Space);
    QCOMPARE(FieldTexts(*form), kResetTexts);
  }

  void requestsToMoveTheFocus_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("focus");
    QTest::newRow("next from Coeff_b") << "Coeff_b" << true << "Coeff_c";
    QTest::newRow("next from Fin") << "Fin" << true << "Coeff_a";
    QTest::newRow("previous from Coeff_a") << "Coeff_a" << false << "Fin";
    QTest::newRow("previous from Afficheur1") << "Afficheur1" << false << "Reset";
  }

  // Synchronous: the focus has moved when the call returns.
  void requestsToMoveTheFocus() {
    QFETCH(QString, start);
    QFETCH(bool, next);
    QFETCH(QString, focus);
    const auto form = ShowForm();
    QVERIFY(form);
    form->findChild<QWidget*>(start)->setFocus(Qt::OtherFocusReason);
    if (next)
      form->SetFocusNextEdit();
    else
      form->SetFocusPreviousEdit();
    QCOMPARE(FocusName(), focus);
  }

  // Qt moves the focus on by itself when the focused control is disabled:
  // the same step as Tab, past controls that do not qualify.
  void disablingTheFocusedControlStepsOn() {
    const auto form = ShowForm();
    QVERIFY(form);
    Field(*form, "Afficheur1")->setEnabled(false);
    Button(*form, "Reset")->setFocus(Qt::OtherFocusReason);
    Button(*form, "Reset")->setEnabled(false);
    QCOMPARE(FocusName(), QStringLiteral("Afficheur2"));
  }

  // The window passes the focus on to the control that had it last, and keys
  // that reach the window itself take its own key-down binding.
  void theWindowItself() {
    const auto form = ShowForm();
    QVERIFY(form);
    Field(*form, "Coeff_b")->setFocus(Qt::OtherFocusReason);
    form->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusName(), QStringLiteral("Coeff_b"));

    Field(*form, "Coeff_b")->clearFocus();
    QCOMPARE(QApplication::focusWidget(), nullptr);
    PressKey(*form, Qt::Key_PageDown);
    QCOMPARE(FocusName(), QStringLiteral("Coeff_c"));
  }
};

SOLVEUR_UI_TEST_MAIN(NavigationTest)
#include "navigation_test.moc"
