#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "forms/colors.h"

class QEventLoop;

namespace ikt::forms {

enum class TCloseAction { caNone, caHide };

// A top-level window built in code from its layout. OnCreate runs once the layout exists, before
// the first showing; OnShow runs as it is shown, before it is on screen; OnClose may keep it
// open. A form shown modally blocks its caller until it is closed.
class TForm : public QWidget {
public:
    TForm();
    ~TForm() override;

    void SetCaption(std::string_view text);
    // Outer top-left corner on the screen, frame included.
    void SetDesignedPosition(int left, int top) { move(left, top); }
    void SetClientSize(int width, int height) { resize(width, height); }
    void SetColor(TColor color);

    // Shows the form application-modal and returns when it has been closed.
    void ShowModal();
    // The same close request as the close box, the system menu or Alt+F4.
    void Close() { close(); }

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void(TCloseAction&)> OnClose;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace ikt::forms
