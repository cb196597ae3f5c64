#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"

namespace ikt::forms {

// A read-only, word-wrapping text box without scroll bars, with a sunken border, that still
// takes the focus in its tab order. Plain text only: a question such as "Mit jelent a <b> jel?"
// shows as written.
class TMemo : public TControl {
public:
    explicit TMemo(TWinControl* parent);

    void ClearLines();
    // Adds the text at the end, followed by one line break.
    void AppendLine(std::string_view text);
    // What the memo holds, each line followed by its line break.
    const std::string& Lines() const { return lines_; }

    void SetColor(TColor color);
    TColor Color() const { return State().Color; }

protected:
    bool CanTakeTabStop() const override { return true; }

private:
    std::string lines_;
};

}  // namespace ikt::forms
