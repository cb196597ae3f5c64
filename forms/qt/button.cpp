#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "forms/application.h"
#include "forms/qt/native.h"

namespace ikt::forms {

namespace native {

Button::Button(TButton& owner, QWidget* parent) : QPushButton(parent), Control(owner) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [&owner] { RunEventHandler(owner.OnClick); });
}

// Enter, from the main keys or the keypad, presses the button that has the focus.
void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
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
    caption.rect.translate(1, 0);
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace native

TButton::TButton(TWinControl* parent)
    : TControl(parent, native::Ptr<native::Control>(
                           new native::Button(*this, &parent->Native().Widget()))) {}

// Qt's own event for a changed caption carries no text a screen reader can read out, so the new
// caption of the button that has the focus is told as a notification of its form.
void TButton::SetCaption(std::string_view text) {
    caption_ = text;
    auto& button = static_cast<native::Button&>(Native());
    const QString caption = FromWindows1250(text);
    const bool tell = button.hasFocus() && button.text() != caption;
    button.setText(caption);
    if (auto* form = dynamic_cast<native::Form*>(button.window()); form != nullptr && tell) {
        form->Announce(caption);
    }
}

void TButton::Click() { static_cast<native::Button&>(Native()).click(); }

}  // namespace ikt::forms
