/*
 * A raised frame outside the focus order, whose colour is its Window palette entry, painted
 * because auto-fill is on.
 */
#include "forms/panel.h"

namespace ikt::forms {

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    SetColor(clBtnFace);
}

void TPanel::SetColor(TColor color) { SetPaletteColor(*this, QPalette::Window, color); }

}  // namespace ikt::forms
