#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/quiz_clock.h"
#include "engine/quiz_view.h"

namespace ikt::testing {

// One effect on the window, as the engine raised it: the kind, the control and its value.
struct Effect {
    std::string Kind;     // "clear", "append", "color", "uncheck", "caption", "visible", ...
    std::string Control;  // "KerdesM", "Label3", "Button1", "Timer2", ...
    std::string Value;    // text, colour name, "true"/"false"; empty where there is none

    bool operator==(const Effect&) const = default;
};

// Records the effects of the quiz and the clock in order and keeps each control's current state,
// starting from the window's laid-out state. The user's ticks and order are set by the test.
class RecordingView : public QuizView, public ClockView {
public:
    struct MemoState {
        std::vector<std::string> Lines;
        Color Background = Color::clWindow;
    };
    struct ButtonState {
        std::string Caption;
        bool Visible = true;
        bool Enabled = true;
    };

    RecordingView();

    // QuizView
    void ClearLines(Memo memo) override;
    void AppendLine(Memo memo, std::string_view text) override;
    void SetColor(Memo memo, Color color) override;
    void Uncheck(Check box) override;
    bool IsChecked(Check box) const override { return checked[Index(box)]; }
    bool IsRandomOrder() const override { return randomOrder; }
    void SetCaption(Label label, std::string_view text) override;
    void SetCaption(Button button, std::string_view text) override;
    void SetVisible(Button button, bool visible) override;
    void SetEnabled(Button button, bool enabled) override;
    void ArmNoticeTimer() override;
    // ClockView
    void SetColor(Label label, Color color) override;

    // The user's side.
    void Tick(std::array<bool, 4> ticks) { checked = ticks; }

    const MemoState& memo(Memo m) const { return memos[Index(m)]; }
    const std::string& caption(Label l) const { return labels[Index(l)]; }
    Color color(Label l) const { return labelColors[Index(l)]; }
    const ButtonState& button(Button b) const { return buttons[Index(b)]; }
    std::string MemoText(Memo m) const;  // lines joined with "\n"
    std::array<Color, 4> AnswerColors() const;

    std::vector<Effect> effects;
    bool keepEffects = true;  // a long run may keep only the controls' state
    std::array<bool, 4> checked{};
    bool randomOrder = false;
    int noticeTimerArmings = 0;

private:
    void Record(Effect effect);

    template <typename E>
    static std::size_t Index(E e) {
        return static_cast<std::size_t>(e);
    }

    std::array<MemoState, 5> memos;
    std::array<std::string, 6> labels;
    std::array<Color, 6> labelColors;
    std::array<ButtonState, 4> buttons;
};

const char* Name(Memo m);
const char* Name(Label l);
const char* Name(Button b);
const char* Name(Check c);
const char* Name(Color c);

}  // namespace ikt::testing
