#pragma once

#include <QPushButton>
#include <functional>
#include <string_view>

namespace ikt::forms {

// A push button that is never a default button; OnClick runs on every press, by the mouse, by
// Space, or by Enter while the button has the focus.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent);

    void SetCaption(std::string_view text);

    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ikt::forms
