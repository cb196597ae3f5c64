#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace ikt::forms {

// A push button that is never a default button; OnClick runs on every press, by the mouse, by
// Space, or by Enter while the button has the focus.
class TButton : public TControl {
public:
    explicit TButton(TWinControl* parent);

    void SetCaption(std::string_view text);
    const std::string& Caption() const { return caption_; }
    // Presses the button as a click would: a greyed-out button does nothing.
    void Click();

    std::function<void()> OnClick;

protected:
    bool CanTakeTabStop() const override { return true; }
    void Clicked() override { Click(); }
    bool KeyPressed(native::Key key) override;

private:
    std::string caption_;
};

}  // namespace ikt::forms
