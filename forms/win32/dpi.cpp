#include "forms/win32/native.h"

namespace ikt::forms::dpi {

namespace {

// A function of user32 that older systems lack, or null there.
template <typename Function>
Function Lookup(const char* name) {
    FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

using SetAwarenessContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetWindowDpi = UINT(WINAPI*)(HWND);
using GetSystemDpi = UINT(WINAPI*)();
using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

}  // namespace

// Per monitor where the system knows it, so that a window keeps its layout's proportions on each
// screen; the manifest says the same, and what it set already stays.
void BecomeAware() {
    static const auto set = Lookup<SetAwarenessContext>("SetProcessDpiAwarenessContext");
    if (set != nullptr) {
        set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    } else {
        SetProcessDPIAware();
    }
}

int OfSystem() {
    static const auto get = Lookup<GetSystemDpi>("GetDpiForSystem");
    if (get != nullptr) {
        return static_cast<int>(get());
    }
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

int OfWindow(HWND window) {
    static const auto get = Lookup<GetWindowDpi>("GetDpiForWindow");
    UINT dpi = get != nullptr ? get(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : OfSystem();
}

RECT OuterRect(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi) {
    static const auto adjust = Lookup<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, clientWidth, clientHeight};
    if (adjust != nullptr) {
        adjust(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
    return rect;
}

}  // namespace ikt::forms::dpi
