#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>

#include "solver/solve_equation.h"
#include "ui/app_message_box.h"
#include "ui/application.h"
#include "ui/author_url.h"
#include "ui/platform/context_menu.h"
#include "ui/platform/left_press_focus.h"
#include "ui/platform/select_on_entry.h"
#include "ui/window_colours.h"

namespace solveur {
namespace {

// Resizable, with the system menu and the minimize button but no maximize
// button. Designer keeps no window flags, so they are set here.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

// A field of the window seen as one of the solver's text fields.
class LineEditSlot final : public TextSlot {
 public:
  explicit LineEditSlot(QLineEdit& edit) : edit_(edit) {}
  std::string Text() const override { return edit_.text().toStdString(); }
  void SetText(std::string_view text) override {
    edit_.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

 private:
  QLineEdit& edit_;
};

// Asks the window, synchronously, to move its focus one step; the window
// answers with a tab-order step from its active control.
class NextControlRequest final : public QEvent {
 public:
  explicit NextControlRequest(bool forward) : QEvent(Type()), forward_(forward) {}

  bool Forward() const { return forward_; }

  static QEvent::Type Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

 private:
  bool forward_;
};

// Every control has a font of its own, with no glyphs merged from others.
QFont DesignedFont(int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false) {
  QFont font(DesignedFace());
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

// Buttons draw their text in the button-text colour; these two take the
// window-text colour, again each time the window's colours change.
void GiveWindowTextColour(const QWidget& window, const Ui::TForm1& form) {
  const QPalette& colours = window.palette();
  for (QWidget* button : {form.Reset, form.Fin}) {
    QPalette palette = button->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      palette.setBrush(group, QPalette::ButtonText, colours.brush(group, QPalette::WindowText));
    button->setPalette(palette);
  }
}

}  // namespace

QString AboutText() { return QString::fromUtf8(kAboutText); }

void GiveDesignedLooks(QWidget& window, const Ui::TForm1& form) {
  const QFont title = DesignedFont(16, QFont::Bold), shape = DesignedFont(24, QFont::Bold),
              bold = DesignedFont(19, QFont::Bold), regular = DesignedFont(19),
              boldItalic = DesignedFont(19, QFont::Bold, true);
  for (QWidget* control : {form.Label1, form.Label2}) control->setFont(title);
  form.Label3->setFont(shape);
  form.Resultat->setFont(boldItalic);
  for (QWidget* control : {form.Label8, form.Label9, form.Label10, form.Label11})
    control->setFont(regular);
  for (QWidget* control : std::initializer_list<QWidget*>{
           form.Label4, form.Label5, form.Label6, form.Label7, form.Coeff_a, form.Coeff_b,
           form.Coeff_c, form.Afficheur1, form.Afficheur2, form.Afficheur3, form.Afficheur4})
    control->setFont(bold);
  for (QWidget* control : {form.Resolution, form.Reset, form.Fin}) control->setFont(title);
  // After the controls' own fonts, which it then need not reach.
  window.setFont(DesignedFont(11));
  // The window's own colours, and its menu's, whatever the desktop's theme.
  window.setPalette(WindowColours());
  form.PopupMenu1->setPalette(WindowColours());
  // Its face, and that of the opaque labels it passes the role to, is the
  // button face; the labels' text keeps the window-text colour, which the
  // button face would have swapped for the button-text colour.
  window.setBackgroundRole(QPalette::Button);
  for (QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    label->setForegroundRole(QPalette::WindowText);
  GiveWindowTextColour(window, form);
}

TForm1::TForm1(QWidget* parent) : QWidget(parent, kFrame) {
  setupUi(this);
  GiveDesignedLooks(*this, *this);
  // uic drops a top-level form's place, so the layout keeps it as a property.
  move(property("designedPlace").toPoint());
  Label2->setText(QString::fromUtf8(kAuthorLine));
  for (const auto& [label, text] :
       {std::pair{Label7, kResultLabels[0]}, std::pair{Label11, kResultLabels[2]},
        std::pair{Label9, kResultLabels[3]}})
    label->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // Labels size themselves to their text: the layout's sizes are what the
  // designed font gave, and the font drawn here is a little wider or narrower.
  for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) label->adjustSize();

  const KeyRouting::KeyDown editxKeyDown = [this](QObject* sender, int& key,
                                                  Qt::KeyboardModifiers shift) {
    Application::RunHandler([&] { EditxKeyDown(sender, key, shift); });
  };
  for (QWidget* control : FocusableControls(*this)) {
    const bool coefficient = control == Coeff_a || control == Coeff_b || control == Coeff_c;
    keyRouting_.Route(*control, coefficient ? editxKeyDown : KeyRouting::KeyDown());
    if (auto* field = qobject_cast<QLineEdit*>(control)) SelectOnEntry(*field);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) TakeFocusOnLeftPressOnly(*button);
  }
  keyRouting_.Route(*this, editxKeyDown);
  LeaveContextMenusToWindow(*this);

  Bind(Resolution, &TForm1::ResolutionClick);
  Bind(Reset, &TForm1::ResetClick);
  Bind(Fin, &TForm1::FinClick);
  Bind(proposde1, &TForm1::proposde1Click);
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

// Never refused and nothing asked: the window has no close handler. As the
// last window, its closing ends the message loop, and the program exits 0.
void TForm1::FinClick(QObject* /*Sender*/) { close(); }

void TForm1::proposde1Click(QObject* /*Sender*/) {
  AppMessageBox(AboutText(), QString::fromUtf8("à propos de..."),
                QMessageBox::Information);  // only OK to press
}

void TForm1::EditxKeyDown(QObject* /*Sender*/, int& Key, Qt::KeyboardModifiers /*Shift*/) {
  switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:  // on the keypad
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
      SetFocusNextEdit();
      break;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
      SetFocusPreviousEdit();
      break;
    default:
      break;
  }
}

void TForm1::SetFocusNextEdit() {
  NextControlRequest request(true);
  QCoreApplication::sendEvent(this, &request);
}

void TForm1::SetFocusPreviousEdit() {
  NextControlRequest request(false);
  QCoreApplication::sendEvent(this, &request);
}

bool TForm1::event(QEvent* event) {
  if (event->type() == NextControlRequest::Type()) {
    activeControl_.Step(static_cast<NextControlRequest*>(event)->Forward(), kTabStep);
    return true;
  }
  return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::ActivationChange:
      // Before Qt's own choice, which would skip StepFocus and the selection.
      if (isActiveWindow()) activeControl_.WindowActivated();
      break;
    case QEvent::LocaleChange:
      Application::RunHandler(ReadSystemDecimalMark);
      break;
    case QEvent::PaletteChange:
      GiveWindowTextColour(*this, *this);
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

void TForm1::focusInEvent(QFocusEvent* event) {
  activeControl_.WindowFocused(event->reason());
  QWidget::focusInEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  PopupMenu1->popup(ContextMenuPlace(*event, *this));
  event->accept();
}

bool TForm1::focusNextPrevChild(bool next) { return activeControl_.Step(next, kTabStep); }

void TForm1::Bind(QAbstractButton* button, void (TForm1::*handler)(QObject*)) {
  connect(button, &QAbstractButton::clicked, this,
          [this, button, handler] { Application::RunHandler([&] { (this->*handler)(button); }); });
}

void TForm1::Bind(QAction* item, void (TForm1::*handler)(QObject*)) {
  // Qt triggers a menu's item once the menu has closed.
  connect(item, &QAction::triggered, this,
          [this, item, handler] { Application::RunHandler([&] { (this->*handler)(item); }); });
}

}  // namespace solveur
