#include "forms/win32/native.h"

namespace ikt::forms::native {

Label::Label(const State& state, Events& events, Container* parent)
    : Implements(state, events, parent), own_(state.Color) {}

// A static text on one line, '&' shown as it is.
Part::Kind Label::WindowKind() const {
    return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, true};
}

// The form layer sizes the label to its text at 96 dpi; at the window's density the text may
// need a pixel more or less, and the window takes what it needs.
RECT Label::Placed() const {
    RECT placed = Part::Placed();
    placed.right = placed.left + TextWidth(Shown().Font, Dpi(), FromUtf8(Shown().Text));
    return placed;
}

// A new text or font changes the width the text needs.
void Label::Apply(Property property) {
    switch (property) {
        case Property::Color:
            own_.Set(Shown().Color);
            if (Hwnd() != nullptr) {
                InvalidateRect(Hwnd(), nullptr, TRUE);
            }
            return;
        case Property::Text:
        case Property::Font:
            Part::Apply(property);
            Reposition();
            return;
        default:
            Part::Apply(property);
    }
}

// Opaque: the static text fills its rectangle with this brush before it draws the text. Without
// a colour of its own, it shows its parent's.
HBRUSH Label::SetColors(HDC dc) {
    if (!Shown().OwnColor) {
        return SetParentColors(dc);
    }
    SetTextColor(dc, ToColorRef(Shown().Font.Color));
    SetBkColor(dc, own_.Color());
    return own_.Handle();
}

}  // namespace ikt::forms::native
