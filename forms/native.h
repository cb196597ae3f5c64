#pragma once

// What a back end of the form layer provides, and all it provides: the native part of each
// control, which shows what the form layer keeps; a native timer; the event loop, the error box
// and the measuring of a text. The form layer keeps every state and every rule (the tab order,
// the radio groups, showing and closing, modal showing, the timers' switching); a back end
// shows the state it is handed and reports what the user did.

#include <memory>
#include <string>

#include "forms/colors.h"
#include "forms/fonts.h"

namespace ikt::forms::native {

enum class ControlKind { Form, Panel, Memo, Label, Button, CheckBox, RadioButton };

// A rectangle in the layout's pixels (96 per inch). A control's is relative to its parent's
// client area; a form's is its outer top-left corner on the screen and its client size.
struct Rect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Rect&) const = default;
};

// What a screen reader is told of a control, beyond what it shows. Texts are UTF-8.
enum class AccessibleRole {
    Window,
    Dialog,
    Text,
    Label,
    PushButton,
    CheckBox,
    RadioButton,
    Grouping
};

struct Accessibility {
    AccessibleRole Role = AccessibleRole::Window;
    std::string Name;         // empty: the control's own text
    std::string Description;  // what its value means
    // A form's or panel's: the name of the group its radio buttons form. A radio button's: the
    // name of the group it is in, its place there from 1, and the group's size.
    std::string Group;
    int Position = 0;
    int SetSize = 0;
    // A form shown modally.
    bool Modal = false;
};

// Everything a back end shows of a control, kept by the form layer. Texts are UTF-8.
struct State {
    ControlKind Kind = ControlKind::Form;
    std::string Name;  // the layout's name, by which tests and assistive tools find it
    Rect Bounds;
    std::string Text;  // a caption, a form's title, a memo's lines each ending in '\n'
    TFont Font;
    TColor Color = clBtnFace;  // the background
    bool OwnColor = true;      // false: painted in the parent's colour
    bool Visible = true;
    bool Enabled = true;  // a form: whether it takes input (not while another is modal)
    bool TabStop = false;
    bool Checked = false;
    // A form: the program's main form, whose first showing follows how the program was started
    // (maximised, minimised).
    bool Main = false;
    Accessibility Accessible;
};

// Which part of the state changed. A new native part is told every one, in this order, before
// its form is first shown (at once where the form is on screen already).
enum class Property {
    Name,
    Bounds,
    Font,
    Color,
    Text,
    Visible,
    Enabled,
    TabStop,
    Checked,
    Accessible
};
inline constexpr int PropertyCount = 10;

// The keys the form layer handles itself. Enter is reported only without Shift and Ctrl.
enum class Key { Tab, BackTab, Up, Down, Left, Right, Enter };

// What a back end reports of a control, as it happened: the form layer runs the rules and the
// program's handlers. Never throws.
class Events {
public:
    // Pressed by the mouse, by Space or by an assistive tool's action. A tick box and a radio
    // button do not change their check themselves: the form layer sets it.
    virtual void Clicked() = 0;
    // Returns whether the key was used; a key not used goes on as the back end would take it.
    virtual bool KeyPressed(Key key) = 0;
    // The control took the keyboard focus.
    virtual void FocusTaken() = 0;
    // A form: the close box, the system menu, Alt+F4, or the window system asked it to close.
    virtual void CloseRequested() = 0;
    // A form became the active window.
    virtual void Activated() = 0;

protected:
    ~Events() = default;
};

// The native part of a control: a widget, a window, an element. It reads the state it was
// made with whenever it is told that a property changed, and shows it.
class Control {
public:
    virtual ~Control() = default;
    virtual void Apply(Property property) = 0;
    // Takes the keyboard focus; the form layer asks only while the control's form is active.
    virtual void Focus() = 0;
    virtual bool HasFocus() const = 0;
};

// The native part of a form. Its window exists from its making on, hidden.
class Window : public Control {
public:
    // Puts the window on screen, active, above `owner` as its dialog (no taskbar entry of its
    // own, minimised with it) or, with no owner, as a window of its own.
    virtual void Show(Window* owner) = 0;
    virtual void Hide() = 0;
    // Shown, not minimised, and drawn on the screen.
    virtual bool OnScreen() const = 0;
    virtual bool Active() const = 0;
    virtual void Activate() = 0;
    // Tells screen readers `text` as a notification of this window, without moving the focus.
    virtual void Announce(const std::string& text) = 0;
};

class Timer {
public:
    virtual ~Timer() = default;
    // Ticks every `ms` from now on, restarting the countdown; false when the system gives no
    // timer.
    virtual bool Start(int ms) = 0;
    virtual void Stop() = 0;
};

class TimerEvents {
public:
    virtual void Tick() = 0;

protected:
    ~TimerEvents() = default;
};

// The back end itself: made once, with the application object.
class Application {
public:
    virtual ~Application() = default;

    // Native parts read `state` and report to `events` for as long as they exist. `parent` is
    // the native part of the control's parent: a form or a panel.
    virtual std::unique_ptr<Window> MakeWindow(const State& state, Events& events) = 0;
    virtual std::unique_ptr<Control> MakeControl(const State& state, Events& events,
                                                 Control& parent) = 0;
    virtual std::unique_ptr<Timer> MakeTimer(TimerEvents& events) = 0;

    // Runs events until ExitLoop is called for this loop or Quit for all of them. Returns false
    // once the program's loops have ended for good: by Quit, or because the system ends it.
    virtual bool RunLoop() = 0;
    // Ends the innermost RunLoop.
    virtual void ExitLoop() = 0;
    // Ends every RunLoop, now and to come.
    virtual void Quit() = 0;
    // Handles the events that are waiting, then returns.
    virtual void ProcessEvents() = 0;

    // An error box, modal to the whole program: the stop icon and an OK button.
    virtual void ShowErrorBox(const std::string& title, const std::string& text) = 0;
    // The width of a one-line text in a font, in the layout's pixels.
    virtual int TextWidth(const TFont& font, const std::string& text) = 0;
    // The program file's path, UTF-8.
    virtual std::string ProgramFile() = 0;
    // The language of the texts the toolkit draws itself, as a code such as "hu"; a back end
    // whose system draws them in its user's language does nothing.
    virtual void UseLanguage(const std::string& language) = 0;
    // One picture of the windows' icon: square, 8-bit RGBA rows.
    virtual void AddIconPicture(int side, const unsigned char* rgba) = 0;
};

// The back end this build has. `programName` is what the program was started as.
std::unique_ptr<Application> MakeApplication(const char* programName);

}  // namespace ikt::forms::native
