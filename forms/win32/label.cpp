#include "forms/win32/native.h"

namespace ikt::forms {

namespace native {

Label::Label(TLabel& owner, Control* parent) : Control(owner, parent) { Created(); }

// A static text on one line, '&' shown as it is.
Control::Kind Label::WindowKind() const {
    return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, true};
}

// Measuring waits for the window: until then the label keeps its laid-out width.
void Label::MakeWindow() {
    if (Window() == nullptr) {
        designed_.Width = Unscale(TextWidth(Font(), Dpi(), Text()));
        Control::MakeWindow();
    }
}

void Label::SetCaption(std::string_view text) {
    SetText(FromWindows1250(text));
    Measure();
}

void Label::SetColor(TColor color) {
    own_.reset();
    own_.emplace(color);
    if (Window() != nullptr) {
        InvalidateRect(Window(), nullptr, TRUE);
    }
}

void Label::ApplyFont(const TFont& font) {
    Control::ApplyFont(font);
    Measure();
}

void Label::Measure() {
    if (Window() == nullptr) {
        return;
    }
    const int width = TextWidth(Font(), Dpi(), Text());
    designed_.Width = Unscale(width);
    SetWindowPos(Window(), nullptr, 0, 0, width, Scale(designed_.Height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Opaque: the static text fills its rectangle with this brush before it draws the text.
HBRUSH Label::Colors(HDC dc) {
    if (!own_) {
        return ParentColors(dc);
    }
    SetTextColor(dc, ToColorRef(Font().Color));
    SetBkColor(dc, own_->Color());
    return own_->Handle();
}

}  // namespace native

TLabel::TLabel(TWinControl* parent)
    : TControl(parent,
               native::Ptr<native::Control>(new native::Label(*this, native::PartOf(parent)))) {}

void TLabel::SetCaption(std::string_view text) {
    caption_ = text;
    static_cast<native::Label&>(Native()).SetCaption(text);
}

void TLabel::SetColor(TColor color) {
    color_ = color;
    static_cast<native::Label&>(Native()).SetColor(color);
}

TColor TLabel::Color() const { return color_.value_or(Parent()->Color()); }

}  // namespace ikt::forms
