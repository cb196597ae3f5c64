/*
 * Joins a Qt push button to its control: clicks are reported, the caption comes from the shown
 * state, and keys are offered to the control before Qt.
 */
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "forms/qt/native.h"

namespace ikt::forms::native {

Button::Button(const State& state, Events& events, QWidget* parent)
    : QPushButton(parent), Part(*this, state, events) {
    // Qt makes buttons inside a QDialog auto-default, so Enter could click them.
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Report().Clicked(); });
}

void Button::ApplyText() { setText(FromUtf8(Shown().Text)); }

void Button::keyPressEvent(QKeyEvent* event) {
    // Offer takes Enter or an arrow at most, so Space still reaches Qt.
    if (!Offer(*event)) {
        QPushButton::keyPressEvent(event);
    }
}

// The style's own drawing, with a bold caption drawn twice where the face needs it.
void Button::paintEvent(QPaintEvent* event) {
    if (!DrawsBoldTwice(font())) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QStyleOptionButton caption = option;
    caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
    // One pixel to the right, so upright strokes come out wider.
    caption.rect.translate(1, 0);
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
    // Drawing bevel and label separately leaves out the focus frame, so it is added here.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace ikt::forms::native
