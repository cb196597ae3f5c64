#include <cstdlib>
#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "forms/application.h"
#include "forms/win32/native.h"

namespace ikt::forms::native {

namespace {

Backend* backend = nullptr;

// The rows come as RGBA; an icon takes BGRA with straight alpha, and a mask that alpha
// overrides.
HICON MakeIcon(int side, const unsigned char* rgba) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const auto rowBytes = static_cast<std::size_t>((side + 15) / 16 * 2);
    std::vector<unsigned char> maskBits(rowBytes * static_cast<std::size_t>(side), 0);
    HBITMAP mask = CreateBitmap(side, side, 1, 1, maskBits.data());
    HICON icon = nullptr;
    if (color != nullptr && mask != nullptr) {
        auto* out = static_cast<unsigned char*>(bits);
        const std::size_t pixels = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
        for (std::size_t i = 0; i < pixels; ++i) {
            out[4 * i + 0] = rgba[4 * i + 2];
            out[4 * i + 1] = rgba[4 * i + 1];
            out[4 * i + 2] = rgba[4 * i + 0];
            out[4 * i + 3] = rgba[4 * i + 3];
        }
        ICONINFO parts{TRUE, 0, 0, mask, color};
        icon = CreateIconIndirect(&parts);
    }
    if (color != nullptr) {
        DeleteObject(color);
    }
    if (mask != nullptr) {
        DeleteObject(mask);
    }
    return icon;
}

}  // namespace

Backend* TheBackend() { return backend; }

Backend::Backend() {
    dpi::BecomeAware();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    backend = this;
}

Backend::~Backend() {
    backend = nullptr;
    for (const Picture& picture : icons_) {
        DestroyIcon(picture.Icon);
    }
}

std::unique_ptr<Window> Backend::MakeWindow(const State& state, Events& events) {
    auto form = std::make_unique<Form>(state, events);
    if (!icons_.empty()) {
        form->SetIcons(Icon(true), Icon(false));
    }
    return form;
}

namespace {

std::unique_ptr<Part> MakePart(const State& state, Events& events, Container* parent) {
    switch (state.Kind) {
        case ControlKind::Panel:
            return std::make_unique<Panel>(state, events, parent);
        case ControlKind::Memo:
            return std::make_unique<Memo>(state, events, parent);
        case ControlKind::Label:
            return std::make_unique<Label>(state, events, parent);
        case ControlKind::Button:
            return std::make_unique<Button>(state, events, parent);
        case ControlKind::CheckBox:
            return std::make_unique<CheckBox>(state, events, parent);
        case ControlKind::RadioButton:
        case ControlKind::Form:
            break;
    }
    return std::make_unique<RadioButton>(state, events, parent);
}

}  // namespace

// Where its form's controls have their windows already, the new one gets its window at once,
// above the older ones.
std::unique_ptr<Control> Backend::MakeControl(const State& state, Events& events, Control& parent) {
    auto& holder = dynamic_cast<Container&>(parent);
    std::unique_ptr<Part> part = MakePart(state, events, &holder);
    if (holder.ChildrenMade()) {
        part->MakeWindow();
        SetWindowPos(part->Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return std::unique_ptr<Control>(dynamic_cast<Control*>(part.release()));
}

// Ends at its own ExitLoop or the program's end. The end, seen here, stays asked for the loops
// outside.
bool Backend::RunLoop() {
    if (quitting_) {
        return false;
    }
    bool done = false;
    loops_.push_back(&done);
    MSG message;
    while (!done) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            quitting_ = true;
            if (got == 0 && loops_.size() > 1) {
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            break;
        }
        Deliver(message);
    }
    loops_.pop_back();
    return !quitting_;
}

// The loop waits for a message: an empty one wakes it to see that it is done.
void Backend::ExitLoop() {
    if (!loops_.empty()) {
        *loops_.back() = true;
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    }
}

void Backend::Quit() {
    quitting_ = true;
    PostQuitMessage(0);
}

void Backend::ProcessEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for the loop that waits for it.
            quitting_ = true;
            if (!loops_.empty()) {
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            return;
        }
        Deliver(message);
    }
}

// Application-modal, as the platform's own error box: the box's owner is the active window,
// and every other window of the program takes no input until OK is pressed.
void Backend::ShowErrorBox(const std::string& title, const std::string& text) {
    HWND owner = GetActiveWindow();
    OtherWindowsDisabled others(owner);
    MessageBoxW(owner, FromUtf8(text).c_str(), FromUtf8(title).c_str(),
                MB_OK | MB_ICONSTOP | (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL));
}

int Backend::TextWidth(const TFont& font, const std::string& text) {
    return forms::TextWidth(font, 96, FromUtf8(text));
}

std::string Backend::ProgramFile() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return ToUtf8(path);
        }
        path.resize(path.size() * 2);
    }
}

// A program file that carries its own icon has it as every form's class icon already
// (form.cpp), made from the same pictures: setting them on each window again would only make
// the system convert the icon twice more per window.
void Backend::AddIconPicture(int side, const unsigned char* rgba) {
    if (FindResourceW(GetModuleHandleW(nullptr), L"MAINICON", RT_GROUP_ICON) != nullptr) {
        return;
    }
    HICON icon = MakeIcon(side, rgba);
    if (icon == nullptr) {
        return;
    }
    icons_.push_back({side, icon});
    for (Form* form : forms_) {
        form->SetIcons(Icon(true), Icon(false));
    }
}

void Backend::AddForm(Form& form) { forms_.push_back(&form); }

HICON Backend::Icon(bool big) const {
    const int wanted = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
    HICON best = nullptr;
    int bestDistance = 0;
    for (const Picture& picture : icons_) {
        int distance = std::abs(picture.Side - wanted);
        if (best == nullptr || distance < bestDistance) {
            best = picture.Icon;
            bestDistance = distance;
        }
    }
    return best;
}

// Tab and Shift+Tab go to the form layer, from wherever the focus is in a form; the keyboard is
// in use then, and focus rectangles show from now on.
void Deliver(const MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_MENU) >= 0) {
        if (Form* form = Form::Containing(message.hwnd)) {
            const Key key = GetKeyState(VK_SHIFT) >= 0 ? Key::Tab : Key::BackTab;
            if (form->Report().KeyPressed(key)) {
                SendMessageW(form->Hwnd(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS),
                             0);
                return;
            }
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void ReportEscapedError() noexcept {
    if (forms::Application == nullptr) {
        std::terminate();
    }
    forms::Application->HandleException(std::current_exception());
}

OtherWindowsDisabled::OtherWindowsDisabled(HWND except) {
    struct Search {
        HWND Except;
        std::vector<HWND> Found;
        bool Failed = false;
    } search{except, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) CALLBACK -> BOOL {
            auto& found = *reinterpret_cast<Search*>(data);
            if (window != found.Except && IsWindowVisible(window) && IsWindowEnabled(window)) {
                try {
                    found.Found.push_back(window);
                } catch (...) {
                    found.Failed = true;
                    return FALSE;
                }
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.Failed) {
        throw std::bad_alloc();
    }
    disabled_ = std::move(search.Found);
    for (HWND window : disabled_) {
        EnableWindow(window, FALSE);
    }
}

OtherWindowsDisabled::~OtherWindowsDisabled() {
    for (HWND window : disabled_) {
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
}

// The program's name is not needed here: the system gives the program file itself.
std::unique_ptr<Application> MakeApplication(const char* /*programName*/) {
    return std::make_unique<Backend>();
}

}  // namespace ikt::forms::native
