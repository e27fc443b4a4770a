// The window's context menu: a right click anywhere in the window opens it
// at the pointer, the menu key and Shift+F10 at the window's top-left corner,
// and no control shows a menu of its own.
#include <QMenu>

#include "tests/ui/form_fixture.h"
#include "tests/ui/ui_test_main.h"

namespace {

// Opens the form's own menu by mouse and by keyboard, and checks which popup is active, where it
// stands and what becomes of the focus. Each row shows a new form, sends one input, compares the
// active popup with PopupMenu1 where a menu is due, and has TakeOpenMenu close whatever is open.
// The mouse test also follows the selected text, before and after the menu closes.
QMenu* PopupMenu(QWidget& form) { return form.findChild<QMenu*>("PopupMenu1"); }

// The menu that is open, if any, and then closes it as Escape would.
QWidget* TakeOpenMenu() {
  // Read before the close, because a closed menu is no longer the active popup. Null means that no
  // menu was open, which is what otherKeysOpenNothing expects.
  QWidget* menu = QApplication::activePopupWidget();
  if (menu != nullptr) menu->close();
  return menu;
}

}  // namespace

class ContextMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void rightClick_data() {
    QTest::addColumn<QString>("target");  // empty: the window's background
    QTest::addColumn<QString>("focus");   // afterwards, with Coeff_a focused before
    QTest::newRow("a coefficient field without the focus") << "Coeff_b"
                                                           << "Coeff_b";
    QTest::newRow("a result field without the focus") << "Afficheur3"
                                                      << "Afficheur3";
    QTest::newRow("the field that has the focus") << "Coeff_a"
                                                  << "Coeff_a";
    QTest::newRow("a button") << "Resolution"
                              << "Coeff_a";
    QTest::newRow("a label") << "Label3"
                             << "Coeff_a";
    QTest::newRow("the background") << ""
                                    << "Coeff_a";
  }

  void rightClick() {
    QFETCH(QString, target);
    QFETCH(QString, focus);
    const auto form = ShowForm();
    QVERIFY(form);
    SetFieldTexts(*form, {"12", "34", "56", "78", "90", "-1", "-2"});
    Field(*form, "Coeff_a")->setFocus(Qt::OtherFocusReason);
    // One character of "12" is selected, so that a lost selection, a widened one and a kept one
    // all look different.
    Field(*form, "Coeff_a")->setSelection(0, 1);
    QWidget* control = target.isEmpty() ? nullptr : form->findChild<QWidget*>(target);
    const QPoint at = control != nullptr ? control->geometry().center() : QPoint(330, 100);
    // For the background both sides are null, so (330, 100) must stay free of controls. For a
    // control this proves that the click will land on it and not on something that covers it.
    QCOMPARE(form->childAt(at), control);

    // Sent to the native window and not to the control, so that Qt finds the receiver from the
    // position, as it does for a real click.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);

    QCOMPARE(QApplication::activePopupWidget(), PopupMenu(*form));
    QCOMPARE(PopupMenu(*form)->pos(), form->mapToGlobal(at));
    QCOMPARE(FocusName(), focus);
    // The focus column must name a line edit in every row, even where the target is a button or a
    // label.
    QLineEdit* focused = Field(*form, qPrintable(focus));
    // Entering a field by the right button selects its text; otherwise the
    // selection stays as it was.
    const QString selection = focus == "Coeff_a" ? QStringLiteral("1") : focused->text();
    // With Coeff_b as the target this expects all of "34"; with a button it expects the "1"
    // selected in Coeff_a.
    QCOMPARE(focused->selectedText(), selection);
    QCOMPARE(TakeOpenMenu(), PopupMenu(*form));
    QCOMPARE(FocusName(), focus);
    QCOMPARE(focused->selectedText(), selection);
  }

  void fromTheKeyboard_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Default-constructed flags mean that no modifier is held.
    const Qt::KeyboardModifiers none;
    QTest::newRow("menu key on Resolution") << "Resolution" << Qt::Key_Menu << none;
    QTest::newRow("menu key in Coeff_b") << "Coeff_b" << Qt::Key_Menu << none;
    QTest::newRow("Shift+F10 in Afficheur2")
        << "Afficheur2" << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Shift+F10 on Fin")
        << "Fin" << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier);
  }

  void fromTheKeyboard() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const auto form = ShowForm();
    QVERIFY(form);
    form->findChild<QWidget*>(focus)->setFocus(Qt::OtherFocusReason);
    PressKey(*form, key, modifiers);
    QCOMPARE(QApplication::activePopupWidget(), PopupMenu(*form));
    QCOMPARE(PopupMenu(*form)->pos(), form->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(TakeOpenMenu(), PopupMenu(*form));
    QCOMPARE(FocusName(), focus);
  }

  void otherKeysOpenNothing_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("F10") << Qt::Key_F10 << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+Shift+F10")
        << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier);
  }

  void otherKeysOpenNothing() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const auto form = ShowForm();
    QVERIFY(form);
    PressKey(*form, key, modifiers);
    // A menu that opened by mistake is closed before the comparison fails, so it does not stay
    // open into the next row.
    QCOMPARE(TakeOpenMenu(), nullptr);
  }
};

SOLVEUR_UI_TEST_MAIN(ContextMenuTest)
#include "context_menu_test.moc"
