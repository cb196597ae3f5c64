#pragma once

#include "forms/control.h"

namespace ikt::forms {

// A panel with a raised bevel one pixel wide, in the button-face colour unless set otherwise:
// the parent of the controls laid out on it, which form their own radio group and tab order.
class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent) : TWinControl(parent, native::ControlKind::Panel) {}
};

}  // namespace ikt::forms
