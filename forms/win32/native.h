#pragma once

// The Win32 back end's parts of the form layer: each control is a small object around its
// window, found from the window's handle; a form or panel hands back to each child what the
// system tells it about that child (its commands, the colours to paint it in).
//
// A control keeps its state (place, font, text, shown, enabled, checked) itself, and its window
// is made from that state when its form is about to come on screen, all of a form's controls at
// once. Building a window's controls costs a round of system calls for every property set; made
// in one call each, late, they cost little, and a form shown modally from the OnShow of another
// comes up first.

// The W functions throughout, and the system's macros (cursor and resource names) to match.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/panel.h"
#include "forms/radio_button.h"
#include "forms/timer.h"

#include <memory>

namespace ikt::forms {

// Every text the program shows is Windows-1250 bytes; this is the one place that turns them into
// what the W functions take.
std::wstring FromWindows1250(std::string_view text);
std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);

// System colours are looked up at the moment of use.
COLORREF ToColorRef(TColor color);

// The font of a control at a density. The fonts belong to one cache that keeps each of them
// until the program ends, so no control frees one.
HFONT FontHandle(const TFont& font, int dpi);
// The width of a one-line text in a font, in pixels at the density.
int TextWidth(const TFont& font, int dpi, std::wstring_view text);

namespace dpi {

// The layout is in pixels at 96 dpi; each window scales it by its monitor's density. The
// functions for it are looked up at run time, so that the program still starts on systems that
// know only one density.
void BecomeAware();
int OfSystem();
int OfWindow(HWND window);
RECT OuterRect(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi);

}  // namespace dpi

namespace native {

class Control;
class Form;
class WinControl;

// What the program tells the system's accessibility service of a window beyond what the system
// finds out from the window itself. The application's own hands it on to the system; a test puts
// one in its place that keeps what it is told.
class AccessibilityService {
public:
    enum class Fact { Role, Name, Description, PositionInSet, SizeOfSet };
    virtual ~AccessibilityService() = default;
    // An empty text takes back what was told.
    virtual void Tell(HWND window, Fact fact, const std::wstring& text) = 0;
    virtual void Tell(HWND window, Fact fact, int value) = 0;
    // Takes back everything told of the window.
    virtual void Forget(HWND window) = 0;
    // Tells screen readers `text` as a notification of the window, without moving the focus.
    virtual void Announce(HWND window, const std::wstring& text) = 0;
};

// The part of the parent a new control belongs to; every control but a form has one.
Control* PartOf(TWinControl* parent);

// A background colour and the brush that paints it: the system's own brush for a system colour,
// one of its own for any other, made when the colour is set.
class Brush {
public:
    explicit Brush(TColor color) { Set(color); }
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    ~Brush();

    void Set(TColor color);
    HBRUSH Handle() const;
    COLORREF Color() const { return ToColorRef(color_); }

private:
    TColor color_ = clBtnFace;
    HBRUSH own_ = nullptr;
};

// A rectangle in the layout's pixels, relative to the parent's client area.
struct Bounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// A control and its window, which knows the control it belongs to. Its messages come to
// Receive, through one static window procedure for the program's own window classes and one
// subclass procedure for the system's controls.
class Control {
public:
    Control(TControl& owner, Control* parent);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // Null until the window is made.
    HWND Window() const { return window_; }
    // The window, made now with the rest of its form's if it was not yet.
    HWND Handle();
    TControl& Owner() const { return owner_; }
    Control* Parent() const { return parent_; }
    Form& OwnerForm();
    static Control* FromWindow(HWND window);

    int Dpi() const;
    int Scale(int pixels) const { return MulDiv(pixels, Dpi(), 96); }
    int Unscale(int pixels) const { return MulDiv(pixels, 96, Dpi()); }

    virtual void Place(const Bounds& bounds);
    // Moves the window to where the control stands, in the window that holds it.
    void Reposition();
    // Where the control stands, in the layout's pixels.
    virtual Bounds Current() const { return designed_; }
    virtual void ApplyFont(const TFont& font);
    const TFont& Font() const { return font_; }
    void SetText(std::wstring text);
    const std::wstring& Text() const { return text_; }
    virtual void Show(bool visible);
    virtual bool Shown() const { return visible_; }
    void Enable(bool enabled);
    bool IsEnabled() const { return enabled_; }
    void TakeFocus();
    // Places the control and sets its font again, after its window's density changed.
    virtual void Rescale();

    // Whether Tab stops here when the control is in the tab order, shown and enabled.
    virtual bool IsTabStop() const { return false; }
    void SetInTabOrder(bool inTabOrder);
    void UpdateTabStop();

    // What the parent received about this control: a command, and the request for the colours
    // to paint it in (the brush, or null for the system's default).
    virtual void Command(WORD /*code*/) {}
    virtual HBRUSH Colors(HDC /*dc*/) { return nullptr; }

    // What a screen reader announces of the control beyond its own text: a name, or a
    // description. Kept here, and told to the accessibility service once an assistive tool has
    // first asked the program for its windows' accessible objects, and from then on.
    void Annotate(bool name, std::string_view text);
    void ApplyAnnotations();
    // What the control is, as the accessibility service names roles.
    virtual DWORD AccessibleRole() const = 0;

    // Makes the window from the state kept here; a form or panel makes its controls' too.
    virtual void MakeWindow();

protected:
    struct Kind {
        const wchar_t* ClassName;
        DWORD Style;
        DWORD ExStyle;
        bool SystemControl;  // one of the system's classes, subclassed
    };
    virtual Kind WindowKind() const = 0;
    // What the window holds beyond what it was made with.
    virtual void WindowMade() {}
    // The end of every control's constructor: where its form is on screen already, the window
    // is made at once, above the older ones.
    void Created();
    // Takes the window made for this control; from then on its messages come to Receive.
    void Attach(HWND window, bool systemControl);
    virtual LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    // What the service is told of this control: its role, name and description.
    virtual void TellAccessibility(AccessibilityService& service);
    // The name told; empty: the one the system derives from the window's text.
    virtual std::wstring AccessibleName() const;
    // Sets text and background colour for a control painted on its parent's colour.
    HBRUSH ParentColors(HDC dc) const;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

    Bounds designed_;

private:
    // Moves the focus on before this control goes out of reach of it.
    void GiveUpFocus();

    TControl& owner_;
    Control* parent_;
    HWND window_ = nullptr;
    // A system control's own procedure, which this object's stands in front of.
    WNDPROC systemProcedure_ = nullptr;
    std::wstring accessibleName_;
    std::wstring accessibleDescription_;
    TFont font_;
    std::wstring text_;
    bool visible_ = true;
    bool enabled_ = true;
    bool inTabOrder_ = false;
};

// What the system tells `host` of one of its child windows, handed back to the child's own
// object: its commands and the request for the colours to paint it in. Nothing when the message
// is not one of those or the child is not one of the program's.
std::optional<LRESULT> HandToChild(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

// The window that holds a form's radio buttons where the form names their group. Screen readers
// learn a radio button's group from the window that holds it, and a form's buttons have none but
// the form; this one is told as the group, by the form's name for it. Nothing of it shows: it has
// no border, paints the form's background and covers just the buttons shown, each of which
// stays at its place on the form.
class RadioGroup {
public:
    explicit RadioGroup(WinControl& holder);
    RadioGroup(const RadioGroup&) = delete;
    RadioGroup& operator=(const RadioGroup&) = delete;
    ~RadioGroup();

    HWND Window() const { return window_; }
    // Where its client area lies in the holder's, in pixels at the holder's density.
    POINT Origin() const { return {placed_.left, placed_.top}; }
    // Covers the buttons shown again, after one moved, showed or hid.
    void Fit();
    void TellAccessibility(AccessibilityService& service) const;

private:
    std::vector<Control*> Buttons() const;
    RECT Wanted() const;
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

    WinControl& holder_;
    HWND window_ = nullptr;
    RECT placed_{};
};

// A form or a panel: a window of the program's own class that paints its background and hands
// its children's messages back to them.
class WinControl : public Control {
public:
    WinControl(TControl& owner, Control* parent, TColor color);
    void SetColor(TColor color);
    const Brush& Background() const { return background_; }
    bool ChildrenMade() const { return childrenMade_; }
    void MakeWindow() override;
    void Rescale() override;

    // The window a child's window lies in, and where that window's client area lies in this
    // one's: this one's own, or a radio button's named group.
    struct Host {
        HWND Window;
        POINT Origin;
    };
    Host HostOf(const Control& child) const;
    // After one of its radio buttons moved, showed or hid.
    void FitRadioGroup();

protected:
    // A panel is the group of its radio buttons itself.
    virtual bool IsRadioGroup() const { return false; }
    // The last created first: each new window goes below the ones made before it, so a control
    // created later lies above.
    void MakeChildren();
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TellAccessibility(AccessibilityService& service) override;

private:
    Brush background_;
    bool childrenMade_ = false;
    // Made with the children, where this control names its radio buttons' group.
    std::unique_ptr<RadioGroup> group_;
};

class Form final : public WinControl {
public:
    explicit Form(TForm& owner);

    // The form that a window lies on, if it is one of the program's.
    static Form* Containing(HWND window);

    int FormDpi() const { return dpi_; }
    // Outer top-left corner and client size.
    void Place(const Bounds& bounds) override;
    Bounds Current() const override;
    void MoveTo(int left, int top);
    void Resize(int clientWidth, int clientHeight);
    void Show(bool visible) override;
    bool Shown() const override;
    // Its controls' windows, made now if they are not yet.
    void MakeWindow() override { MakeChildren(); }
    // OnShow runs first, then the window goes on screen, active: by `command`, or at the top
    // of the others without one.
    void ShowWith(std::optional<int> command);
    void RunModalLoop();
    // The same close request as the close box.
    void RequestClose();

    // Tab and Shift+Tab: the next control by tab order that can take the focus, a panel's own
    // controls at the panel's place.
    void FocusNext(bool forward);
    // Moves the focus off `leaving` (and off everything inside it) to the next control.
    void FocusPast(const Control& leaving);
    DWORD AccessibleRole() const override;

protected:
    Kind WindowKind() const override { return {}; }
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class Control;

    std::vector<Control*> TabChain() const;
    bool Reachable(const Control& control) const;
    bool CanFocus(const Control& control, const Control* leaving) const;
    void FocusFrom(const Control* from, bool forward, const Control* leaving);
    void RestoreFocus();
    void ChangeDpi(int dpi, const RECT& suggested);
    void ApplyIfShown();
    void Apply(HWND after, UINT flags);

    int dpi_;
    bool movePending_ = false;
    bool sizePending_ = false;
    Control* lastFocus_ = nullptr;
    bool* modalDone_ = nullptr;
};

class Panel final : public WinControl {
public:
    Panel(TPanel& owner, Control* parent);
    DWORD AccessibleRole() const override;

protected:
    bool IsRadioGroup() const override { return true; }
    Kind WindowKind() const override;
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::wstring AccessibleName() const override;
};

class Memo final : public Control {
public:
    Memo(TMemo& owner, Control* parent);
    void ShowLines(std::string_view lines);
    void SetColor(TColor color);
    bool IsTabStop() const override { return true; }
    HBRUSH Colors(HDC dc) override;
    DWORD AccessibleRole() const override;

protected:
    Kind WindowKind() const override;

private:
    Brush background_;
};

class Label final : public Control {
public:
    Label(TLabel& owner, Control* parent);
    void SetCaption(std::string_view text);
    void SetColor(TColor color);
    void ApplyFont(const TFont& font) override;
    void MakeWindow() override;
    HBRUSH Colors(HDC dc) override;
    DWORD AccessibleRole() const override;

protected:
    Kind WindowKind() const override;

private:
    // Sizes the label to its text in its font, its left edge and height kept.
    void Measure();

    std::optional<Brush> own_;
};

class Button final : public Control {
public:
    Button(TButton& owner, Control* parent);
    void Press();
    bool IsTabStop() const override { return true; }
    void Command(WORD code) override;
    DWORD AccessibleRole() const override;

protected:
    Kind WindowKind() const override;
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CheckBox final : public Control {
public:
    CheckBox(TCheckBox& owner, Control* parent);
    bool Checked() const;
    void SetCheck(bool checked);
    bool IsTabStop() const override { return true; }
    HBRUSH Colors(HDC dc) override { return ParentColors(dc); }
    DWORD AccessibleRole() const override;

protected:
    Kind WindowKind() const override;
    void WindowMade() override;

private:
    bool checked_ = false;  // until the window holds it
};

class RadioButton final : public Control {
public:
    RadioButton(TRadioButton& owner, Control* parent);
    bool Checked() const { return checked_; }
    void SetCheck(bool checked);
    // The radio buttons of this one's parent, in creation order: its group.
    std::vector<TRadioButton*> Group() const;
    // Its group's window, where it has one, follows it.
    void Place(const Bounds& bounds) override;
    void Show(bool visible) override;
    bool IsTabStop() const override { return checked_; }
    void Command(WORD code) override;
    HBRUSH Colors(HDC dc) override { return ParentColors(dc); }
    DWORD AccessibleRole() const override;

protected:
    Kind WindowKind() const override;
    void WindowMade() override;
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TellAccessibility(AccessibilityService& service) override;

private:
    void MoveWithinGroup(int step);

    bool checked_ = false;
    bool takingFocus_ = false;
};

class Timer {
public:
    explicit Timer(TTimer& owner);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    // Asks the system for the timer; false when it supplies none.
    bool Start(int interval);
    void Stop();
    bool Running() const { return running_; }
    int Remaining(int interval) const;
    void Tick();

private:
    TTimer& owner_;
    UINT_PTR id_ = 0;
    bool running_ = false;
    std::chrono::steady_clock::time_point last_;
};

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Starting the accessibility service costs as much as building a window, so it starts
    // only where an assistive tool first asks a window for its accessible object; then every
    // control's annotations go to it.
    void StartAccessibility();
    // In place of the system's service, from now on (for tests).
    void UseAccessibility(std::unique_ptr<AccessibilityService> service);
    // Null until then.
    AccessibilityService* Accessibility() const { return accessibility_.get(); }
    // The controls whose windows exist, told to the service when it starts.
    void Track(Control* control) { tracked_.push_back(control); }
    void Untrack(Control* control);

    void AddIcon(int side, HICON icon);
    // The picture closest to the system's size for big or small icons, if any was given.
    HICON Icon(bool big) const;

    // Set once the program is told to end, so that no form comes on screen after that.
    bool quitting = false;

private:
    struct Picture {
        int Side;
        HICON Icon;
    };
    std::vector<Picture> icons_;
    std::vector<Control*> tracked_;
    std::unique_ptr<AccessibilityService> accessibility_;
};

// Hands a message of any loop to the dialog-key handling (Tab and Shift+Tab move the focus
// through a form's tab order) or else to its window.
void Deliver(const MSG& message);

// Takes back what a screen reader was told of a window beyond its own text.
void ForgetAnnotations(HWND window);
// Tells screen readers `text` as a notification of the window, without moving the focus.
void Announce(HWND window, const std::wstring& text);

// For what escapes everything inside a window procedure: the application object reports it, so
// that it never unwinds through the system's message delivery.
void ReportEscapedError() noexcept;

// While it exists, the thread's other windows that are shown and enabled take no input: the
// platform's own modality, as a modal dialog box has it.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND except);
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;
    ~OtherWindowsDisabled() { Restore(); }
    void Restore();

private:
    std::vector<HWND> disabled_;
};

}  // namespace native

// The window behind a control, for tests that drive it as a user would; made if it is not yet.
inline HWND Win32Window(const TControl* control) { return control->Native().Handle(); }

}  // namespace ikt::forms
