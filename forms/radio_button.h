#pragma once

#include <QRadioButton>
#include <functional>
#include <string_view>

namespace ikt::forms {

// A radio button, grouped with the others of its parent. OnClick runs only when it becomes
// checked, by mouse, keyboard or an assistive tool alike; choosing the checked one raises nothing.
class TRadioButton : public QRadioButton {
public:
    explicit TRadioButton(QWidget* parent);

    void SetCaption(std::string_view text);
    bool Checked() const { return isChecked(); }

    std::function<void()> OnClick;

private:
    void UpdateTabStop();
};

}  // namespace ikt::forms
