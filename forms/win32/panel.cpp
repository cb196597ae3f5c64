#include "forms/win32/native.h"

namespace ikt::forms {

namespace native {

namespace {

const wchar_t* PanelClass(WNDPROC procedure) {
    static const ATOM atom = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = L"IktPanel";
        return RegisterClassExW(&windowClass);
    }();
    return MAKEINTATOM(atom);
}

}  // namespace

Panel::Panel(TPanel& owner, Control* parent) : WinControl(owner, parent, clBtnFace) { Created(); }

Control::Kind Panel::WindowKind() const {
    return {PanelClass(WindowProcedure), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, false};
}

// The background is erased in the panel's colour; the bevel is the system's raised edge, one
// pixel wide.
LRESULT Panel::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Window(), &paint);
        RECT rect{};
        GetClientRect(Window(), &rect);
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        EndPaint(Window(), &paint);
        return 0;
    }
    return WinControl::Receive(message, wParam, lParam);
}

}  // namespace native

TPanel::TPanel(TWinControl* parent)
    : TWinControl(parent,
                  native::Ptr<native::Control>(new native::Panel(*this, native::PartOf(parent))),
                  clBtnFace) {
    SetColor(clBtnFace);
}

}  // namespace ikt::forms
