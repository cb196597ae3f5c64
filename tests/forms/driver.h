#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/control.h"
#include "forms/form.h"

namespace ikt::testing {

enum class Key { Tab, BackTab, Up, Down, Left, Right, Space, Enter, KeypadEnter, ShiftEnter };

// An error box as the user saw it; UTF-8.
struct ErrorBox {
    std::string Title;
    std::string Text;
    bool StopIcon;
};

// What a screen reader is told of a control, read where the back end tells it to the platform;
// UTF-8. Role is one of "window", "dialog", "text", "label", "push button", "check box",
// "radio button", "grouping".
struct Accessible {
    std::string Role{};
    std::string Name{};
    std::string Description{};
    bool Checked = false;
    std::string Group{};  // the name of the group a radio button is in
    int Position = 0;     // its place there, from 1; 0 outside a group
    int GroupSize = 0;
    std::string Value{};  // a text box's content as read out; empty for the other kinds
    bool Modal = false;   // a form shown modally
    bool operator==(const Accessible&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Accessible& told) {
    return out << "{" << told.Role << ", \"" << told.Name << "\", \"" << told.Description << "\", "
               << (told.Checked ? "checked" : "unchecked") << ", \"" << told.Group << "\" "
               << told.Position << "/" << told.GroupSize << "}";
}

// What the back end shows of a control, read from the native control itself, not from the form
// layer's state; UTF-8, line breaks as '\n'.
struct Seen {
    std::string Text{};                            // a caption, a form's title, a memo's text
    int Left = 0, Top = 0, Width = 0, Height = 0;  // in the layout's pixels; see TControl
    std::uint32_t Background = 0;                  // 0xRRGGBB, as drawn behind the text
    std::uint32_t Foreground = 0;                  // the text's
    bool Visible = false;  // itself, whatever its window's state; a form: on screen
    bool Enabled = false;  // a form: whether it takes input
    bool Checked = false;
    bool Focused = false;
    int FontPixels = 0;    // the pixel height of the font its text is drawn in
    bool Bold = false;     // whether that font is bold
    bool TabStop = false;  // whether Tab may stop at it
};

// What a user does to the form layer's windows, carried out through the back end's own input
// path, and the error boxes the user answers. Each back end has its own.
class Driver {
public:
    virtual ~Driver() = default;

    // Shows the form and makes it the active window.
    virtual void ShowActive(forms::TForm& form) = 0;
    // A left click at a point of the control, relative to its top-left corner.
    virtual void Click(forms::TControl& control, int x, int y) = 0;
    // A key pressed and released where the focus is.
    virtual void Press(Key key) = 0;
    // Runs the message loop until `done` holds or `ms` milliseconds have passed; returns `done`.
    virtual bool WaitFor(const std::function<bool()>& done, int ms) = 0;
    // Whether the window system keeps `form` above `owner` as its dialog; with a null owner,
    // whether `form` belongs to no other window.
    virtual bool OwnedBy(forms::TForm& form, const forms::TForm* owner) = 0;
    // What the back end shows of the control.
    virtual Seen Look(forms::TControl& control) = 0;
    // What a screen reader is told of the control.
    virtual Accessible Told(forms::TControl& control) = 0;
    // The last notification a screen reader was told as the form's; empty if none.
    virtual std::string LastAnnouncement(forms::TForm& form) = 0;
    // The error boxes shown since the driver was made, each answered with OK as it came up.
    virtual const std::vector<ErrorBox>& ErrorBoxes() = 0;

    // The control a click at a point of the form's client area lands on, as the window system
    // finds it: the topmost control shown there, one on a panel included; null where it meets
    // the form itself. A driver that cannot tell yet fails the test that asks.
    virtual forms::TControl* At(forms::TForm& /*form*/, int /*x*/, int /*y*/) {
        ADD_FAILURE() << "this driver does not tell which control lies at a point";
        return nullptr;
    }
    // The window system asks the form to close, as its close box, its system menu's Close and
    // Alt+F4 do.
    virtual void RequestClose(forms::TForm& /*form*/) {
        ADD_FAILURE() << "this driver does not ask a form to close";
    }
};

// The control among `within`'s controls, theirs included, for which `is` holds; null if none.
inline forms::TControl* FindControl(const forms::TWinControl& within,
                                    const std::function<bool(const forms::TControl&)>& is) {
    for (forms::TControl* control : within.Controls()) {
        if (is(*control)) {
            return control;
        }
        if (const auto* inner = dynamic_cast<const forms::TWinControl*>(control)) {
            if (forms::TControl* found = FindControl(*inner, is)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Handles the program's events and asks `done` until it holds, for at most `ms` milliseconds,
// with `pause` (a few milliseconds of the back end's own waiting) between asks: whether it held.
inline bool PollUntil(const std::function<bool()>& done, int ms,
                      const std::function<void()>& pause) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        forms::Application->ProcessMessages();
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        pause();
    }
}

// The driver of the back end this build has.
std::unique_ptr<Driver> MakeDriver();

}  // namespace ikt::testing
