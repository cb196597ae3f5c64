#include "forms/radio_button.h"

#include "forms/application.h"
#include "forms/text.h"

namespace ikt::forms {

// Only the checked button of a group is a tab stop; the others still take the focus on a click.
void TRadioButton::UpdateTabStop() {
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    UpdateTabStop();
    // Qt unchecks the group's previous button before it reports the new one as toggled on.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        UpdateTabStop();
        if (checked) {
            RunEventHandler(OnClick);
        }
    });
}

void TRadioButton::SetCaption(std::string_view text) { setText(FromWindows1250(text)); }

}  // namespace ikt::forms
