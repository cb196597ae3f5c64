#include "forms/qt/native.h"

namespace ikt::forms::native {

// The toolkit lays out a memo's empty document in the font the memo has while it is built, which
// loads that face; built without its parent, it has the default face, loaded in any case.
Memo::Memo(const State& state, Events& events, QWidget* parent)
    : QPlainTextEdit(nullptr), Part(*this, state, events) {
    setParent(parent);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void Memo::ApplyText() { setPlainText(FromUtf8(Shown().Text)); }

}  // namespace ikt::forms::native
