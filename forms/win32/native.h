#pragma once

// The Win32 back end of the form layer: each control is a small object around its window, found
// from the window's handle, which shows the state the form layer keeps and reports what the user
// did; a form or panel hands back to each child what the system tells it about that child (its
// commands, the colours to paint it in).
//
// A control's window is made from its state when its form is about to come on screen, all of a
// form's controls at once. Building a window's controls costs a round of system calls for every
// property set; made in one call each, late, they cost little, and a form shown modally from the
// OnShow of another comes up first.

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

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/native.h"

namespace ikt::forms {

// The form layer's texts are UTF-8; the W functions take UTF-16. A malformed sequence becomes
// U+FFFD.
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

class Container;
class Form;

// What the program tells the system's accessibility service of a window beyond what the system
// finds out from the window itself. The back end's own hands it on to the system; a test puts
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

// A role as the accessibility service names it.
int RoleOf(AccessibleRole role);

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

// What every control of the back end has: the state it shows, where it reports, and its window,
// which knows the part it belongs to. Its messages come to Receive, through one static window
// procedure for the program's own window classes and one subclass procedure for the system's
// controls.
class Part {
public:
    Part(const State& state, Events& events, Container* parent);
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    virtual ~Part();

    // Null until the window is made.
    HWND Hwnd() const { return window_; }
    const State& Shown() const { return state_; }
    Events& Report() const { return events_; }
    Container* Parent() const { return parent_; }
    Form& OwnerForm() const;
    static Part* FromWindow(HWND window);

    int Dpi() const;
    int Scale(int pixels) const { return MulDiv(pixels, Dpi(), 96); }
    int Unscale(int pixels) const { return MulDiv(pixels, 96, Dpi()); }

    // Shows a property of the state on the window; nothing to do before the window is made,
    // which is made from the state.
    virtual void Apply(Property property);
    virtual void Focus();
    virtual bool HasFocus() const;

    // Makes the window from the state; a form or panel makes its controls' too.
    virtual void MakeWindow();
    // Moves the window to where the control stands, in the window that holds it.
    void Reposition();
    // Places the control and sets its font again, after its window's density changed.
    virtual void Rescale();

    // What the parent received about this control: a notification it sent (WM_COMMAND).
    virtual void Notified(WORD /*code*/) {}
    // Sets the text and background colours to paint the control in on `dc`, and returns the
    // brush of its background; null: the system's own colours.
    virtual HBRUSH SetColors(HDC /*dc*/) { return nullptr; }

    // What the service is told of this control, once its window is made, whenever it changes,
    // and once the service starts.
    void TellAccessibility();
    virtual void TellAccessibility(AccessibilityService& service);

protected:
    struct Kind {
        const wchar_t* ClassName;
        DWORD Style;
        DWORD ExStyle;
        bool SystemControl;  // one of the system's classes, subclassed
    };
    virtual Kind WindowKind() const = 0;
    // Where the window stands, in pixels of its host window.
    virtual RECT Placed() const;
    // The window's text, from the state's.
    virtual std::wstring WindowText() const { return FromUtf8(state_.Text); }
    // What the window holds beyond what it was made with.
    virtual void WindowMade() {}
    // Takes the window made for this control; from then on its messages come to Receive.
    void Attach(HWND window, bool systemControl);
    virtual LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    // The name told; empty: the one the system derives from the window's text.
    virtual std::string AccessibleName() const { return state_.Accessible.Name; }
    // The colours of a control painted on its parent's background.
    HBRUSH SetParentColors(HDC dc) const;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

private:
    const State& state_;
    Events& events_;
    Container* parent_;
    HWND window_ = nullptr;
    // A system control's own procedure, which this object's stands in front of.
    WNDPROC systemProcedure_ = nullptr;
};

// A part as the form layer sees it: the native interface, carried out by the back end's `Base`.
template <typename Interface, typename Base = Part>
class Implements : public Interface, public Base {
public:
    using Base::Base;
    void Apply(Property property) override { Base::Apply(property); }
    void Focus() override { Base::Focus(); }
    bool HasFocus() const override { return Base::HasFocus(); }
};

// What the system tells `host` of one of its child windows, handed back to the child's own
// object: its notifications and the request for the colours to paint it in. Nothing when the
// message is not one of those or the child is not one of the program's.
std::optional<LRESULT> HandToChild(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

// The window that holds a form's radio buttons where the form names their group. Screen readers
// learn a radio button's group from the window that holds it, and a form's buttons have none but
// the form; this one is told as the group, by the form's name for it. Nothing of it shows: it has
// no border, paints the form's background and covers just the buttons shown, each of which
// stays at its place on the form.
class RadioGroup {
public:
    explicit RadioGroup(Container& holder);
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
    std::vector<Part*> Buttons() const;
    RECT Wanted() const;
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

    Container& holder_;
    HWND window_ = nullptr;
    RECT placed_{};
};

// A form or a panel: a window of the program's own class that paints its background, holds its
// controls' parts and hands their messages back to them.
class Container : public Part {
public:
    Container(const State& state, Events& events, Container* parent);

    // Its controls' parts, in creation order.
    const std::vector<Part*>& Children() const { return children_; }
    void Adopt(Part& child) { children_.push_back(&child); }
    void Release(Part& child) { std::erase(children_, &child); }
    const Brush& Background() const { return background_; }
    bool ChildrenMade() const { return childrenMade_; }

    void Apply(Property property) override;
    void MakeWindow() override;
    void Rescale() override;
    using Part::TellAccessibility;
    void TellAccessibility(AccessibilityService& service) override;

    // The window a child's window lies in, and where that window's client area lies in this
    // one's: this one's own, or a radio button's named group.
    struct Host {
        HWND Window;
        POINT Origin;
    };
    Host HostOf(const Part& child) const;
    // After one of its radio buttons moved, showed or hid.
    void FitRadioGroup();

protected:
    // The last created first: each new window goes below the ones made before it, so a control
    // created later lies above. A form names its radio buttons' group; a panel is that group.
    void MakeChildren();
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<Part*> children_;
    Brush background_;
    HFONT font_ = nullptr;  // kept as a dialog keeps it, for what asks the window for its font
    bool childrenMade_ = false;
    // Made with the children, where a form names its radio buttons' group.
    std::unique_ptr<RadioGroup> group_;
};

class Form final : public Implements<Window, Container> {
public:
    Form(const State& state, Events& events);
    ~Form() override;

    // The form that a window lies on, if it is one of the program's.
    static Form* Containing(HWND window);
    int FormDpi() const { return dpi_; }
    void SetIcons(HICON big, HICON small);

    void Apply(Property property) override;
    void Focus() override;
    // Its controls' windows, made now if they are not yet.
    void MakeWindow() override { MakeChildren(); }
    void Show(Window* owner) override;
    void Hide() override;
    bool OnScreen() const override;
    bool Active() const override { return GetActiveWindow() == Hwnd(); }
    void Activate() override { SetForegroundWindow(Hwnd()); }
    void Announce(const std::string& text) override;

protected:
    Kind WindowKind() const override { return {}; }
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The place and size still to be taken, with `flags` and at `after` in the stacking order
    // (none: where it is).
    void TakePlace(HWND after, UINT flags);
    void ChangeDpi(int dpi, const RECT& suggested);

    int dpi_;
    bool placePending_ = false;
    bool shownBefore_ = false;
};

class Panel final : public Implements<Control, Container> {
public:
    Panel(const State& state, Events& events, Container* parent);

protected:
    Kind WindowKind() const override;
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Named after the group its radio buttons form.
    std::string AccessibleName() const override;
};

class Memo final : public Implements<Control> {
public:
    Memo(const State& state, Events& events, Container* parent);
    void Apply(Property property) override;
    HBRUSH SetColors(HDC dc) override;

protected:
    Kind WindowKind() const override;
    std::wstring WindowText() const override;

private:
    Brush background_;
};

class Label final : public Implements<Control> {
public:
    Label(const State& state, Events& events, Container* parent);
    void Apply(Property property) override;
    HBRUSH SetColors(HDC dc) override;

protected:
    Kind WindowKind() const override;
    // As wide as its text needs at its density.
    RECT Placed() const override;

private:
    Brush own_;
};

class Button final : public Implements<Control> {
public:
    using Implements::Implements;
    void Notified(WORD code) override;

protected:
    Kind WindowKind() const override;
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CheckBox final : public Implements<Control> {
public:
    using Implements::Implements;
    void Apply(Property property) override;
    void Notified(WORD code) override;
    HBRUSH SetColors(HDC dc) override { return SetParentColors(dc); }

protected:
    Kind WindowKind() const override;
    void WindowMade() override { Apply(Property::Checked); }
};

class RadioButton final : public Implements<Control> {
public:
    using Implements::Implements;
    void Apply(Property property) override;
    void Notified(WORD code) override;
    HBRUSH SetColors(HDC dc) override { return SetParentColors(dc); }

protected:
    Kind WindowKind() const override;
    void WindowMade() override { Apply(Property::Checked); }
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool takingFocus_ = false;
};

// The back end: the loops, the error box, the icons and the accessibility service.
class Backend final : public Application {
public:
    Backend();
    ~Backend() override;

    std::unique_ptr<Window> MakeWindow(const State& state, Events& events) override;
    std::unique_ptr<Control> MakeControl(const State& state, Events& events,
                                         Control& parent) override;
    std::unique_ptr<native::Timer> MakeTimer(TimerEvents& events) override;

    bool RunLoop() override;
    void ExitLoop() override;
    void Quit() override;
    void ProcessEvents() override;

    void ShowErrorBox(const std::string& title, const std::string& text) override;
    int TextWidth(const TFont& font, const std::string& text) override;
    std::string ProgramFile() override;
    void AddIconPicture(int side, const unsigned char* rgba) override;
    // The system draws its own texts in its user's language.
    void UseLanguage(const std::string& /*language*/) override {}

    // Starting the accessibility service costs as much as building a window, so it starts
    // only where an assistive tool first asks a window for its accessible object; then every
    // control's facts go to it.
    void StartAccessibility();
    // In place of the system's service, from now on (for tests).
    void UseAccessibility(std::unique_ptr<AccessibilityService> service);
    // Null until then.
    AccessibilityService* Accessibility() const { return accessibility_.get(); }
    // The parts whose windows exist, told to the service when it starts.
    void Track(Part& part) { tracked_.push_back(&part); }
    void Untrack(Part& part) { std::erase(tracked_, &part); }

    // Every form, which takes the icon as it comes.
    void AddForm(Form& form);
    void RemoveForm(Form& form) { std::erase(forms_, &form); }

private:
    struct Picture {
        int Side;
        HICON Icon;
    };
    // The picture closest to the system's size for big or small icons, if any was given.
    HICON Icon(bool big) const;

    std::vector<Picture> icons_;
    std::vector<Form*> forms_;
    std::vector<Part*> tracked_;
    std::unique_ptr<AccessibilityService> accessibility_;
    // Each running loop's flag that ends it; a loop ends too once the program is told to end.
    std::vector<bool*> loops_;
    bool quitting_ = false;
};

// The back end, while it exists; null otherwise.
Backend* TheBackend();

// A window was asked for its accessible object by an assistive tool: the system's own object
// answers, and the accessibility service starts if it has not.
void AccessibleObjectAsked();

// Registers a window class of the program's own with the arrow cursor and no background brush
// (its windows erase their background themselves). Each caller keeps the atom it returns.
ATOM RegisterPlainClass(const wchar_t* name, WNDPROC procedure);

// Hands a message of any loop to the form layer's keys (Tab and Shift+Tab move the focus through
// a form's tab order) or else to its window.
void Deliver(const MSG& message);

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
    ~OtherWindowsDisabled();

private:
    std::vector<HWND> disabled_;
};

}  // namespace native

// The part behind a control, and its window, for tests that drive it as a user would; the
// window is made with its form's if it is not yet.
inline native::Part& Win32Part(const TControl* control) {
    return dynamic_cast<native::Part&>(control->Native());
}
inline HWND Win32Window(const TControl* control) {
    native::Part& part = Win32Part(control);
    if (part.Hwnd() == nullptr) {
        part.OwnerForm().MakeWindow();
    }
    return part.Hwnd();
}

}  // namespace ikt::forms
