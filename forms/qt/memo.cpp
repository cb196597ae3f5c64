#include "forms/qt/native.h"

namespace ikt::forms {

namespace native {

Memo::Memo(TMemo& owner, QWidget* parent) : QPlainTextEdit(parent), Control(owner) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

// While its window is not on screen the memo only keeps its lines; it lays them out when shown.
void Memo::Apply() { setPlainText(FromWindows1250(static_cast<TMemo&>(Owner()).Lines())); }

}  // namespace native

TMemo::TMemo(TWinControl* parent)
    : TControl(parent,
               native::Ptr<native::Control>(new native::Memo(*this, &parent->Native().Widget()))) {
    SetColor(clWindow);
}

void TMemo::ClearLines() {
    lines_.clear();
    auto& memo = static_cast<native::Memo&>(Native());
    memo.ApplyWhenShown(memo);
}

void TMemo::AppendLine(std::string_view text) {
    lines_ += text;
    lines_ += '\n';
    auto& memo = static_cast<native::Memo&>(Native());
    memo.ApplyWhenShown(memo);
}

void TMemo::SetColor(TColor color) {
    color_ = color;
    SetPaletteColor(Native().Widget(), {QPalette::Base}, color);
}

}  // namespace ikt::forms
