#include "forms/application.h"
#include "forms/win32/native.h"

namespace ikt::forms {

namespace native {

Button::Button(TButton& owner, Control* parent) : Control(owner, parent) { Created(); }

// A plain push button: without the dialog manager none is ever a default button.
Control::Kind Button::WindowKind() const { return {L"BUTTON", BS_PUSHBUTTON, 0, true}; }

void Button::Press() { RunEventHandler(static_cast<TButton&>(Owner()).OnClick); }

void Button::Command(WORD code) {
    if (code == BN_CLICKED) {
        Press();
    }
}

// Enter, from the main keys or the keypad, presses the button that has the focus; with Shift or
// Ctrl it does not.
LRESULT Button::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        if (GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0) {
            Press();
        }
        return 0;
    }
    if (message == WM_CHAR && wParam == L'\r') {
        return 0;
    }
    return Control::Receive(message, wParam, lParam);
}

}  // namespace native

TButton::TButton(TWinControl* parent)
    : TControl(parent,
               native::Ptr<native::Control>(new native::Button(*this, native::PartOf(parent)))) {}

void TButton::SetCaption(std::string_view text) {
    caption_ = text;
    Native().SetText(FromWindows1250(text));
}

// As a click: a greyed-out button does nothing.
void TButton::Click() {
    if (Native().IsEnabled()) {
        static_cast<native::Button&>(Native()).Press();
    }
}

}  // namespace ikt::forms
