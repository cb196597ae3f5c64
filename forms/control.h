#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/native.h"

namespace ikt::forms {

class TWinControl;
class TTimer;

// What every control has: a parent that owns it, a place in pixels relative to the parent, a
// font, visibility, a place in the tab order and what a screen reader announces of it. Every
// text is Windows-1250.
class TControl {
public:
    static constexpr int NoTabStop = -1;

    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    TWinControl* Parent() const { return parent_; }

    // The layout's name of the control, by which tests and assistive tools find it.
    void SetName(std::string_view name);
    const std::string& Name() const { return name_; }

    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }

    void SetVisible(bool visible);
    // Whether the control itself is shown, whatever its window's state.
    bool Visible() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;

    // Its place among its parent's controls when Tab moves the focus; NoTabStop keeps it out.
    void SetTabOrder(int order);
    int TabOrder() const { return tabOrder_; }
    void SetFocus();
    bool Focused() const;

    // What a screen reader announces where the visible text does not say it: a name for a
    // control without a caption, a description of what a value means.
    void SetAccessibleName(std::string_view text);
    void SetAccessibleDescription(std::string_view text);

    native::Control& Native() const { return *native_; }

protected:
    // `native` is made by the back end for this control; `parent` takes ownership of it.
    TControl(TWinControl* parent, native::Ptr<native::Control> native);

private:
    TWinControl* parent_;
    native::Ptr<native::Control> native_;
    std::string name_;
    TFont font_;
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
    TColor Color() const { return color_; }

    // The name assistive tools give the group that this control's radio buttons form (a panel
    // is that group itself); nothing on screen changes. Windows-1250.
    void SetRadioGroupName(std::string_view name);
    const std::string& RadioGroupName() const { return radioGroupName_; }

protected:
    TWinControl(TWinControl* parent, native::Ptr<native::Control> native, TColor color);

private:
    friend class TControl;
    friend class TTimer;

    std::vector<TControl*> controls_;
    std::vector<TTimer*> timers_;
    TColor color_;
    std::string radioGroupName_;
};

}  // namespace ikt::forms
