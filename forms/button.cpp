#include "forms/button.h"

#include "forms/application.h"
#include "forms/form.h"

namespace ikt::forms {

TButton::TButton(TWinControl* parent) : TControl(parent, native::ControlKind::Button) {}

// The new caption of the button that has the focus is told as a notification of its form too:
// not every platform's event for a changed name carries a text a screen reader reads out.
void TButton::SetCaption(std::string_view text) {
    const bool tell = Focused() && caption_ != text;
    caption_ = text;
    SetText(text);
    if (tell) {
        Form().Announce(text);
    }
}

void TButton::Click() {
    if (Enabled()) {
        RunEventHandler(OnClick);
    }
}

// Enter presses the button that has the focus.
bool TButton::KeyPressed(native::Key key) {
    if (key == native::Key::Enter) {
        Click();
        return true;
    }
    return TControl::KeyPressed(key);
}

}  // namespace ikt::forms
