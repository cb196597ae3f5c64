#pragma once

#include "forms/control.h"

namespace ikt::forms {

// A tick box without a caption. It raises nothing of its own: its state is read when an
// operation needs it. A click anywhere in its rectangle ticks or unticks it.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TWinControl* parent);

    bool Checked() const { return State().Checked; }
    // Raises nothing.
    void SetChecked(bool checked);

protected:
    bool CanTakeTabStop() const override { return true; }
    void Clicked() override { SetChecked(!Checked()); }
};

}  // namespace ikt::forms
