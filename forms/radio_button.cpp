#include "forms/radio_button.h"

#include "forms/text.h"

namespace ikt::forms {

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && OnClick) {
            OnClick();
        }
    });
}

void TRadioButton::SetCaption(std::string_view text) {
    setText(FromWindows1250(text));
}

}  // namespace ikt::forms
