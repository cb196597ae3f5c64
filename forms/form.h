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
// take no input.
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
    // Shows the form application-modal and returns when it has been closed.
    void ShowModal();
    // The same close request as the close box, the system menu or Alt+F4.
    void Close();
    // Tells assistive tools `text` (Windows-1250) at once, as a notification of this form,
    // without moving the focus or changing anything on screen.
    void Announce(std::string_view text);

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void(TCloseAction&)> OnClose;

private:
    friend class TApplication;

    // Makes the form's window now, still hidden.
    void CreateHandle();

    std::string caption_;
};

}  // namespace ikt::forms
