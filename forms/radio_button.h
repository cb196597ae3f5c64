#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"

namespace ikt::forms {

// A radio button, in one exclusive group with the other radio buttons of the same parent (and
// only those: a panel's buttons form a group of their own). OnClick runs only when it becomes
// checked, by mouse, keyboard or an assistive tool alike; choosing the checked one raises
// nothing. Only the checked button of a group is a tab stop; the arrow keys move the choice
// within the group, in creation order, round from the last to the first. A click anywhere in
// its rectangle chooses it.
class TRadioButton : public TControl {
public:
    explicit TRadioButton(TWinControl* parent);

    void SetCaption(std::string_view text);
    const std::string& Caption() const { return caption_; }
    bool Checked() const { return State().Checked; }
    // Unchecks the group's other buttons first; OnClick runs when this one becomes checked. As
    // in an exclusive group, the checked button stays checked until another one is chosen, so
    // unchecking changes nothing.
    void SetChecked(bool checked);
    // The radio buttons of its parent, in creation order: its group.
    std::vector<TRadioButton*> Group() const;

    std::function<void()> OnClick;

protected:
    bool CanTakeTabStop() const override { return Checked(); }
    void Clicked() override { SetChecked(true); }
    bool KeyPressed(native::Key key) override;

private:
    void Check(bool checked);
    // The next button that can take the choice: shown and enabled. It is checked before it takes
    // the focus, so that what a screen reader says of it on the focus is its new state.
    void MoveWithinGroup(int step);

    std::string caption_;
};

}  // namespace ikt::forms
