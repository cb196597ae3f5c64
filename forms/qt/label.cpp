#include <QPainter>
#include <QStyle>

#include "forms/qt/native.h"

namespace ikt::forms::native {

Label::Label(const State& state, Events& events, QWidget* parent)
    : QLabel(parent), Part(*this, state, events) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
}

// The toolkit's own drawing, with a bold caption drawn twice where the face needs it.
void Label::paintEvent(QPaintEvent* event) {
    if (!DrawsBoldTwice(font())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    for (int offset : {0, 1}) {
        style()->drawItemText(&painter, contentsRect().translated(offset, 0),
                              static_cast<int>(alignment()), palette(), isEnabled(), text(),
                              foregroundRole());
    }
}

}  // namespace ikt::forms::native
