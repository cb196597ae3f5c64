#include "forms/label.h"

#include <QPainter>
#include <QStyle>

#include "forms/fonts.h"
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

// The toolkit's own drawing, with a bold caption drawn twice where the face needs it.
void TLabel::paintEvent(QPaintEvent* event) {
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

void TLabel::SetColor(TColor color) { SetPaletteColor(*this, QPalette::Window, color); }

}  // namespace ikt::forms
