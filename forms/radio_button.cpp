/*
 * Holds the exclusive choice among a parent's radio buttons. Clicks and arrow keys both end in
 * SetChecked, which clears the siblings through Check, checks its own button and then runs
 * OnClick. The group is asked of the parent at each use, so no list is kept here.
 */
#include "forms/radio_button.h"

#include <cstddef>

#include "forms/application.h"

namespace ikt::forms {

TRadioButton::TRadioButton(TWinControl* parent)
    : TControl(parent, native::ControlKind::RadioButton) {
    parent->UpdateRadioGroup();
}

void TRadioButton::SetCaption(std::string_view text) {
    caption_ = text;
    SetText(text);
}

std::vector<TRadioButton*> TRadioButton::Group() const { return Parent()->RadioButtons(); }

void TRadioButton::SetChecked(bool checked) {
    if (!checked || Checked()) {
        return;
    }
    // Clearing first means the group passes through no choice rather than two.
    for (TRadioButton* other : Group()) {
        if (other != this) {
            other->Check(false);
        }
    }
    Check(true);
    RunEventHandler(OnClick);
}

void TRadioButton::Check(bool checked) {
    if (Checked() == checked) {
        return;
    }
    Change().Checked = checked;
    Apply(native::Property::Checked);
    // CanTakeTabStop answers from Checked, so this has to follow the state change.
    UpdateTabStop();
}

bool TRadioButton::KeyPressed(native::Key key) {
    switch (key) {
        case native::Key::Up:
        case native::Key::Left:
            MoveWithinGroup(-1);
            return true;
        case native::Key::Down:
        case native::Key::Right:
            MoveWithinGroup(1);
            return true;
        default:
            return TControl::KeyPressed(key);
    }
}

void TRadioButton::MoveWithinGroup(int step) {
    const std::vector<TRadioButton*> buttons = Group();
    const auto count = static_cast<std::ptrdiff_t>(buttons.size());
    std::ptrdiff_t self = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (buttons[static_cast<std::size_t>(i)] == this) {
            self = i;
        }
    }
    // Stops short of a full round: with no other button able to take the choice, nothing changes.
    for (std::ptrdiff_t i = 1; i < count; ++i) {
        // Adding count keeps the index from going negative: of 3 buttons, from 0 with step -1, (-1
        // + 3) % 3 gives 2.
        TRadioButton* next =
            buttons[static_cast<std::size_t>(((self + step * i) % count + count) % count)];
        if (next->Visible() && next->Enabled()) {
            next->SetChecked(true);
            next->SetFocus();
            return;
        }
    }
}

}  // namespace ikt::forms
