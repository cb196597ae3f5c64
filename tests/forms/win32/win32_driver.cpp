// The driver of the Win32 back end: input through the system's own queue (SendInput), so that a
// disabled window takes none, as it takes none from the user; and the error boxes answered from a
// hook on the thread's windows as each one comes up.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "forms/application.h"
#include "forms/win32/native.h"

// After windows.h: the roles the accessibility service names.
#include <oleacc.h>
#include "tests/forms/driver.h"

namespace ikt::testing {

namespace {

using forms::native::AccessibilityService;

// Keeps what the back end tells the accessibility service, in place of the system's, whose
// annotations cannot be read back under Wine.
class RecordingAccessibility final : public AccessibilityService {
public:
    // What is held for one window. Of hands out an empty one for a window that nothing was told
    // about.
    struct Facts {
        std::map<Fact, std::wstring> Texts;
        std::map<Fact, int> Numbers;
        std::wstring Announced;
    };

    // An empty text withdraws the fact, so a name set and then cleared reads back like one never
    // told, and Told falls back to the window's own text.
    void Tell(HWND window, Fact fact, const std::wstring& text) override {
        if (text.empty()) {
            told_[window].Texts.erase(fact);
        } else {
            told_[window].Texts[fact] = text;
        }
    }
    void Tell(HWND window, Fact fact, int value) override { told_[window].Numbers[fact] = value; }
    // The last announcement goes along with the facts. Windows reuses window handles, so an entry
    // left behind could pass for facts about a new window.
    void Forget(HWND window) override { told_.erase(window); }
    void Announce(HWND window, const std::wstring& text) override {
        told_[window].Announced = text;
    }

    // Looks up without adding an entry and returns a copy, which later calls of Tell or Forget do
    // not change.
    Facts Of(HWND window) const {
        auto found = told_.find(window);
        return found != told_.end() ? found->second : Facts{};
    }

private:
    std::map<HWND, Facts> told_;
};

// Told branches on these very words ("text", "dialog", "radio button", an ending in "box"), so a
// changed word must change there too. A window whose role was never told has the number 0 and
// comes out as "role 0".
std::string RoleName(int role) {
    switch (role) {
        case ROLE_SYSTEM_CLIENT:
            return "window";
        case ROLE_SYSTEM_DIALOG:
            return "dialog";
        case ROLE_SYSTEM_TEXT:
            return "text";
        case ROLE_SYSTEM_STATICTEXT:
            return "label";
        case ROLE_SYSTEM_PUSHBUTTON:
            return "push button";
        case ROLE_SYSTEM_CHECKBUTTON:
            return "check box";
        case ROLE_SYSTEM_RADIOBUTTON:
            return "radio button";
        case ROLE_SYSTEM_GROUPING:
            return "grouping";
        default:
            return "role " + std::to_string(role);
    }
}

std::string Text(const RecordingAccessibility::Facts& facts, AccessibilityService::Fact fact) {
    auto found = facts.Texts.find(fact);
    return found != facts.Texts.end() ? forms::ToUtf8(found->second) : std::string();
}

// An untold number and a told 0 look the same to the caller.
int Number(const RecordingAccessibility::Facts& facts, AccessibilityService::Fact fact) {
    auto found = facts.Numbers.find(fact);
    return found != facts.Numbers.end() ? found->second : 0;
}

// The length leaves out the closing null, hence the one character more, and the count that
// GetWindowTextW returns cuts it off again: "abc" gets a buffer of 4 and ends as 3 characters.
std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// An edit box holds its line breaks as CR LF.
std::string WithoutCarriageReturns(std::wstring text) {
    std::erase(text, L'\r');
    return forms::ToUtf8(text);
}

// A COLORREF holds red in its lowest byte and blue in its third; the result has them the other way
// round, as 0xRRGGBB. Pure red, 0x0000FF as a COLORREF, becomes 0xFF0000.
std::uint32_t Rgb(COLORREF color) {
    return (std::uint32_t{GetRValue(color)} << 16) | (std::uint32_t{GetGValue(color)} << 8) |
           GetBValue(color);
}

bool HasStyle(HWND window, LONG_PTR style) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & style) != 0;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
}

// A button window that holds a check: a tick box or a radio button.
bool IsCheckButton(HWND window) {
    // The button's kind is a number in the low bits of the style, not a set of flags, so it is
    // masked out and compared whole. BS_AUTOCHECKBOX is 3 and shares a bit with BS_DEFPUSHBUTTON,
    // which is 1; a test of single bits would mix them up.
    const auto type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    return ClassOf(window) == L"Button" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX ||
                                            type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// The colours a control is painted in, as its parent answers the request the control sends
// before it paints; a window of the program's own paints its background itself.
std::pair<std::uint32_t, std::uint32_t> PaintedColours(HWND window) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    std::pair<std::uint32_t, std::uint32_t> colours{};
    const std::wstring kind = ClassOf(window);
    if (kind == L"Edit" || kind == L"Static" || kind == L"Button") {
        // Push buttons ask with WM_CTLCOLORBTN, but tick boxes and radio buttons ask as labels do,
        // with WM_CTLCOLORSTATIC.
        const UINT request =
            kind == L"Button" && !IsCheckButton(window) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
        // The system's colours go in first, so that a parent which leaves the device context alone
        // yields these. The answer is read from the context afterwards; the brush the parent
        // returns is not looked at.
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(kind == L"Button" ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
        SendMessageW(GetParent(window), request, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(window));
        colours = {Rgb(GetBkColor(dc)), Rgb(GetTextColor(dc))};
    } else {
        RECT client{};
        GetClientRect(window, &client);
        // A new memory context holds a single monochrome pixel, so a bitmap in the screen's format
        // is needed before a colour can be read back. The pixel in the middle speaks for the whole
        // background: in a client area of 400 by 300 it is the one at 200, 150.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        HGDIOBJ before = SelectObject(dc, bitmap);
        SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        colours = {Rgb(GetPixel(dc, client.right / 2, client.bottom / 2)),
                   Rgb(GetSysColor(COLOR_WINDOWTEXT))};
        // A bitmap cannot be deleted while it is selected, so the context gets its first one back
        // before that.
        SelectObject(dc, before);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colours;
}

class Win32Driver;
// A hook procedure is given no pointer of the caller's, so Watch finds the driver here. There is
// room for one driver at a time; a second would take over the boxes meant for the first.
Win32Driver* current = nullptr;

class Win32Driver final : public Driver {
public:
    Win32Driver() {
        current = this;
        auto recording = std::make_unique<RecordingAccessibility>();
        // The plain pointer is taken before the move, which empties the unique_ptr. From then on
        // the back end owns the recorder, and the driver only reads it.
        accessibility_ = recording.get();
        static_cast<forms::native::Backend&>(forms::Application->Native())
            .UseAccessibility(std::move(recording));
        // This kind of hook runs after the window has handled the message, so by WM_INITDIALOG a
        // message box already has its texts and icon. The thread's number limits it to this
        // thread's windows.
        hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, &Win32Driver::Watch, nullptr,
                                  GetCurrentThreadId());
    }
    ~Win32Driver() override {
        UnhookWindowsHookEx(hook_);
        current = nullptr;
    }

    // Input from SendInput goes to the foreground window, so a form that is not active would miss
    // the keys of the test. A form still inactive after two seconds is recorded as a failure, but
    // the test runs on.
    void ShowActive(forms::TForm& form) override {
        form.Show();
        HWND window = forms::Win32Window(&form);
        SetForegroundWindow(window);
        SetActiveWindow(window);
        if (!WaitFor([window] { return GetActiveWindow() == window; }, 2000)) {
            ADD_FAILURE() << "the form did not become active";
        }
    }

    // The point is given in the control's own unscaled units, from the corner of its client area.
    // The cursor is put there first because the two button events carry no movement, and they go
    // in one call so that no other input comes between them.
    void Click(forms::TControl& control, int x, int y) override {
        const forms::native::Part& part = forms::Win32Part(&control);
        POINT point{part.Scale(x), part.Scale(y)};
        ClientToScreen(forms::Win32Window(&control), &point);
        SetCursorPos(point.x, point.y);
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_MOUSE;
        input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, input, sizeof(INPUT));
        Settle();
    }

    void Press(Key key) override {
        struct Stroke {
            WORD Code;
            bool Shift;
            bool Extended;
        };
        // Indexed by the value of Key, so the rows must stay in the order of its enumerators. The
        // extended flag tells the separate arrow keys from those on the number pad, and for
        // VK_RETURN it marks the number pad's Enter.
        static constexpr Stroke strokes[] = {
            {VK_TAB, false, false},   {VK_TAB, true, false},     {VK_UP, false, true},
            {VK_DOWN, false, true},   {VK_LEFT, false, true},    {VK_RIGHT, false, true},
            {VK_SPACE, false, false}, {VK_RETURN, false, false}, {VK_RETURN, false, true},
            {VK_RETURN, true, false},
        };
        const Stroke& stroke = strokes[static_cast<std::size_t>(key)];
        // Four events are the most a stroke needs: Shift down, key down, key up, Shift up. Without
        // Shift there are two. Shift has to come up last, or it would stay held for the keys that
        // follow.
        INPUT input[4] = {};
        UINT count = 0;
        auto add = [&](WORD code, bool up, bool extended) {
            input[count].type = INPUT_KEYBOARD;
            input[count].ki.wVk = code;
            input[count].ki.dwFlags =
                (up ? KEYEVENTF_KEYUP : 0u) | (extended ? KEYEVENTF_EXTENDEDKEY : 0u);
            ++count;
        };
        if (stroke.Shift) {
            add(VK_SHIFT, false, false);
        }
        add(stroke.Code, false, stroke.Extended);
        add(stroke.Code, true, stroke.Extended);
        if (stroke.Shift) {
            add(VK_SHIFT, true, false);
        }
        SendInput(count, input, sizeof(INPUT));
        Settle();
    }

    bool WaitFor(const std::function<bool()>& done, int ms) override {
        // The pause between two checks ends after 5 ms or as soon as new input arrives. It only
        // waits and takes no message off the queue.
        return PollUntil(done, ms,
                         [] { MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT); });
    }

    // Without an owner given, the form passes only if its window has none.
    bool OwnedBy(forms::TForm& form, const forms::TForm* owner) override {
        HWND expected = owner != nullptr ? forms::Win32Window(owner) : nullptr;
        return GetWindow(forms::Win32Window(&form), GW_OWNER) == expected;
    }

    // The values come from the window and not from the control's fields, so a property that never
    // reached the window shows up as a difference. Places and sizes are turned back into unscaled
    // units.
    Seen Look(forms::TControl& control) override {
        HWND window = forms::Win32Window(&control);
        const forms::native::Part& part = forms::Win32Part(&control);
        Seen seen;
        seen.Text = WithoutCarriageReturns(WindowText(window));
        RECT rect{};
        // A form is placed by the corner of its outer frame but measured by its client area. A
        // frame at 100, 80 around a client area of 400 by 300 gives the rectangle 100, 80, 500,
        // 380 before unscaling.
        if (control.Parent() == nullptr) {
            RECT outer{};
            GetWindowRect(window, &outer);
            GetClientRect(window, &rect);
            OffsetRect(&rect, outer.left, outer.top);
        } else {
            // Measured against the window of the control's Parent and not the window's direct
            // parent, so a radio button inside the group's window still reports its place on the
            // form.
            GetWindowRect(window, &rect);
            MapWindowPoints(nullptr, forms::Win32Window(control.Parent()),
                            reinterpret_cast<POINT*>(&rect), 2);
        }
        seen.Left = part.Unscale(rect.left);
        seen.Top = part.Unscale(rect.top);
        seen.Width = part.Unscale(rect.right - rect.left);
        seen.Height = part.Unscale(rect.bottom - rect.top);
        std::tie(seen.Background, seen.Foreground) = PaintedColours(window);
        // IsWindowVisible is also false when a window further up is hidden. A child is judged by
        // its own style bit, so it can count as visible on a form not yet shown.
        seen.Visible = control.Parent() == nullptr ? IsWindowVisible(window) != FALSE
                                                   : HasStyle(window, WS_VISIBLE);
        seen.Enabled = IsWindowEnabled(window) != FALSE;
        seen.Checked =
            IsCheckButton(window) && SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
        seen.Focused = GetFocus() == window;
        // A window that uses the system font answers null, and the font fields then keep their
        // defaults. The height is negative when it measures the characters without leading, hence
        // the absolute value: -11 gives 11 before unscaling.
        if (auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))) {
            LOGFONTW face{};
            GetObjectW(font, sizeof face, &face);
            seen.FontPixels = part.Unscale(std::abs(face.lfHeight));
            seen.Bold = face.lfWeight >= FW_BOLD;
        }
        seen.TabStop = HasStyle(window, WS_TABSTOP);
        return seen;
    }

    // The topmost shown window at the point, through panels and the window around a form's
    // radio buttons.
    forms::TControl* At(forms::TForm& form, int x, int y) override {
        HWND window = forms::Win32Window(&form);
        const forms::native::Part& part = forms::Win32Part(&form);
        POINT point{part.Scale(x), part.Scale(y)};
        // Each round steps into the child under the point, until there is none or the window
        // itself is the answer.
        for (;;) {
            HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
            if (child == nullptr || child == window) {
                break;
            }
            // The point counts from the corner of the window being searched. For a child at 10, 10
            // the point 30, 40 becomes 20, 30.
            MapWindowPoints(window, child, &point, 1);
            window = child;
        }
        return FindControl(
            form, [window](const forms::TControl& c) { return forms::Win32Window(&c) == window; });
    }

    // Sends the command that the frame's close button sends, so the form can still answer or
    // refuse as it would to the user.
    void RequestClose(forms::TForm& form) override {
        SendMessageW(forms::Win32Window(&form), WM_SYSCOMMAND, SC_CLOSE, 0);
        Settle();
    }

    // What the system would say: what the back end told it, else what it derives from the
    // window (its text, a button's check).
    Accessible Told(forms::TControl& control) override {
        using Fact = AccessibilityService::Fact;
        HWND window = forms::Win32Window(&control);
        const RecordingAccessibility::Facts facts = accessibility_->Of(window);
        Accessible told{RoleName(Number(facts, Fact::Role)), Text(facts, Fact::Name),
                        Text(facts, Fact::Description)};
        if (told.Name.empty()) {
            wchar_t text[512] = {};
            GetWindowTextW(window, text, 512);
            told.Name = forms::ToUtf8(text);
        }
        told.Checked = told.Role.ends_with("box") || told.Role == "radio button"
                           ? SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED
                           : false;
        // A text box's value is its text; a dialog shown while the others take no input is
        // what Windows calls modal.
        if (told.Role == "text") {
            told.Value = WithoutCarriageReturns(WindowText(window));
        }
        told.Modal = told.Role == "dialog";
        told.Position = Number(facts, Fact::PositionInSet);
        told.GroupSize = Number(facts, Fact::SizeOfSet);
        const RecordingAccessibility::Facts parent = accessibility_->Of(GetParent(window));
        // Only a parent window told to be a grouping lends its name; for buttons directly on a
        // form the group keeps its default.
        if (told.Role == "radio button" && Number(parent, Fact::Role) == ROLE_SYSTEM_GROUPING) {
            told.Group = Text(parent, Fact::Name);
        }
        return told;
    }

    std::string LastAnnouncement(forms::TForm& form) override {
        return forms::ToUtf8(accessibility_->Of(forms::Win32Window(&form)).Announced);
    }

    // Pending messages are handled first, so boxes they bring up are included. The reference is to
    // the live list, which grows with later boxes and is not cleared by the driver.
    const std::vector<ErrorBox>& ErrorBoxes() override {
        forms::Application->ProcessMessages();
        return boxes_;
    }

private:
    // Lets the input just sent arrive and be handled.
    void Settle() {
        // Running out of the 200 ms is no failure; whatever is still queued is handled by the call
        // after it.
        WaitFor([] { return GetQueueStatus(QS_ALLINPUT) == 0; }, 200);
        forms::Application->ProcessMessages();
    }

    // The box's icon is the system's stop sign. Its picture control has the number 20 on Windows
    // and 0x440 under Wine.
    static bool ShowsStopIcon(HWND box) {
        // The system's icons are shared, so loading one again gives the same handle. Comparing
        // handles is enough, and the icon must not be destroyed.
        const HICON stop = LoadIconW(nullptr, IDI_HAND);
        for (int id : {0x14, 0x440}) {
            if (HWND picture = GetDlgItem(box, id)) {
                return reinterpret_cast<HICON>(SendMessageW(picture, STM_GETICON, 0, 0)) == stop;
            }
        }
        return false;
    }

    // A message box is a dialog of the system's class "#32770": its text is read and OK pressed
    // as soon as it has set itself up, whether or not it comes up active.
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && call->message == WM_INITDIALOG && current != nullptr) {
            HWND box = call->hwnd;
            wchar_t className[16] = {};
            GetClassNameW(box, className, 16);
            if (std::wstring(className) == L"#32770") {
                wchar_t title[256] = {}, text[1024] = {};
                GetWindowTextW(box, title, 256);
                GetDlgItemTextW(box, 0xFFFF, text, 1024);
                current->boxes_.push_back(
                    {forms::ToUtf8(title), forms::ToUtf8(text), ShowsStopIcon(box)});
                // Posted and not sent, because the box is still being set up: the command waits in
                // the queue until the box's own message loop takes it.
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_ = nullptr;
    std::vector<ErrorBox> boxes_;
    RecordingAccessibility* accessibility_ = nullptr;
};

}  // namespace

// The application object must exist before this call, since the constructor reaches the back end
// through it.
std::unique_ptr<Driver> MakeDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace ikt::testing
