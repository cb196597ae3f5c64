#include <QPainter>
#include <QStyle>

#include "forms/qt/native.h"

namespace ikt::forms {

namespace native {

Label::Label(TLabel& owner, QWidget* parent) : QLabel(parent), Control(owner) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
}

// Measuring a text loads its font, which costs more than anything else in building a window;
// so a label whose window is not on screen yet is measured when that window is shown.
void Label::Apply() { resize(fontMetrics().horizontalAdvance(text()), height()); }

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

}  // namespace native

TLabel::TLabel(TWinControl* parent)
    : TControl(parent,
               native::Ptr<native::Control>(new native::Label(*this, &parent->Native().Widget()))) {
}

void TLabel::SetCaption(std::string_view text) {
    caption_ = text;
    auto& label = static_cast<native::Label&>(Native());
    label.setText(FromWindows1250(text));
    label.ApplyWhenShown(label);
}

void TLabel::SetColor(TColor color) {
    color_ = color;
    SetPaletteColor(Native().Widget(), {QPalette::Window}, color);
}

TColor TLabel::Color() const { return color_.value_or(Parent()->Color()); }

}  // namespace ikt::forms
