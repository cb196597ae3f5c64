#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "forms/application.h"
#include "forms/win32/native.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

namespace native {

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

}  // namespace

Form::Form(TForm& owner) : WinControl(owner, nullptr, clBtnFace), dpi_(dpi::OfSystem()) {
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
    ApplyAnnotations();
    if (forms::Application != nullptr) {
        for (bool big : {true, false}) {
            if (HICON icon = forms::Application->Native().Icon(big)) {
                SendMessageW(window, WM_SETICON, big ? ICON_BIG : ICON_SMALL,
                             reinterpret_cast<LPARAM>(icon));
            }
        }
    }
}

Form* Form::Containing(HWND window) {
    HWND root = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
    if (root == nullptr || GetClassLongPtrW(root, GCW_ATOM) != FormClass(WindowProcedure)) {
        return nullptr;
    }
    return static_cast<Form*>(FromWindow(root));
}

void Form::Place(const Bounds& bounds) {
    designed_ = bounds;
    movePending_ = sizePending_ = true;
    ApplyIfShown();
}

void Form::MoveTo(int left, int top) {
    designed_.Left = left;
    designed_.Top = top;
    movePending_ = true;
    ApplyIfShown();
}

void Form::Resize(int clientWidth, int clientHeight) {
    designed_.Width = clientWidth;
    designed_.Height = clientHeight;
    sizePending_ = true;
    ApplyIfShown();
}

// A hidden form keeps its new place and size until it is shown, and then takes them with the same
// move that shows it: under Wine every move of a window costs a round trip to the X server.
void Form::ApplyIfShown() {
    if (IsWindowVisible(Window())) {
        Apply(nullptr, SWP_NOACTIVATE);
    }
}

// The place and size still to be taken, with `flags` and at `after` in the stacking order (none:
// where it is).
void Form::Apply(HWND after, UINT flags) {
    RECT outer =
        dpi::OuterRect(Scale(designed_.Width), Scale(designed_.Height), FormStyle, 0, dpi_);
    flags |= (movePending_ ? 0 : SWP_NOMOVE) | (sizePending_ ? 0 : SWP_NOSIZE) |
             (after != nullptr ? 0 : SWP_NOZORDER);
    SetWindowPos(Window(), after, Scale(designed_.Left), Scale(designed_.Top),
                 outer.right - outer.left, outer.bottom - outer.top, flags);
    movePending_ = sizePending_ = false;
}

// The outer corner, frame included, and the client area's size; those still to be taken as they
// will be.
Bounds Form::Current() const {
    RECT outer{}, client{};
    GetWindowRect(Window(), &outer);
    GetClientRect(Window(), &client);
    Bounds now{Unscale(outer.left), Unscale(outer.top), Unscale(client.right),
               Unscale(client.bottom)};
    if (movePending_) {
        now.Left = designed_.Left;
        now.Top = designed_.Top;
    }
    if (sizePending_) {
        now.Width = designed_.Width;
        now.Height = designed_.Height;
    }
    return now;
}

void Form::Show(bool visible) {
    if (visible) {
        ShowWith(std::nullopt);
    } else {
        ShowWindow(Window(), SW_HIDE);
    }
}

bool Form::Shown() const { return (GetWindowLongPtrW(Window(), GWL_STYLE) & WS_VISIBLE) != 0; }

// A window shown from OnShow (a modal one) comes up first and alone. Once the program is told to
// end, this one stays off screen.
void Form::ShowWith(std::optional<int> command) {
    if (IsWindowVisible(Window())) {
        return;
    }
    RunEventHandler(static_cast<TForm&>(Owner()).OnShow);
    if ((forms::Application != nullptr && forms::Application->Native().quitting) ||
        IsWindowVisible(Window())) {
        return;
    }
    MakeChildren();
    if (command) {
        Apply(nullptr, SWP_NOACTIVATE);
        ShowWindow(Window(), *command);
        if (*command == SW_SHOWMINNOACTIVE) {
            return;
        }
    } else {
        Apply(HWND_TOP, SWP_SHOWWINDOW);
    }
    SetForegroundWindow(Window());
}

// The program's end, asked for meanwhile, ends this loop and stays asked for the loops outside.
void Form::RunModalLoop() {
    bool done = false;
    modalDone_ = &done;
    MSG message;
    while (!done) {
        BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) {
                if (forms::Application != nullptr) {
                    forms::Application->Native().quitting = true;
                }
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            break;
        }
        Deliver(message);
    }
    modalDone_ = nullptr;
}

// The close goes ahead only once OnClose has run to its end; an error in it keeps the form open.
void Form::RequestClose() {
    auto& owner = static_cast<TForm&>(Owner());
    TCloseAction action = TCloseAction::caHide;
    if (owner.OnClose && !RunEventHandler([&] { owner.OnClose(action); })) {
        return;
    }
    if (action == TCloseAction::caNone) {
        return;
    }
    // The main form stays on screen until the program ends and destroys it.
    if (forms::Application != nullptr && forms::Application->MainForm() == &owner) {
        forms::Application->Terminate();
    } else if (modalDone_ != nullptr) {
        // Hidden by ShowModal once the other windows take input again, so that the activation
        // passes back to them.
        *modalDone_ = true;
    } else {
        ShowWindow(Window(), SW_HIDE);
    }
}

std::vector<Control*> Form::TabChain() const {
    std::vector<Control*> chain;
    for (TControl* control : static_cast<const TForm&>(Owner()).TabChain()) {
        chain.push_back(&control->Native());
    }
    return chain;
}

// Shown and enabled, itself and every parent up to the form.
bool Form::Reachable(const Control& control) const {
    if (control.Window() == nullptr) {
        return false;
    }
    for (const Control* part = &control; part != nullptr && part != this; part = part->Parent()) {
        if (!part->Shown() || !part->IsEnabled()) {
            return false;
        }
    }
    return true;
}

bool Form::CanFocus(const Control& control, const Control* leaving) const {
    if (leaving != nullptr &&
        (&control == leaving || IsChild(leaving->Window(), control.Window()))) {
        return false;
    }
    return control.IsTabStop() && Reachable(control);
}

// From `from`'s place in the chain (or from its start or end) round to the first control that
// can take the focus. When `leaving` has it and nothing else can take it, the form holds it.
void Form::FocusFrom(const Control* from, bool forward, const Control* leaving) {
    const std::vector<Control*> chain = TabChain();
    const auto count = static_cast<std::ptrdiff_t>(chain.size());
    std::ptrdiff_t start = forward ? -1 : count;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (chain[static_cast<std::size_t>(i)] == from) {
            start = i;
        }
    }
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        std::ptrdiff_t at = ((start + (forward ? step : -step)) % count + count) % count;
        Control* candidate = chain[static_cast<std::size_t>(at)];
        if (CanFocus(*candidate, leaving)) {
            ::SetFocus(candidate->Window());
            return;
        }
    }
    if (leaving != nullptr) {
        lastFocus_ = nullptr;
        ::SetFocus(Window());
    }
}

void Form::FocusNext(bool forward) {
    HWND focus = GetFocus();
    Control* from = nullptr;
    for (Control* control : TabChain()) {
        if (control->Window() == focus) {
            from = control;
        }
    }
    FocusFrom(from, forward, nullptr);
    // The keyboard is in use: focus rectangles show from now on.
    SendMessageW(Window(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void Form::FocusPast(const Control& leaving) {
    HWND focus = GetFocus();
    const Control* from = &leaving;
    for (Control* control : TabChain()) {
        if (control->Window() == focus) {
            from = control;
        }
    }
    FocusFrom(from, true, &leaving);
}

// An activated form gives the focus back to the control that last held it, or, if that one is
// out of reach now, to the next one; the first time to the first control in its tab order.
void Form::RestoreFocus() {
    Control* last = lastFocus_;
    if (last != nullptr && Reachable(*last)) {
        ::SetFocus(last->Window());
        return;
    }
    FocusFrom(last, true, last);
}

void Form::ChangeDpi(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    SetWindowPos(Window(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (TControl* child : static_cast<TForm&>(Owner()).Controls()) {
        child->Native().Rescale();
    }
}

LRESULT Form::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            RequestClose();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
                RestoreFocus();
                // With no control to take it, the form holds the focus, so that keys reach it.
                if (GetFocus() == nullptr) {
                    ::SetFocus(Window());
                }
                return 0;
            }
            break;
        case WM_SETFOCUS:
            RestoreFocus();
            return 0;
        case WM_DPICHANGED:
            ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_SYSCOLORCHANGE:
            RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            break;
        default:
            break;
    }
    return WinControl::Receive(message, wParam, lParam);
}

}  // namespace native

TForm::TForm()
    : TWinControl(nullptr, native::Ptr<native::Control>(new native::Form(*this)), clBtnFace) {}

TForm::~TForm() = default;

void TForm::SetCaption(std::string_view text) {
    caption_ = text;
    SetWindowTextW(Native().Window(), FromWindows1250(text).c_str());
}

void TForm::SetDesignedPosition(int left, int top) {
    static_cast<native::Form&>(Native()).MoveTo(left, top);
}

void TForm::SetClientSize(int width, int height) {
    static_cast<native::Form&>(Native()).Resize(width, height);
}

void TForm::Show() { static_cast<native::Form&>(Native()).ShowWith(std::nullopt); }

void TForm::Close() { SendMessageW(Native().Window(), WM_CLOSE, 0, 0); }

void TForm::Announce(std::string_view text) {
    native::Announce(Native().Window(), FromWindows1250(text));
}

// The window was made with the form, hidden; nothing is left to do.
void TForm::CreateHandle() {}

// The other forms take no input until this one closes; then the window that was active before
// it is active again, as the platform does for the owner of a dialog.
void TForm::ShowModal() {
    auto& form = static_cast<native::Form&>(Native());
    HWND before = GetActiveWindow();
    TForm* outer = Application != nullptr ? std::exchange(Application->modalForm_, this) : nullptr;
    form.ApplyAnnotations();  // a dialog while it is shown modally
    auto endModal = [&] {
        if (Application != nullptr) {
            Application->modalForm_ = outer;
        }
        form.ApplyAnnotations();
    };
    try {
        // Owned by the main form while that is on screen, as a dialog is: kept above it and
        // minimised with it, with no taskbar button of its own. Before the main form is shown
        // it stands alone.
        TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
        HWND owner = main != nullptr && main != this ? main->Native().Window() : nullptr;
        const bool owned = owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner);
        HWND wanted = owned ? owner : nullptr;
        if (GetWindow(form.Handle(), GW_OWNER) != wanted) {
            SetWindowLongPtrW(form.Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(wanted));
        }
        native::OtherWindowsDisabled others(form.Window());
        form.ShowWith(std::nullopt);
        if (IsWindowVisible(form.Window())) {
            form.RunModalLoop();
        }
        others.Restore();
        ShowWindow(form.Window(), SW_HIDE);
    } catch (...) {
        endModal();
        throw;
    }
    endModal();
    if (before != nullptr && before != form.Window() && IsWindowVisible(before)) {
        SetForegroundWindow(before);
    }
}

}  // namespace ikt::forms
