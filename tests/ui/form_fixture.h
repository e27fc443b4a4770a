// A shown and active main window, and the ways a user reaches its controls.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Unit1.h"
#include "decimal_mark.h"

inline QLineEdit* Field(QWidget& form, const char* name) { return form.findChild<QLineEdit*>(name); }
inline QPushButton* Button(QWidget& form, const char* name) { return form.findChild<QPushButton*>(name); }

// A left click as the window system delivers it, so that modality applies.
inline void Click(QWidget* control) {
  QWidget* window = control->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    control->mapTo(window, control->rect().center()));
}

inline std::unique_ptr<solveur::TForm1> ShowForm() {
  auto form = std::make_unique<solveur::TForm1>();
  form->show();
  if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
  return form;
}

// Sets the process's decimal mark for one test and puts the old one back.
class DecimalMarkScope {
 public:
  explicit DecimalMarkScope(std::string_view mark) : previous_(solveur::DecimalMark()) {
    solveur::ReadDecimalMark(mark);
  }
  ~DecimalMarkScope() { solveur::ReadDecimalMark(previous_); }
  DecimalMarkScope(const DecimalMarkScope&) = delete;
  DecimalMarkScope& operator=(const DecimalMarkScope&) = delete;

 private:
  std::string previous_;
};
