#pragma once

#include "forms/control.h"

namespace ikt::forms {

// A tick box without a caption. It raises nothing of its own: its state is read when an
// operation needs it. A click anywhere in its rectangle ticks or unticks it.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TWinControl* parent);

    bool Checked() const;
    // Raises nothing.
    void SetChecked(bool checked);
};

}  // namespace ikt::forms
