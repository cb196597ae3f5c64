#include "forms/qt/native.h"

namespace ikt::forms {

namespace native {

// The toolkit lays out a memo's empty document in the font the memo has while it is built, which
// loads that face; built without its parent, it has the default face, loaded in any case.
Memo::Memo(TMemo& owner, QWidget* parent) : QPlainTextEdit(nullptr), Control(owner) {
    setParent(parent);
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

// While its window is not on screen the memo only keeps its lines and its font; it lays them
// out when shown.
void Memo::Apply() {
    document()->setDefaultFont(font());
    setPlainText(FromWindows1250(static_cast<TMemo&>(Owner()).Lines()));
}

// A new font makes the document lay itself out again in it, which loads the face: while the
// window is not on screen, the font waits for Apply.
void Memo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !window()->isVisible()) {
        QAbstractScrollArea::changeEvent(event);
        ApplyWhenShown(*this);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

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
