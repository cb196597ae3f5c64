#include "forms/win32/native.h"

namespace ikt::forms {

namespace native {

Memo::Memo(TMemo& owner, Control* parent) : Control(owner, parent), background_(clWindow) {
    Created();
}

// Multi-line and read-only, without a horizontal scroll, so that its lines wrap at word
// boundaries; no scroll bars; the sunken edge of an edit box.
Control::Kind Memo::WindowKind() const {
    return {L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE, true};
}

// An edit box breaks lines at CR LF.
void Memo::ShowLines(std::string_view lines) {
    std::wstring text;
    text.reserve(lines.size() + lines.size() / 8);
    for (wchar_t c : FromWindows1250(lines)) {
        if (c == L'\n') {
            text += L'\r';
        }
        text += c;
    }
    SetText(std::move(text));
}

void Memo::SetColor(TColor color) {
    background_.Set(color);
    if (Window() != nullptr) {
        InvalidateRect(Window(), nullptr, TRUE);
    }
}

// A read-only edit box asks for the colours of a static one.
HBRUSH Memo::Colors(HDC dc) {
    SetTextColor(dc, ToColorRef(Font().Color));
    SetBkColor(dc, background_.Color());
    return background_.Handle();
}

}  // namespace native

TMemo::TMemo(TWinControl* parent)
    : TControl(parent,
               native::Ptr<native::Control>(new native::Memo(*this, native::PartOf(parent)))) {
    SetColor(clWindow);
}

void TMemo::ClearLines() {
    lines_.clear();
    static_cast<native::Memo&>(Native()).ShowLines(lines_);
}

void TMemo::AppendLine(std::string_view text) {
    lines_ += text;
    lines_ += '\n';
    static_cast<native::Memo&>(Native()).ShowLines(lines_);
}

void TMemo::SetColor(TColor color) {
    color_ = color;
    static_cast<native::Memo&>(Native()).SetColor(color);
}

}  // namespace ikt::forms
