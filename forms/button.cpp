#include "forms/button.h"

#include "forms/application.h"
#include "forms/text.h"

namespace ikt::forms {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { RunEventHandler(OnClick); });
}

void TButton::SetCaption(std::string_view text) { setText(FromWindows1250(text)); }

}  // namespace ikt::forms
