#pragma once

#include "engine/quiz_clock.h"
#include "engine/quiz_view.h"

namespace ikt {

class TForm1;

// Carries the quiz's and the clock's effects out on the real controls of the main window, and
// switches its clock timer. It reaches the window through a reference to the pointer that will
// hold it, because the quiz state that uses it exists before any window does.
class Form1View : public QuizView, public ClockView, public TickSource {
public:
    explicit Form1View(TForm1* const& form) : form_(form) {}

    void ClearLines(Memo memo) override;
    void AppendLine(Memo memo, std::string_view text) override;
    void SetColor(Memo memo, Color color) override;
    void Uncheck(Check box) override;
    bool IsChecked(Check box) const override;
    bool IsRandomOrder() const override;
    void SetCaption(Label label, std::string_view text) override;
    void SetCaption(Button button, std::string_view text) override;
    void SetVisible(Button button, bool visible) override;
    void SetEnabled(Button button, bool enabled) override;
    void ArmNoticeTimer() override;
    void SetColor(Label label, Color color) override;
    void SwitchOn() override;
    void SwitchOff() override;

private:
    TForm1* const& form_;
};

}  // namespace ikt
