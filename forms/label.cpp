#include "forms/label.h"

#include "forms/application.h"
#include "forms/form.h"

namespace ikt::forms {

TLabel::TLabel(TWinControl* parent) : TControl(parent, native::ControlKind::Label) {}

void TLabel::SetCaption(std::string_view text) {
    caption_ = text;
    SetText(text);
}

// A new text or font, or a width other than its text's, has it measured again.
void TLabel::Changed(native::Property property) {
    using native::Property;
    const bool resized = property == Property::Bounds && State().Bounds.Width != width_;
    if (property == Property::Text || property == Property::Font || resized) {
        measured_ = false;
        if (Form().Visible()) {
            Measure();
        }
    }
}

void TLabel::SetColor(TColor color) {
    Change().Color = color;
    Change().OwnColor = true;
    Apply(native::Property::Color);
}

TColor TLabel::Color() const { return State().OwnColor ? State().Color : Parent()->Color(); }

void TLabel::ApplyHeldBack() {
    Measure();
    TControl::ApplyHeldBack();
}

// Its width follows its text in its font; its left edge and height stay.
void TLabel::Measure() {
    if (measured_) {
        return;
    }
    measured_ = true;
    width_ = Application->Native().TextWidth(Font(), State().Text);
    if (State().Bounds.Width != width_) {
        Change().Bounds.Width = width_;
        Apply(native::Property::Bounds);
    }
}

}  // namespace ikt::forms
