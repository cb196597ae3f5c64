#include "forms/qt/native.h"

namespace ikt::forms {

namespace native {

Panel::Panel(TPanel& owner, QWidget* parent) : QFrame(parent), Control(owner) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace native

TPanel::TPanel(TWinControl* parent)
    : TWinControl(
          parent,
          native::Ptr<native::Control>(new native::Panel(*this, &parent->Native().Widget())),
          clBtnFace) {
    SetColor(clBtnFace);
}

}  // namespace ikt::forms
