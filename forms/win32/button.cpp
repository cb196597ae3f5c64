#include "forms/win32/native.h"

namespace ikt::forms::native {

// A plain push button: without the dialog manager none is ever a default button.
Part::Kind Button::WindowKind() const { return {L"BUTTON", BS_PUSHBUTTON, 0, true}; }

void Button::Notified(WORD code) {
    if (code == BN_CLICKED) {
        Report().Clicked();
    }
}

// Enter, from the main keys or the keypad, presses the button that has the focus; with Shift or
// Ctrl it does nothing.
LRESULT Button::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        if (GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0) {
            Report().KeyPressed(Key::Enter);
        }
        return 0;
    }
    if (message == WM_CHAR && wParam == L'\r') {
        return 0;
    }
    return Part::Receive(message, wParam, lParam);
}

}  // namespace ikt::forms::native
