/*
 * Keeps the tick in the control's state and passes each change on through Apply.
 */
#include "forms/check_box.h"

namespace ikt::forms {

TCheckBox::TCheckBox(TWinControl* parent) : TControl(parent, native::ControlKind::CheckBox) {}

void TCheckBox::SetChecked(bool checked) {
    Change().Checked = checked;
    Apply(native::Property::Checked);
}

}  // namespace ikt::forms
