#include "forms/button.h"

#include "forms/application.h"

namespace ikt::forms {

TButton::TButton(TWinControl* parent) : TControl(parent, native::ControlKind::Button) {}

void TButton::SetCaption(std::string_view text) {
    caption_ = text;
    SetText(text);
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
