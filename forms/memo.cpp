#include "forms/memo.h"

#include "forms/text.h"

namespace ikt::forms {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    SetColor(clWindow);
}

void TMemo::ClearLines() {
    lines_.clear();
    ApplyWhenShown(*this);
}

void TMemo::AppendLine(std::string_view text) {
    lines_ += FromWindows1250(text) + QLatin1Char('\n');
    ApplyWhenShown(*this);
}

void TMemo::Apply() { setPlainText(lines_); }

void TMemo::SetColor(TColor color) {
    color_ = color;
    SetPaletteColor(*this, QPalette::Base, color);
}

void TMemo::SetTextColor(TColor color) { SetPaletteColor(*this, QPalette::Text, color); }

}  // namespace ikt::forms
