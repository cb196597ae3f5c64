#include "forms/win32/native.h"

namespace ikt::forms::native {

// A tick box that does not tick itself: a click only reports, and the form layer sets the check.
Part::Kind CheckBox::WindowKind() const { return {L"BUTTON", BS_CHECKBOX, 0, true}; }

void CheckBox::Apply(Property property) {
    if (property == Property::Checked && Hwnd() != nullptr) {
        SendMessageW(Hwnd(), BM_SETCHECK, Shown().Checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    Part::Apply(property);
}

void CheckBox::Notified(WORD code) {
    if (code == BN_CLICKED) {
        Report().Clicked();
    }
}

}  // namespace ikt::forms::native
