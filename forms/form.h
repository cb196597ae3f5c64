#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace ikt::forms {

enum class TCloseAction { caNone, caHide };

// A top-level window built in code from its layout. OnCreate runs once the layout exists, before
// the first showing; OnShow runs as it is shown, before it is on screen; OnClose may keep it
// open. A form shown modally blocks its caller until it is closed, and meanwhile the other forms
// take no input. The form keeps which of its controls has the focus, or gets it when the form
// is next activated.
class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    void SetCaption(std::string_view text);
    const std::string& Caption() const { return caption_; }
    // Outer top-left corner on the screen, frame included.
    void SetDesignedPosition(int left, int top);
    void SetClientSize(int width, int height);

    void Show();
    void SetVisible(bool visible) override;
    // Shows the form application-modal and returns when it has been closed.
    void ShowModal();
    // The same close request as the close box, the system menu or Alt+F4.
    void Close();
    // Tells assistive tools `text` (Windows-1250) as a notification of this form, without
    // moving the focus or changing anything on screen: at once, or, from an event handler,
    // together with whatever else the same event tells once it has been handled (a screen
    // reader reading a notification out breaks off the one before).
    void Announce(std::string_view text);
    // Whether the form is the active window.
    bool Active() const { return Window().Active(); }

    // Tab and Shift+Tab: the next control by tab order that can take the focus, round from the
    // last to the first, a panel's own controls at the panel's place.
    void FocusNext(bool forward);

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void(TCloseAction&)> OnClose;

private:
    friend class TApplication;
    friend class TControl;

    native::Window& Window() const { return static_cast<native::Window&>(*native_); }
    // Shown with the others' changes, above `owner` as its dialog if there is one.
    void ShowOwnedBy(TForm* owner);
    void Hide();
    // The program's main form is shown as the program was started.
    void BecomeMain() { Change().Main = true; }

    // The focus: given to `control`, taken by it, or moved off `leaving` and everything inside
    // it; a control that goes is forgotten.
    void FocusTo(TControl& control);
    void Focusing(TControl& control) { focus_ = &control; }
    void FocusPast(TControl& leaving);
    void Forget(const TControl& control);
    // From `from`'s place in the chain (or from its start or end) round to the first control
    // that can take the focus, `leaving` and its controls left out. When none can, the form
    // holds the focus itself.
    void FocusFrom(const TControl* from, bool forward, const TControl* leaving);
    bool Reachable(const TControl& control) const;

    void CloseRequested() override;
    void Activated() override;

    // Tells what the event being handled told, together.
    void TellAnnouncements();

    std::string caption_;
    std::string announcements_;  // told by the event being handled, UTF-8
    TControl* focus_ = nullptr;
    bool modalDone_ = true;
};

}  // namespace ikt::forms
