#include "forms/win32/native.h"

namespace ikt::forms::native {

// A radio button the form layer checks: the system's automatic ones group by window order and
// group marks, not by parent.
Part::Kind RadioButton::WindowKind() const { return {L"BUTTON", BS_RADIOBUTTON, 0, true}; }

// Its group's window, where it has one, follows it.
void RadioButton::Apply(Property property) {
    switch (property) {
        case Property::Checked:
            if (Hwnd() != nullptr) {
                SendMessageW(Hwnd(), BM_SETCHECK, Shown().Checked ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            break;
        case Property::Bounds:
        case Property::Visible:
            Parent()->FitRadioGroup();
            break;
        default:
            break;
    }
    Part::Apply(property);
}

// A click, Space or an assistive tool's default action. The system also reports a click when an
// unchecked radio button takes the focus other than by the mouse; taking the focus alone chooses
// nothing.
void RadioButton::Notified(WORD code) {
    if (code == BN_CLICKED && !takingFocus_) {
        Report().Clicked();
    }
}

LRESULT RadioButton::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS: {
            takingFocus_ = true;
            const LRESULT result = Part::Receive(message, wParam, lParam);
            takingFocus_ = false;
            return result;
        }
        case WM_KEYDOWN: {
            static constexpr std::pair<WPARAM, Key> arrows[] = {{VK_UP, Key::Up},
                                                                {VK_DOWN, Key::Down},
                                                                {VK_LEFT, Key::Left},
                                                                {VK_RIGHT, Key::Right}};
            for (const auto& [code, key] : arrows) {
                if (wParam == code && Report().KeyPressed(key)) {
                    return 0;
                }
            }
            break;
        }
        case WM_LBUTTONDBLCLK:
            // The system's radio button takes the second press of a double click as a double
            // click alone: no focus, no choice. A user who chose another one in between (with the
            // arrows) clicks this one again and expects it chosen.
            return Part::Receive(WM_LBUTTONDOWN, wParam, lParam);
        default:
            break;
    }
    return Part::Receive(message, wParam, lParam);
}

}  // namespace ikt::forms::native
