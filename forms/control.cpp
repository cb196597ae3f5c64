/*
 * Keeps each control's properties in state_ and carries them over to its native counterpart. A
 * setter writes the state first, then calls Apply, which passes the property on if the form is
 * visible and otherwise marks it in heldBack_ for ApplyHeldBack. Controls form a tree: the
 * constructor enters a control in its parent's list, the destructor takes it out, and a parent
 * deletes whatever is left. Focus moves go through the form at the top.
 */
#include "forms/control.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/radio_button.h"
#include "forms/timer.h"
#include "runtime/cp1250.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

namespace {

constexpr unsigned Bit(native::Property property) { return 1U << static_cast<unsigned>(property); }

native::Application& Backend() {
    if (Application == nullptr) {
        throw Exception("A control needs the application object");
    }
    return Application->Native();
}

native::AccessibleRole RoleOf(native::ControlKind kind) {
    using native::AccessibleRole;
    using native::ControlKind;
    switch (kind) {
        case ControlKind::Form:
            return AccessibleRole::Window;
        case ControlKind::Panel:
            return AccessibleRole::Grouping;
        case ControlKind::Memo:
            return AccessibleRole::Text;
        case ControlKind::Label:
            return AccessibleRole::Label;
        case ControlKind::Button:
            return AccessibleRole::PushButton;
        case ControlKind::CheckBox:
            return AccessibleRole::CheckBox;
        case ControlKind::RadioButton:
            break;
    }
    return AccessibleRole::RadioButton;
}

}  // namespace

// A control starts in its parent's font, as it would inherit it; a form is hidden until shown.
TControl::TControl(TWinControl* parent, native::ControlKind kind) : parent_(parent) {
    using native::ControlKind;
    // Form() relies on this: a control without a parent is taken to be a TForm.
    if (parent == nullptr && kind != ControlKind::Form) {
        throw Exception("A control needs a parent window");
    }
    state_.Kind = kind;
    state_.Font = parent != nullptr ? parent->state_.Font : TFont{};
    state_.Color = kind == ControlKind::Memo ? clWindow : clBtnFace;
    // Forms, panels and memos have a colour of their own; the other controls are painted in
    // their parent's, a push button's face in the system's.
    state_.OwnColor =
        kind == ControlKind::Form || kind == ControlKind::Panel || kind == ControlKind::Memo;
    state_.Visible = kind != ControlKind::Form;
    state_.Accessible.Role = RoleOf(kind);
    native::Application& backend = Backend();
    if (parent == nullptr) {
        native_ = backend.MakeWindow(state_, *this);
    } else {
        // Made before the parent's list is touched: if this throws, no pointer to a half-built
        // control stays behind.
        native_ = backend.MakeControl(state_, *this, *parent->native_);
        parent_->controls_.push_back(this);
    }
    // Every property starts as held back, one low bit each; a count of 3 would give binary 111.
    heldBack_ = (1U << native::PropertyCount) - 1;
    // The parent test comes first because a form still being built is not yet a TForm that Form()
    // could return.
    if (parent != nullptr && Form().Visible()) {
        ApplyHeldBack();
    }
}

TControl::~TControl() {
    if (parent_ != nullptr) {
        Form().Forget(*this);
        // Off the list before the renumbering, because RadioButtons would otherwise dynamic_cast
        // an object whose derived part is already destroyed. The kind in state_ still tells what
        // it was.
        std::erase(parent_->controls_, this);
        if (state_.Kind == native::ControlKind::RadioButton) {
            parent_->UpdateRadioGroup();
        }
    }
}

TForm& TControl::Form() const {
    const TControl* control = this;
    while (control->parent_ != nullptr) {
        control = control->parent_;
    }
    return const_cast<TForm&>(static_cast<const TForm&>(*control));
}

// Changed runs even while the form is hidden. Repeated changes of one property before then share
// one bit and are passed on once.
void TControl::Apply(native::Property property) {
    Changed(property);
    if (Form().Visible()) {
        native_->Apply(property);
    } else {
        heldBack_ |= Bit(property);
    }
}

// Sends the marked properties in ascending number: bits 0 and 2 go out as 0, then 2. Each bit is
// cleared before its call, so one that throws is not sent again.
void TControl::ApplyHeldBack() {
    for (unsigned i = 0; heldBack_ != 0; ++i) {
        if ((heldBack_ & (1U << i)) != 0) {
            heldBack_ &= ~(1U << i);
            native_->Apply(static_cast<native::Property>(i));
        }
    }
}

void TControl::SetName(std::string_view name) {
    state_.Name = name;
    Apply(native::Property::Name);
}

void TControl::SetText(std::string_view text) {
    state_.Text = Cp1250ToUtf8(text);
    Apply(native::Property::Text);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    state_.Bounds = {left, top, width, height};
    Apply(native::Property::Bounds);
}

void TControl::SetFont(const TFont& font) {
    state_.Font = font;
    Apply(native::Property::Font);
}

// The focus goes on first, as it does when a focused control is hidden or greyed out.
void TControl::SetVisible(bool visible) {
    if (!visible) {
        Form().FocusPast(*this);
    }
    state_.Visible = visible;
    Apply(native::Property::Visible);
}

void TControl::SetEnabled(bool enabled) {
    if (!enabled) {
        Form().FocusPast(*this);
    }
    state_.Enabled = enabled;
    Apply(native::Property::Enabled);
}

void TControl::SetTabOrder(int order) {
    tabOrder_ = order;
    UpdateTabStop();
}

// A tab order alone does not make a stop: CanTakeTabStop must agree. Only a changed result is
// applied, so going from order 2 to 5 by itself sends nothing.
void TControl::UpdateTabStop() {
    const bool stop = tabOrder_ != NoTabStop && CanTakeTabStop();
    if (stop != state_.TabStop) {
        state_.TabStop = stop;
        Apply(native::Property::TabStop);
    }
}

void TControl::SetFocus() { Form().FocusTo(*this); }

void TControl::SetAccessibleName(std::string_view text) {
    state_.Accessible.Name = Cp1250ToUtf8(text);
    Apply(native::Property::Accessible);
}

void TControl::SetAccessibleDescription(std::string_view text) {
    state_.Accessible.Description = Cp1250ToUtf8(text);
    Apply(native::Property::Accessible);
}

// Tab and Shift+Tab go to the form, wherever the focus is.
bool TControl::KeyPressed(native::Key key) {
    if (key == native::Key::Tab || key == native::Key::BackTab) {
        Form().FocusNext(key == native::Key::Tab);
        return true;
    }
    return false;
}

void TControl::FocusTaken() { Form().Focusing(*this); }

TWinControl::TWinControl(TWinControl* parent, native::ControlKind kind) : TControl(parent, kind) {}

// The timers first, so that no tick comes while the controls go; then the controls, the last
// created first. Each control takes itself off the list as it goes.
TWinControl::~TWinControl() { DestroyContents(); }

void TWinControl::DestroyContents() {
    while (!timers_.empty()) {
        // The loop ends only if the timer's destructor takes it off timers_, as ~TControl does for
        // controls_.
        delete timers_.back();
    }
    while (!controls_.empty()) {
        delete controls_.back();
    }
}

void TWinControl::SetColor(TColor color) {
    Change().Color = color;
    Apply(native::Property::Color);
}

void TWinControl::SetRadioGroupName(std::string_view name) {
    radioGroupName_ = name;
    Change().Accessible.Group = Cp1250ToUtf8(name);
    Apply(native::Property::Accessible);
    // Each radio button carries a copy of the group's name, so the copies are renewed too.
    UpdateRadioGroup();
}

std::vector<TRadioButton*> TWinControl::RadioButtons() const {
    std::vector<TRadioButton*> group;
    for (TControl* control : controls_) {
        if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
            group.push_back(radio);
        }
    }
    return group;
}

// Numbers the radio buttons from 1 in the order of controls_ and gives each the group size. When
// the second of three is destroyed, the third changes from 3 of 3 to 2 of 2.
void TWinControl::UpdateRadioGroup() {
    const std::vector<TRadioButton*> group = RadioButtons();
    int position = 0;
    for (TRadioButton* radio : group) {
        native::Accessibility& told = radio->Change().Accessible;
        told.Group = State().Accessible.Group;
        told.Position = ++position;
        told.SetSize = static_cast<int>(group.size());
        radio->Apply(native::Property::Accessible);
    }
}

void TWinControl::ApplyHeldBack() {
    TControl::ApplyHeldBack();
    for (TControl* control : controls_) {
        control->ApplyHeldBack();
    }
}

// Flattens the tree depth first, putting a container's own chain in its place: with a panel at
// order 1 holding two check boxes and a button at order 2, both boxes come before the button. A
// container without a tab order drops out with all it holds; hidden or greyed-out controls are not
// filtered here.
std::vector<TControl*> TWinControl::TabChain() const {
    std::vector<TControl*> stops;
    for (TControl* control : controls_) {
        if (control->TabOrder() != TControl::NoTabStop) {
            stops.push_back(control);
        }
    }
    // Stable, so controls with equal order keep their creation order.
    std::stable_sort(stops.begin(), stops.end(), [](const TControl* a, const TControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    std::vector<TControl*> chain;
    for (TControl* control : stops) {
        if (auto* inner = dynamic_cast<TWinControl*>(control)) {
            std::vector<TControl*> inside = inner->TabChain();
            chain.insert(chain.end(), inside.begin(), inside.end());
        } else {
            chain.push_back(control);
        }
    }
    return chain;
}

}  // namespace ikt::forms
