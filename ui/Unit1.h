// Form1, the program's one window.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/platform/key_routing.h"
#include "ui/platform/step_focus.h"
#include "ui/ui_Unit1.h"

class QAbstractButton;
class QAction;

namespace solveur {

// "Un programme de Quilm", seven blanks, then the author's web address: the
// about box's text. The second title line has ten blanks there.
QString AboutText();

// Every control, with its place, looks, texts, hints and tab order, comes
// from the layout in Unit1.ui and GiveDesignedLooks, but for the texts that
// are shared: the author line with the about box, the result labels with
// solveur-cli. This class adds the behaviour.
class TForm1 final : public QWidget, private Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Handlers. Each takes the object whose event fired, which none reads. Qt
  // reaches them through Bind, never directly: their errors must not unwind
  // through Qt's frames.
  void FormCreate(QObject* Sender);
  void ResolutionClick(QObject* Sender);
  void ResetClick(QObject* Sender);
  void FinClick(QObject* Sender);
  void proposde1Click(QObject* Sender);
  // Key-down event of the three coefficient fields and of the window itself:
  // Enter, Page Down, Right and Down move the focus forward, Page Up, Left and
  // Up backward. `Key` is the platform's key code, here Qt's (Qt::Key, where
  // the original platform had its virtual-key codes), left unchanged so that
  // the field still handles the key afterwards; `Shift` is not read.
  void EditxKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);

  // Ask the window, synchronously, to move the focus one step in tab order
  // from its active control; the focus has moved when they return.
  void SetFocusNextEdit();
  void SetFocusPreviousEdit();

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Qt's own ways to move the focus (QWidget::focusNextChild and the like)
  // take the same step as Tab.
  bool focusNextPrevChild(bool next) override;

 private:
  void Bind(QAbstractButton* button, void (TForm1::*handler)(QObject*));
  void Bind(QAction* item, void (TForm1::*handler)(QObject*));

  ActiveControl activeControl_{*this};
  KeyRouting keyRouting_{*this, activeControl_};
};

// What the layout cannot say of the window's looks, given to a window that
// `form` has been set up on: the controls' character heights, in pixels as
// designed, and the window's own colours (WindowColours()): the button face
// under the window and its labels, the window-text colour of two buttons'
// text.
void GiveDesignedLooks(QWidget& window, const Ui::TForm1& form);

}  // namespace solveur
