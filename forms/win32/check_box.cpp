#include "forms/win32/native.h"

namespace ikt::forms {

namespace native {

CheckBox::CheckBox(TCheckBox& owner, Control* parent) : Control(owner, parent) { Created(); }

// The system's tick box takes a click anywhere in its window and ticks itself; it tells its
// parent, which has nothing to do with it.
Control::Kind CheckBox::WindowKind() const { return {L"BUTTON", BS_AUTOCHECKBOX, 0, true}; }

void CheckBox::WindowMade() {
    if (checked_) {
        SendMessageW(Window(), BM_SETCHECK, BST_CHECKED, 0);
    }
}

bool CheckBox::Checked() const {
    return Window() != nullptr ? SendMessageW(Window(), BM_GETCHECK, 0, 0) == BST_CHECKED
                               : checked_;
}

void CheckBox::SetCheck(bool checked) {
    checked_ = checked;
    if (Window() != nullptr) {
        SendMessageW(Window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

}  // namespace native

TCheckBox::TCheckBox(TWinControl* parent)
    : TControl(parent,
               native::Ptr<native::Control>(new native::CheckBox(*this, native::PartOf(parent)))) {}

bool TCheckBox::Checked() const { return static_cast<native::CheckBox&>(Native()).Checked(); }

void TCheckBox::SetChecked(bool checked) {
    static_cast<native::CheckBox&>(Native()).SetCheck(checked);
}

}  // namespace ikt::forms
