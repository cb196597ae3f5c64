#include <cstdlib>
#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/win32/native.h"

namespace ikt::forms {

namespace native {

void Deleter::operator()(Application* part) const { delete part; }

Application::Application() {
    dpi::BecomeAware();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

Application::~Application() {
    for (const Picture& picture : icons_) {
        DestroyIcon(picture.Icon);
    }
}

void Application::AddIcon(int side, HICON icon) { icons_.push_back({side, icon}); }

HICON Application::Icon(bool big) const {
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

void Deliver(const MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_MENU) >= 0) {
        if (Form* form = Form::Containing(message.hwnd)) {
            form->FocusNext(GetKeyState(VK_SHIFT) >= 0);
            return;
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

void OtherWindowsDisabled::Restore() {
    for (HWND window : disabled_) {
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
    disabled_.clear();
}

}  // namespace native

namespace {

std::wstring ProgramFile() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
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

std::string TitleFromProgramFile(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    std::wstring title = FromUtf8(name);
    if (title.size() > 1) {
        CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));
    }
    return ToUtf8(title);
}

// The program's name is not needed here: the system gives the program file itself.
TApplication::TApplication(const char*) : native_(new native::Application()) {
    Application = this;
    title_ = TitleFromProgramFile(ToUtf8(ProgramFile()));
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    try {
        static_cast<native::Form&>(mainForm_->Native()).ShowWith(StartupShowCommand());
    } catch (...) {
        HandleException(std::current_exception());
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        native::Deliver(message);
    }
    native_->quitting = true;
}

void TApplication::Terminate() {
    native_->quitting = true;
    PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for the loop that waits for it.
            native_->quitting = true;
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        native::Deliver(message);
    }
}

// The rows come as RGBA; an icon takes BGRA with straight alpha, and a mask that alpha
// overrides. A program file that carries its own icon has it as every form's class icon
// already (form.cpp), made from the same pictures: setting them on each window again would only
// make the system convert the icon twice more per window.
void TApplication::AddIconPicture(int side, const unsigned char* rgba) {
    if (side <= 0 || rgba == nullptr ||
        FindResourceW(GetModuleHandleW(nullptr), L"MAINICON", RT_GROUP_ICON) != nullptr) {
        return;
    }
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
    if (icon == nullptr) {
        return;
    }
    native_->AddIcon(side, icon);
    for (TForm* form : forms_) {
        for (bool big : {true, false}) {
            SendMessageW(form->Native().Window(), WM_SETICON, big ? ICON_BIG : ICON_SMALL,
                         reinterpret_cast<LPARAM>(native_->Icon(big)));
        }
    }
}

// Application-modal, as the platform's own error box: the box's owner is the active window,
// and every other window of the program takes no input until OK is pressed.
void TApplication::ShowErrorBox(const std::string& caption, const std::string& text) {
    HWND owner = GetActiveWindow();
    native::OtherWindowsDisabled others(owner);
    MessageBoxW(owner, FromWindows1250(text).c_str(), FromUtf8(caption).c_str(),
                MB_OK | MB_ICONSTOP | (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL));
}

}  // namespace ikt::forms
