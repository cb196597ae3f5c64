#include "forms/win32/native.h"

namespace ikt::forms::native {

Panel::Panel(const State& state, Events& events, Container* parent)
    : Implements(state, events, parent) {}

Part::Kind Panel::WindowKind() const {
    static const ATOM panelClass = RegisterPlainClass(L"IktPanel", WindowProcedure);
    return {MAKEINTATOM(panelClass), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, false};
}

// The background is erased in the panel's colour; the bevel is the system's raised edge, one
// pixel wide.
LRESULT Panel::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Hwnd(), &paint);
        RECT rect{};
        GetClientRect(Hwnd(), &rect);
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        EndPaint(Hwnd(), &paint);
        return 0;
    }
    return Container::Receive(message, wParam, lParam);
}

std::string Panel::AccessibleName() const {
    const std::string& own = Shown().Accessible.Name;
    return own.empty() ? Shown().Accessible.Group : own;
}

}  // namespace ikt::forms::native
