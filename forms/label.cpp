#include "forms/label.h"

#include "forms/text.h"

namespace ikt::forms {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
}

void TLabel::SetCaption(std::string_view text) {
    setText(FromWindows1250(text));
    ApplyWhenShown(*this);
}

void TLabel::Apply() { resize(fontMetrics().horizontalAdvance(text()), height()); }

void TLabel::SetColor(TColor color) { SetPaletteColor(*this, QPalette::Window, color); }

}  // namespace ikt::forms
