#pragma once

#include <QPushButton>
#include <functional>
#include <string_view>

namespace ikt::forms {

// A push button that is never a default button; OnClick runs on every press.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent);

    void SetCaption(std::string_view text);

    std::function<void()> OnClick;
};

}  // namespace ikt::forms
