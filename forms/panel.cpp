#include "forms/panel.h"

namespace ikt::forms {

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    SetColor(clBtnFace);
}

void TPanel::SetColor(TColor color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color.ToQColor());
    setPalette(p);
}

}  // namespace ikt::forms
