// The Windows start-up floor: a bare Win32 program (user32, gdi32, comctl32, the W functions)
// with the quiz's two windows at the same outer positions and client sizes, the same kinds and
// number of controls at the layout's places, Tahoma at the layout's pixel heights and the
// program's own manifest (common controls 6, per-monitor DPI). When its main window is first
// shown it shows the notice modally, with a message loop of its own and the main window taking
// no input meanwhile, and makes the main window's controls once the notice is closed; it does
// nothing else. Closing the main window destroys it and ends the program with 0, the notice
// destroyed after it. Measured beside ikt-kviz.exe under the same Wine, it leaves only the
// quiz's own cost.
//
// It makes each window's controls as that window comes on screen, as the program's form layer
// does: a floor that made the main window's 33 controls before the notice would be slower than
// the program, not a floor.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstddef>

namespace {

constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr wchar_t FormClass[] = L"FloorForm";
constexpr wchar_t PanelClass[] = L"FloorPanel";

int dpi = 96;

int Scale(int pixels) { return MulDiv(pixels, dpi, 96); }

// One font per height and weight, made on first use: Tahoma, a negative height for the
// character height in pixels.
HFONT Face(int pixels, bool bold) {
    struct Entry {
        int Pixels;
        bool Bold;
        HFONT Font;
    };
    static Entry fonts[8];
    static int count = 0;
    for (int i = 0; i < count; ++i) {
        if (fonts[i].Pixels == pixels && fonts[i].Bold == bold) {
            return fonts[i].Font;
        }
    }
    HFONT font = CreateFontW(-Scale(pixels), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    if (count < 8) {
        fonts[count++] = {pixels, bold, font};
    }
    return font;
}

enum class Kind { Label, Memo, Button, Check, Radio, FirstRadio, Panel };

// One control as laid out; `OnPanel` puts it on the main window's panel, made before it.
struct Layout {
    Kind What;
    bool OnPanel;
    int X, Y, W, H;
    const wchar_t* Text;
    int Pixels;
    bool Bold;
    DWORD State;  // WS_VISIBLE, WS_DISABLED
    bool Checked;
};

constexpr DWORD Shown = WS_VISIBLE;
constexpr DWORD Greyed = WS_VISIBLE | WS_DISABLED;

constexpr Layout NoticeLayout[] = {
    {Kind::Memo, false, 8, 8, 417, 89,
     L"Látogass el a www.example.com -ra\r\n\r\nNézz be a www.example.org -ra\r\n", 21, false,
     Shown, false},
    {Kind::Button, false, 136, 112, 137, 25, L"OK", 16, false, Shown, false},
};

// The program's main window: 10 labels, 5 memos, 7 radio buttons, 4 tick boxes, 4 buttons and
// a panel with 2 radio buttons, with their first texts and states.
constexpr Layout MainLayout[] = {
    {Kind::Label, false, 696, 26, 151, 16, L"Kérdések/Helyes válaszok:", 13, false, Shown, false},
    {Kind::Label, false, 779, 48, 42, 16, L"0", 13, true, Shown, false},
    {Kind::Label, false, 19, 24, 54, 19, L"0", 16, true, Shown, false},
    {Kind::Label, false, 736, 48, 23, 16, L"0", 13, true, Shown, false},
    {Kind::Label, false, 765, 48, 8, 16, L"/", 13, true, Shown, false},
    {Kind::Label, false, 715, 256, 10, 19, L"0", 16, true, Shown, false},
    {Kind::Label, false, 738, 256, 88, 19, L"másodperc", 16, true, Shown, false},
    {Kind::Label, false, 708, 199, 80, 19, L"Eltelt idő:", 16, true, Shown, false},
    {Kind::Label, false, 738, 231, 35, 19, L"perc", 16, true, Shown, false},
    {Kind::Label, false, 715, 231, 10, 19, L"0", 16, true, Shown, false},
    {Kind::Memo, false, 57, 8, 608, 105, L"", 13, false, Shown, false},
    {Kind::Memo, false, 57, 119, 608, 75, L"", 13, false, Shown, false},
    {Kind::Memo, false, 57, 200, 608, 75, L"", 13, false, Shown, false},
    {Kind::Memo, false, 57, 281, 608, 75, L"", 13, false, Shown, false},
    {Kind::Memo, false, 57, 363, 608, 75, L"", 13, false, Shown, false},
    {Kind::FirstRadio, false, 102, 441, 113, 17, L"M1.1 Hardver", 13, false, Shown, false},
    {Kind::Radio, false, 102, 473, 113, 17, L"M1.2 Szoftver", 13, false, Shown, false},
    {Kind::Radio, false, 102, 511, 180, 17, L"M1.3 Információs hálózatok", 13, false, Shown, false},
    {Kind::Radio, false, 352, 441, 209, 17, L"M1.4 Az IKT a mindennapokban", 13, false, Shown,
     false},
    {Kind::Radio, false, 352, 473, 113, 17, L"M1.5 Biztonság", 13, false, Shown, false},
    {Kind::Radio, false, 352, 512, 210, 17, L"M1.6 A szerzői jog és a törvény", 13, false, Shown,
     false},
    {Kind::Check, false, 19, 143, 21, 10, L"", 13, false, Shown, false},
    {Kind::Check, false, 19, 218, 17, 17, L"", 13, false, Shown, false},
    {Kind::Check, false, 19, 302, 17, 17, L"", 13, false, Shown, false},
    {Kind::Check, false, 20, 380, 17, 17, L"", 13, false, Shown, false},
    {Kind::Button, false, 684, 503, 75, 25, L"Vissza", 13, false, Greyed, false},
    {Kind::Button, false, 765, 503, 75, 25, L"Következő", 13, false, Greyed, false},
    {Kind::Button, false, 765, 503, 75, 25, L"Értékel", 13, false, WS_DISABLED, false},
    {Kind::Button, false, 715, 102, 100, 55, L"START", 16, true, Shown, false},
    {Kind::Panel, false, 715, 380, 100, 81, L"", 13, false, Shown, false},
    {Kind::FirstRadio, true, 16, 48, 73, 17, L"Véletlen", 13, false, Shown, false},
    {Kind::Radio, true, 16, 9, 65, 17, L"Sorban", 13, false, Shown, true},
    {Kind::Radio, false, 530, 473, 82, 17, L"mind", 13, false, Shown, true},
};

struct WindowKind {
    const wchar_t* ClassName;
    DWORD Style;
    DWORD ExStyle;
};

WindowKind KindOf(Kind kind) {
    switch (kind) {
        case Kind::Label:
            return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
        case Kind::Memo:
            // Multi-line without a horizontal scroll: its lines wrap at word boundaries.
            return {L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_TABSTOP,
                    WS_EX_CLIENTEDGE};
        case Kind::Button:
            return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
        case Kind::Check:
            return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
        case Kind::FirstRadio:
            return {L"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 0};
        case Kind::Radio:
            return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
        case Kind::Panel:
            break;
    }
    return {PanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
}

template <std::size_t N>
void MakeControls(HWND window, const Layout (&layout)[N]) {
    HWND panel = nullptr;
    for (const Layout& row : layout) {
        const WindowKind kind = KindOf(row.What);
        HWND control =
            CreateWindowExW(kind.ExStyle, kind.ClassName, row.Text,
                            WS_CHILD | WS_CLIPSIBLINGS | kind.Style | row.State, Scale(row.X),
                            Scale(row.Y), Scale(row.W), Scale(row.H), row.OnPanel ? panel : window,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
        if (row.What == Kind::Panel) {
            panel = control;
            continue;
        }
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Face(row.Pixels, row.Bold)),
                     FALSE);
        if (row.Checked) {
            SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
        }
    }
}

// A top-level window with its outer corner at (left, top) and the given client size.
HWND MakeForm(const wchar_t* caption, int left, int top, int clientWidth, int clientHeight) {
    RECT outer{0, 0, Scale(clientWidth), Scale(clientHeight)};
    AdjustWindowRectExForDpi(&outer, FormStyle, FALSE, 0, static_cast<UINT>(dpi));
    return CreateWindowExW(0, FormClass, caption, FormStyle, Scale(left), Scale(top),
                           outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

HWND mainWindow = nullptr;
HWND notice = nullptr;
bool noticeDone = false;
bool mainShown = false;

// Modal: the main window takes no input while the notice's own loop runs; the notice is
// hidden again once the main window takes input, so that the activation goes back to it.
void ShowNoticeModally() {
    EnableWindow(mainWindow, FALSE);
    MakeControls(notice, NoticeLayout);
    SetWindowPos(notice, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(notice);
    noticeDone = false;
    MSG message;
    while (!noticeDone) {
        BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) {
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    EnableWindow(mainWindow, TRUE);
    ShowWindow(notice, SW_HIDE);
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SHOWWINDOW:
            // Sent before the window is on screen: the notice comes up first, alone.
            if (window == mainWindow && wParam != 0 && !mainShown) {
                mainShown = true;
                ShowNoticeModally();
                MakeControls(mainWindow, MainLayout);
            }
            break;
        case WM_CLOSE:
            // The notice ends its loop; the main window is destroyed, as by default.
            if (window == notice) {
                noticeDone = true;
                return 0;
            }
            break;
        case WM_DESTROY:
            if (window == mainWindow) {
                PostQuitMessage(0);
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A raised edge one pixel wide round the panel's background.
LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT rect{};
        GetClientRect(window, &rect);
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Wine does not load the Tahoma that Debian's fonts-wine keeps in Wine's data folder, so the
// program adds the two files for its own process (forms/win32/fonts.cpp), and so does the floor;
// Wine's drive Z: is the host's root. Elsewhere the files are not there and nothing is added.
void RegisterTahoma() {
    AddFontResourceExW(L"Z:\\usr\\share\\wine\\fonts\\tahoma.ttf", FR_PRIVATE, nullptr);
    AddFontResourceExW(L"Z:\\usr\\share\\wine\\fonts\\tahomabd.ttf", FR_PRIVATE, nullptr);
}

void RegisterClasses(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FormProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = FormClass;
    RegisterClassExW(&windowClass);
    windowClass.lpfnWndProc = PanelProcedure;
    windowClass.lpszClassName = PanelClass;
    RegisterClassExW(&windowClass);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    dpi = static_cast<int>(GetDpiForSystem());
    RegisterTahoma();
    RegisterClasses(instance);
    mainWindow = MakeForm(L"ZELK IKT alapismeretek", 110, 77, 853, 541);
    notice = MakeForm(L"Készítette: az ikt-kviz fejlesztőcsapata", 293, 269, 440, 144);
    if (mainWindow == nullptr || notice == nullptr) {
        return 1;
    }
    ShowWindow(mainWindow, SW_SHOW);
    SetForegroundWindow(mainWindow);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(notice);
    return 0;
}
