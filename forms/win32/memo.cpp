#include "forms/win32/native.h"

namespace ikt::forms::native {

Memo::Memo(const State& state, Events& events, Container* parent)
    : Implements(state, events, parent), background_(state.Color) {}

// Multi-line and read-only, without a horizontal scroll, so that its lines wrap at word
// boundaries; no scroll bars; the sunken edge of an edit box.
Part::Kind Memo::WindowKind() const {
    return {L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE, true};
}

// An edit box breaks lines at CR LF.
std::wstring Memo::WindowText() const {
    const std::wstring lines = FromUtf8(Shown().Text);
    std::wstring text;
    text.reserve(lines.size() + lines.size() / 8);
    for (wchar_t c : lines) {
        if (c == L'\n') {
            text += L'\r';
        }
        text += c;
    }
    return text;
}

void Memo::Apply(Property property) {
    if (property == Property::Color) {
        background_.Set(Shown().Color);
        if (Hwnd() != nullptr) {
            InvalidateRect(Hwnd(), nullptr, TRUE);
        }
        return;
    }
    Part::Apply(property);
}

// A read-only edit box asks for the colours of a static one.
HBRUSH Memo::SetColors(HDC dc) {
    SetTextColor(dc, ToColorRef(Shown().Font.Color));
    SetBkColor(dc, background_.Color());
    return background_.Handle();
}

}  // namespace ikt::forms::native
