#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include "forms/qt/native.h"

namespace ikt::forms {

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

namespace native {

namespace {

// What a control draws with: its own colour (a memo's is its text area's, every other control's
// its window colour) and its text's colour while it is in use. Every other role comes from its
// parent's palette: a control without a colour of its own shows its parent's, its frame too, and
// one out of use the system's greyed text.
QPalette PaletteOf(const State& state) {
    QPalette palette;
    if (state.OwnColor) {
        palette.setColor(state.Kind == ControlKind::Memo ? QPalette::Base : QPalette::Window,
                         ToQColor(state.Color));
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, ToQColor(state.Font.Color));
        }
    }
    return palette;
}

// A radio button that Tab does not stop at still takes the focus on a click; labels and panels
// never take it.
Qt::FocusPolicy FocusPolicyOf(const State& state) {
    switch (state.Kind) {
        case ControlKind::Label:
        case ControlKind::Panel:
            return Qt::NoFocus;
        case ControlKind::RadioButton:
            return state.TabStop ? Qt::StrongFocus : Qt::ClickFocus;
        default:
            return Qt::StrongFocus;
    }
}

}  // namespace

void Part::Apply(Property property) {
    switch (property) {
        case Property::Name:
            widget_.setObjectName(FromUtf8(state_.Name));
            break;
        case Property::Bounds:
            widget_.setGeometry(state_.Bounds.Left, state_.Bounds.Top, state_.Bounds.Width,
                                state_.Bounds.Height);
            break;
        case Property::Font:
            widget_.setFont(ToQFont(state_.Font));
            widget_.setPalette(PaletteOf(state_));
            break;
        case Property::Color:
            widget_.setPalette(PaletteOf(state_));
            break;
        case Property::Text:
            ApplyText();
            break;
        case Property::Visible:
            widget_.setVisible(state_.Visible);
            break;
        case Property::Enabled:
            widget_.setEnabled(state_.Enabled);
            break;
        case Property::TabStop:
            widget_.setFocusPolicy(FocusPolicyOf(state_));
            break;
        case Property::Checked:
            ApplyChecked();
            break;
        case Property::Accessible:
            widget_.setAccessibleName(FromUtf8(state_.Accessible.Name));
            widget_.setAccessibleDescription(FromUtf8(state_.Accessible.Description));
            break;
    }
}

// Enter counts from the main keys or the keypad, without other modifiers.
bool Part::Offer(const QKeyEvent& event) {
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    std::optional<Key> key;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (modifiers == Qt::NoModifier) {
                key = Key::Enter;
            }
            break;
        case Qt::Key_Up:
            key = Key::Up;
            break;
        case Qt::Key_Down:
            key = Key::Down;
            break;
        case Qt::Key_Left:
            key = Key::Left;
            break;
        case Qt::Key_Right:
            key = Key::Right;
            break;
        default:
            break;
    }
    return key && events_.KeyPressed(*key);
}

}  // namespace native
}  // namespace ikt::forms
