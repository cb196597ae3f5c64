#include <cstdio>
#include <cstdlib>
#include <utility>

#include "forms/application.h"
#include "forms/win32/native.h"
#include "runtime/exceptions.h"

namespace ikt::forms::native {

namespace {

constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The class of every form, registered with the first. Its icon is the program file's own, where
// the file carries one.
ATOM FormClass(WNDPROC procedure) {
    static const ATOM atom = [procedure] {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hIcon = static_cast<HICON>(
            LoadImageW(instance, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
        windowClass.hIconSm = static_cast<HICON>(
            LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                       GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        windowClass.lpszClassName = L"IktForm";
        return RegisterClassExW(&windowClass);
    }();
    return atom;
}

bool formsMade = false;

// Where not even the first window can be made the program cannot go on: the user is told in
// an error box (where a box can still be shown, which a Windows user sees, unlike standard
// error) and on standard error, and the program ends with status 1.
void ReportNoDisplayIfFirst() {
    if (!formsMade) {
        constexpr const char* sentence =
            "No display to show the program on: its first window could not be made.";
        const std::string title =
            forms::Application != nullptr ? forms::Application->Title() : std::string();
        std::fprintf(stderr, "%s: %s\n", title.c_str(), sentence);
        MessageBoxW(nullptr, FromUtf8(sentence).c_str(), FromUtf8(title).c_str(),
                    MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
        std::_Exit(1);
    }
}

// How the program was asked to show its first window: maximised or minimised without
// activation are kept, anything else shows it normally.
int StartupShowCommand() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) != 0 &&
        (startup.wShowWindow == SW_SHOWMAXIMIZED || startup.wShowWindow == SW_SHOWMINNOACTIVE)) {
        return startup.wShowWindow;
    }
    return SW_SHOW;
}

}  // namespace

// The window is made at once, hidden; its controls' wait for its first showing.
Form::Form(const State& state, Events& events)
    : Implements(state, events, nullptr), dpi_(dpi::OfSystem()) {
    HWND window = CreateWindowExW(0, MAKEINTATOM(FormClass(WindowProcedure)), L"", FormStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        ReportNoDisplayIfFirst();
        throw EOutOfResources("Error creating window");
    }
    formsMade = true;
    dpi_ = dpi::OfWindow(window);
    Attach(window, false);
    if (Backend* backend = TheBackend()) {
        backend->AddForm(*this);
    }
}

Form::~Form() {
    if (Backend* backend = TheBackend()) {
        backend->RemoveForm(*this);
    }
}

Form* Form::Containing(HWND window) {
    HWND root = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
    if (root == nullptr || GetClassLongPtrW(root, GCW_ATOM) != FormClass(WindowProcedure)) {
        return nullptr;
    }
    return static_cast<Form*>(FromWindow(root));
}

void Form::SetIcons(HICON big, HICON small) {
    SendMessageW(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

// A hidden form keeps its new place and size until it is shown, and then takes them with the
// same move that shows it: under Wine every move of a window costs a round trip to the X server.
// Whether it is shown and takes input are its window's own.
void Form::Apply(Property property) {
    switch (property) {
        case Property::Bounds:
            placePending_ = true;
            if (IsWindowVisible(Hwnd())) {
                TakePlace(nullptr, SWP_NOACTIVATE);
            }
            break;
        case Property::Text:
            SetWindowTextW(Hwnd(), FromUtf8(Shown().Text).c_str());
            break;
        case Property::Enabled:
            EnableWindow(Hwnd(), Shown().Enabled);
            break;
        case Property::Visible:
        case Property::TabStop:
        case Property::Checked:
            break;
        default:
            Container::Apply(property);
    }
}

void Form::TakePlace(HWND after, UINT flags) {
    const Rect& bounds = Shown().Bounds;
    RECT outer = dpi::OuterRect(Scale(bounds.Width), Scale(bounds.Height), FormStyle, 0, dpi_);
    flags |= (placePending_ ? 0 : SWP_NOMOVE | SWP_NOSIZE) | (after != nullptr ? 0 : SWP_NOZORDER);
    SetWindowPos(Hwnd(), after, Scale(bounds.Left), Scale(bounds.Top), outer.right - outer.left,
                 outer.bottom - outer.top, flags);
    placePending_ = false;
}

// The form holds the focus itself when no control has it, so that keys reach it.
void Form::Focus() { ::SetFocus(Hwnd()); }

// Owned, it is kept above its owner and minimised with it, with no taskbar entry of its own. The
// program's main form comes up the first time as the program was started.
void Form::Show(Window* owner) {
    MakeChildren();
    HWND wanted = owner != nullptr ? static_cast<Form*>(owner)->Hwnd() : nullptr;
    if (GetWindow(Hwnd(), GW_OWNER) != wanted) {
        SetWindowLongPtrW(Hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(wanted));
    }
    const bool first = !std::exchange(shownBefore_, true);
    if (first && Shown().Main) {
        const int command = StartupShowCommand();
        TakePlace(nullptr, SWP_NOACTIVATE);
        ShowWindow(Hwnd(), command);
        if (command == SW_SHOWMINNOACTIVE) {
            return;
        }
    } else {
        TakePlace(HWND_TOP, SWP_SHOWWINDOW);
    }
    SetForegroundWindow(Hwnd());
}

void Form::Hide() { ShowWindow(Hwnd(), SW_HIDE); }

bool Form::OnScreen() const { return IsWindowVisible(Hwnd()) && !IsIconic(Hwnd()); }

void Form::Announce(const std::string& text) {
    if (AccessibilityService* service = TheBackend()->Accessibility()) {
        service->Announce(Hwnd(), FromUtf8(text));
    }
}

void Form::ChangeDpi(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    SetWindowPos(Hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FitRadioGroup();
    for (Part* child : Children()) {
        child->Rescale();
    }
}

LRESULT Form::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Report().CloseRequested();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
                Report().Activated();
                if (GetFocus() == nullptr) {
                    ::SetFocus(Hwnd());
                }
                return 0;
            }
            break;
        case WM_SETFOCUS:
            return 0;
        case WM_DPICHANGED:
            ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_SYSCOLORCHANGE:
            RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            break;
        default:
            break;
    }
    return Container::Receive(message, wParam, lParam);
}

}  // namespace ikt::forms::native
