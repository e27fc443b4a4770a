#include "Unit1.h"

#include <QAbstractButton>
#include <QLabel>

#include "application.h"
#include "line_edit_slot.h"
#include "solve_equation.h"
#include "system_decimal_mark.h"

namespace solveur {
namespace {

// Resizable, with the system menu and the minimize button but no maximize
// button. Designer keeps no window flags, so they are set here.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, kFrame) {
  setupUi(this);
  // uic drops a top-level form's place, so the layout keeps it as a property.
  move(property("designedPlace").toPoint());
  // Labels size themselves to their text: the layout's sizes are what the
  // designed font gave, and the font drawn here is a little wider or narrower.
  for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) label->adjustSize();
  Bind(Resolution, &TForm1::ResolutionClick);
  Bind(Reset, &TForm1::ResetClick);
  Application::RunHandler([this] { FormCreate(this); });
}

void TForm1::FormCreate(QObject* /*Sender*/) { ResetClick(this); }

void TForm1::ResolutionClick(QObject* /*Sender*/) {
  const LineEditSlot a(*Coeff_a), b(*Coeff_b), c(*Coeff_c);
  LineEditSlot delta(*Afficheur1), verdict(*Afficheur2), root1(*Afficheur3), root2(*Afficheur4);
  SolveEquation({a, b, c, delta, verdict, root1, root2});
}

void TForm1::ResetClick(QObject* /*Sender*/) {
  Coeff_a->setText(QStringLiteral("1"));
  Coeff_b->setText(QStringLiteral("0"));
  Coeff_c->setText(QStringLiteral("0"));
  Afficheur1->setText(QString());
  Afficheur2->setText(QString());
  Afficheur3->setText(QString());
  Afficheur4->setText(QString());
}

void TForm1::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::ActivationChange:
      // At the first activation no control has the focus yet; it goes to the
      // first one in tab order as Tab would take it there, which selects a
      // field's whole text.
      if (isActiveWindow() && focusWidget() == nullptr) focusNextChild();
      break;
    case QEvent::LocaleChange:
      Application::RunHandler(ReadSystemDecimalMark);
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

void TForm1::Bind(QAbstractButton* button, void (TForm1::*handler)(QObject*)) {
  connect(button, &QAbstractButton::clicked, this,
          [this, button, handler] { Application::RunHandler([&] { (this->*handler)(button); }); });
}

}  // namespace solveur
