#include "forms/application.h"
#include "forms/win32/native.h"

namespace ikt::forms {

namespace native {

RadioButton::RadioButton(TRadioButton& owner, Control* parent) : Control(owner, parent) {
    Created();
}

// A radio button the program checks itself: the system's automatic ones group by window order
// and group marks, not by parent.
Control::Kind RadioButton::WindowKind() const { return {L"BUTTON", BS_RADIOBUTTON, 0, true}; }

void RadioButton::WindowMade() {
    if (checked_) {
        SendMessageW(Window(), BM_SETCHECK, BST_CHECKED, 0);
    }
}

void RadioButton::SetCheck(bool checked) {
    checked_ = checked;
    if (Window() != nullptr) {
        SendMessageW(Window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    UpdateTabStop();
}

void RadioButton::Place(const Bounds& bounds) {
    Control::Place(bounds);
    static_cast<WinControl*>(Parent())->FitRadioGroup();
}

void RadioButton::Show(bool visible) {
    Control::Show(visible);
    static_cast<WinControl*>(Parent())->FitRadioGroup();
}

std::vector<TRadioButton*> RadioButton::Group() const {
    std::vector<TRadioButton*> group;
    for (TControl* control : Owner().Parent()->Controls()) {
        if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
            group.push_back(radio);
        }
    }
    return group;
}

// A click, Space or an assistive tool's default action: the button becomes checked. The system
// also reports a click when an unchecked radio button takes the focus other than by the mouse;
// taking the focus alone chooses nothing.
void RadioButton::Command(WORD code) {
    if (code == BN_CLICKED && !takingFocus_ && !checked_) {
        static_cast<TRadioButton&>(Owner()).SetChecked(true);
    }
}

LRESULT RadioButton::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS: {
            takingFocus_ = true;
            LRESULT result = Control::Receive(message, wParam, lParam);
            takingFocus_ = false;
            return result;
        }
        case WM_KEYDOWN:
            if (wParam == VK_UP || wParam == VK_LEFT) {
                MoveWithinGroup(-1);
                return 0;
            }
            if (wParam == VK_DOWN || wParam == VK_RIGHT) {
                MoveWithinGroup(1);
                return 0;
            }
            break;
        default:
            break;
    }
    return Control::Receive(message, wParam, lParam);
}

// The next button that can take the choice, in creation order, round from the last to the
// first: shown and enabled; the focus and the check go to it.
void RadioButton::MoveWithinGroup(int step) {
    const std::vector<TRadioButton*> buttons = Group();
    const auto count = static_cast<std::ptrdiff_t>(buttons.size());
    std::ptrdiff_t self = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (&buttons[static_cast<std::size_t>(i)]->Native() == this) {
            self = i;
        }
    }
    for (std::ptrdiff_t i = 1; i < count; ++i) {
        TRadioButton* next =
            buttons[static_cast<std::size_t>(((self + step * i) % count + count) % count)];
        Control& part = next->Native();
        if (part.Shown() && part.IsEnabled()) {
            ::SetFocus(part.Handle());
            next->SetChecked(true);
            return;
        }
    }
}

}  // namespace native

TRadioButton::TRadioButton(TWinControl* parent)
    : TControl(parent, native::Ptr<native::Control>(
                           new native::RadioButton(*this, native::PartOf(parent)))) {}

void TRadioButton::SetCaption(std::string_view text) {
    caption_ = text;
    Native().SetText(FromWindows1250(text));
}

bool TRadioButton::Checked() const { return static_cast<native::RadioButton&>(Native()).Checked(); }

// As in an exclusive group, the checked button stays checked until another one is chosen, so
// unchecking changes nothing. The previous button is unchecked before OnClick runs.
void TRadioButton::SetChecked(bool checked) {
    auto& radio = static_cast<native::RadioButton&>(Native());
    if (!checked || radio.Checked()) {
        return;
    }
    for (TRadioButton* other : radio.Group()) {
        if (other != this) {
            static_cast<native::RadioButton&>(other->Native()).SetCheck(false);
        }
    }
    radio.SetCheck(true);
    RunEventHandler(OnClick);
}

}  // namespace ikt::forms
