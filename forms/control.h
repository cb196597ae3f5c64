#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/native.h"

namespace ikt::forms {

class TWinControl;
class TForm;
class TTimer;
class TRadioButton;

// What every control has: a parent that owns it, a place in pixels relative to the parent, a
// font, visibility, a place in the tab order and what a screen reader announces of it. Every
// text is Windows-1250. The control keeps all of it; its native part shows it.
class TControl : private native::Events {
public:
    static constexpr int NoTabStop = -1;

    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    TWinControl* Parent() const { return parent_; }
    // The form the control lies on; a form's is itself.
    TForm& Form() const;

    // The layout's name of the control, by which tests and assistive tools find it.
    void SetName(std::string_view name);
    const std::string& Name() const { return state_.Name; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const { return state_.Bounds.Left; }
    int Top() const { return state_.Bounds.Top; }
    int Width() const { return state_.Bounds.Width; }
    int Height() const { return state_.Bounds.Height; }

    void SetFont(const TFont& font);
    const TFont& Font() const { return state_.Font; }

    virtual void SetVisible(bool visible);
    // Whether the control itself is shown, whatever its window's state.
    bool Visible() const { return state_.Visible; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return state_.Enabled; }

    // Its place among its parent's controls when Tab moves the focus; NoTabStop keeps it out.
    void SetTabOrder(int order);
    int TabOrder() const { return tabOrder_; }
    // In a form that is not active, the control takes the focus when the form is activated.
    void SetFocus();
    bool Focused() const { return native_->HasFocus(); }

    // What a screen reader announces where the visible text does not say it: a name for a
    // control without a caption, a description of what a value means.
    void SetAccessibleName(std::string_view text);
    void SetAccessibleDescription(std::string_view text);

    // What the native part shows; UTF-8 texts.
    const native::State& State() const { return state_; }
    native::Control& Native() const { return *native_; }

protected:
    // Makes the native part for the kind, under the parent's.
    TControl(TWinControl* parent, native::ControlKind kind);

    // The state to change; Apply has the native part show the change, at once while the form
    // is shown, else together with the others when it is shown.
    native::State& Change() { return state_; }
    void Apply(native::Property property);
    // Called as a property changes, before it is shown.
    virtual void Changed(native::Property /*property*/) {}
    // Shows the changes held back while the form was hidden, this control's and its controls'.
    virtual void ApplyHeldBack();
    // The text shown, from Windows-1250.
    void SetText(std::string_view text);
    // Whether Tab stops here when the control is in the tab order, shown and enabled.
    virtual bool CanTakeTabStop() const { return false; }
    void UpdateTabStop();

    // What the native part reports; see native::Events.
    void Clicked() override {}
    bool KeyPressed(native::Key key) override;
    void FocusTaken() override;
    void CloseRequested() override {}
    void Activated() override {}

    std::unique_ptr<native::Control> native_;

private:
    friend class TWinControl;
    friend class TForm;

    TWinControl* parent_;
    native::State state_;
    unsigned heldBack_ = 0;  // the properties changed while the form was hidden
    int tabOrder_ = NoTabStop;
};

// A control that holds others: a form or a panel. It owns its controls and the timers given to
// it, and destroys them before itself, the last created first.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // Its controls, in creation order.
    const std::vector<TControl*>& Controls() const { return controls_; }
    // The order in which Tab visits its controls: by tab order, those of the same order by
    // creation, a panel's own controls at the panel's place; those out of the tab order left out.
    std::vector<TControl*> TabChain() const;

    void SetColor(TColor color);
    TColor Color() const { return State().Color; }

    // The name assistive tools give the group that this control's radio buttons form (a panel
    // is that group itself); nothing on screen changes. Windows-1250.
    void SetRadioGroupName(std::string_view name);
    const std::string& RadioGroupName() const { return radioGroupName_; }
    // Its radio buttons, in creation order: one group.
    std::vector<TRadioButton*> RadioButtons() const;
    // Tells each radio button among its controls its group and place there.
    void UpdateRadioGroup();

protected:
    TWinControl(TWinControl* parent, native::ControlKind kind);
    // Destroys its timers and controls now; a form does so while it is still whole.
    void DestroyContents();
    void ApplyHeldBack() override;

private:
    friend class TControl;
    friend class TTimer;

    std::vector<TControl*> controls_;
    std::vector<TTimer*> timers_;
    std::string radioGroupName_;
};

}  // namespace ikt::forms
