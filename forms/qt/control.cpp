#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include "forms/qt/native.h"

namespace ikt::forms {

namespace native {

void Deleter::operator()(Control* part) const { delete part; }
void Deleter::operator()(Timer* part) const { delete part; }

}  // namespace native

// System colours come from the application's palette at the moment of use, never from a
// control's own palette, which may hold a colour set earlier.
QColor ToQColor(TColor color) {
    switch (color.Which()) {
        case TColor::SystemColor::Window:
            return QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
        case TColor::SystemColor::WindowText:
            return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
        case TColor::SystemColor::BtnFace:
            return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
        case TColor::SystemColor::None:
            break;
    }
    return QColor(color.Red(), color.Green(), color.Blue());
}

namespace {

native::Form* FormOf(QWidget& widget) { return dynamic_cast<native::Form*>(widget.window()); }

}  // namespace

void SetPaletteColor(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                     TColor color) {
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : roles) {
        palette.setColor(role, ToQColor(color));
    }
    widget.setPalette(palette);
}

void TControl::SetName(std::string_view name) {
    name_ = name;
    native_->Widget().setObjectName(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->Widget().setGeometry(left, top, width, height);
}

int TControl::Left() const { return native_->Widget().x(); }
int TControl::Top() const { return native_->Widget().y(); }
int TControl::Width() const { return native_->Widget().width(); }
int TControl::Height() const { return native_->Widget().height(); }

void TControl::SetFont(const TFont& font) {
    font_ = font;
    QWidget& widget = native_->Widget();
    widget.setFont(ToQFont(font));
    SetPaletteColor(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                    font.Color);
}

void TControl::SetVisible(bool visible) { native_->Widget().setVisible(visible); }

bool TControl::Visible() const {
    const QWidget& widget = native_->Widget();
    return widget.isWindow() ? widget.isVisible() : !widget.isHidden();
}

void TControl::SetEnabled(bool enabled) { native_->Widget().setEnabled(enabled); }
bool TControl::Enabled() const { return native_->Widget().isEnabled(); }

void TControl::SetTabOrder(int order) {
    tabOrder_ = order;
    if (native::Form* form = FormOf(native_->Widget())) {
        form->UpdateTabChain();
    }
}

void TControl::SetFocus() { native_->Widget().setFocus(Qt::OtherFocusReason); }
bool TControl::Focused() const { return native_->Widget().hasFocus(); }

void TControl::SetAccessibleName(std::string_view text) {
    native_->Widget().setAccessibleName(FromWindows1250(text));
}

void TControl::SetAccessibleDescription(std::string_view text) {
    native_->Widget().setAccessibleDescription(FromWindows1250(text));
}

void TWinControl::SetColor(TColor color) {
    color_ = color;
    SetPaletteColor(Native().Widget(), {QPalette::Window}, color);
}

}  // namespace ikt::forms
