// A shown and active main window, and the ways a user reaches its controls.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <memory>
#include <span>

#include "tests/support/decimal_mark_scope.h"
#include "tests/ui/window_system.h"
#include "ui/Unit1.h"

inline QLineEdit* Field(QWidget& form, const char* name) {
  return form.findChild<QLineEdit*>(name);
}
inline QPushButton* Button(QWidget& form, const char* name) {
  return form.findChild<QPushButton*>(name);
}

// The seven field names, in the order of FieldTexts.
inline const char* const kFieldNames[] = {"Coeff_a",    "Coeff_b",    "Coeff_c",   "Afficheur1",
                                          "Afficheur2", "Afficheur3", "Afficheur4"};
inline constexpr std::span<const char* const> kCoefficients(kFieldNames, 3);
inline constexpr std::span<const char* const> kResults(kFieldNames + 3, 4);

inline void SetFieldTexts(QWidget& form, const QStringList& texts) {
  for (int i = 0; i < 7; ++i) Field(form, kFieldNames[i])->setText(texts[i]);
}

// The seven fields, coefficients first, as the solve action reads and writes them.
inline QStringList FieldTexts(QWidget& form) {
  QStringList texts;
  for (const char* name : kFieldNames) texts << Field(form, name)->text();
  return texts;
}

// The window's ten controls in tab order.
inline const char* const kTabOrder[] = {"Coeff_a",    "Coeff_b",    "Coeff_c",    "Resolution",
                                        "Reset",      "Afficheur1", "Afficheur2", "Afficheur3",
                                        "Afficheur4", "Fin"};

inline QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

// What the reset writes: a = 1, b = 0, c = 0 and no results.
inline const QStringList kResetTexts{"1", "0", "0", "", "", "", ""};

// A left click as the window system delivers it, so that modality applies.
inline void Click(QWidget* control) {
  QWidget* window = control->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    control->mapTo(window, control->rect().center()));
}

// A key as the window system delivers it: to the control that has the focus
// at the time, press and release each, with modality applied; modifier keys
// are pressed before and released after.
inline void PressKey(QWidget& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(form.windowHandle(), key, modifiers);
}

// Qt 6.4's Wayland client crashes now and then when a window is hidden or
// destroyed while the compositor's answer to its last frame is on its way:
// there the test first asks for one more frame, which Qt delivers only once
// that answer has been handled.
struct HideThenDelete {
  void operator()(solveur::TForm1* form) const {
    if (TheCompositorPlacesAndActivates() && form->windowHandle() != nullptr) {
      FrameWatcher watcher;
      form->windowHandle()->installEventFilter(&watcher);
      form->windowHandle()->requestUpdate();
      // Past a second, hidden all the same.
      static_cast<void>(QTest::qWaitFor([&watcher] { return watcher.delivered; }, 1000));
      form->hide();
    }
    delete form;
  }
  struct FrameWatcher : QObject {
    bool delivered = false;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::UpdateRequest) delivered = true;
      return false;
    }
  };
};
using ShownForm = std::unique_ptr<solveur::TForm1, HideThenDelete>;

inline ShownForm ShowForm() {
  ShownForm form(new solveur::TForm1);
  form->show();
  if (!WaitForWindowActive(form.get())) return nullptr;
  return form;
}
