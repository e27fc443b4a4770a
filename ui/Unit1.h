// Form1, the program's one window.
#pragma once

#include <QWidget>

#include "ui_Unit1.h"

class QAbstractButton;

namespace solveur {

// Every control, with its place, looks, texts, hints and tab order, comes
// from the layout in Unit1.ui; this class adds the behaviour.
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

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Bind(QAbstractButton* button, void (TForm1::*handler)(QObject*));
};

}  // namespace solveur
