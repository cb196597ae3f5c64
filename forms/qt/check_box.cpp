#include "forms/qt/native.h"

namespace ikt::forms {

TCheckBox::TCheckBox(TWinControl* parent)
    : TControl(parent, native::Ptr<native::Control>(
                           new native::CheckBox(*this, &parent->Native().Widget()))) {}

bool TCheckBox::Checked() const { return static_cast<native::CheckBox&>(Native()).isChecked(); }

void TCheckBox::SetChecked(bool checked) {
    static_cast<native::CheckBox&>(Native()).setChecked(checked);
}

}  // namespace ikt::forms
