#pragma once

#include <functional>
#include <string>
#include <string_view>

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

    bool Checked() const;
    // Unchecks the group's other buttons; OnClick runs when this one becomes checked.
    void SetChecked(bool checked);

    std::function<void()> OnClick;

private:
    std::string caption_;
};

}  // namespace ikt::forms
