#pragma once

#include <string_view>

#include "engine/controls.h"

namespace ikt {

// What the quiz flow does to the main window, one method per kind of effect, and the two things
// it reads there. Texts are Windows-1250.
class QuizView {
public:
    virtual ~QuizView() = default;

    virtual void ClearLines(Memo memo) = 0;
    virtual void AppendLine(Memo memo, std::string_view text) = 0;
    virtual void SetColor(Memo memo, Color color) = 0;

    // Unticking raises no event.
    virtual void Uncheck(Check box) = 0;
    virtual bool IsChecked(Check box) const = 0;
    // Whether "Véletlen" (RadioButton7) is the selected order.
    virtual bool IsRandomOrder() const = 0;

    virtual void SetCaption(Label label, std::string_view text) = 0;
    virtual void SetCaption(Button button, std::string_view text) = 0;
    virtual void SetVisible(Button button, bool visible) = 0;
    virtual void SetEnabled(Button button, bool enabled) = 0;

    // Switches the notice timer (Timer2) on; a running countdown is left as it is.
    virtual void ArmNoticeTimer() = 0;
};

}  // namespace ikt
