#include "forms/qt/native.h"

namespace ikt::forms::native {

// A click reports; so does a change of the check that did not come from the form layer (an
// assistive tool's toggle action sets it directly).
CheckBox::CheckBox(const State& state, Events& events, QWidget* parent)
    : QCheckBox(parent), Part(*this, state, events) {
    connect(this, &QCheckBox::clicked, this, [this] { Report().Clicked(); });
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked != Shown().Checked) {
            Report().Clicked();
        }
    });
}

}  // namespace ikt::forms::native
