/*
 * Stands in for the main window in tests: each setter first notes the call as an effect and then
 * changes the state kept in memory. A test can therefore check either the order of the calls or
 * the state they leave behind. The constructor sets up the state before the first call without
 * recording anything, so the list of effects starts with what the tested code does.
 */
#include "tests/support/recording_view.h"

#include "runtime/cp1250.h"

namespace ikt::testing {

// Here and in the overloads below, the enumerator's value is the index, so the names must keep the
// order of the enum; a new enumerator without a name would read past the end.
const char* Name(Memo m) {
    constexpr const char* names[] = {"KerdesM", "AvalaszM", "BvalaszM", "CvalaszM", "DvalaszM"};
    return names[static_cast<int>(m)];
}
const char* Name(Label l) {
    constexpr const char* names[] = {"Label2", "Label3", "Label4", "Label6", "Label8", "Label10"};
    return names[static_cast<int>(l)];
}
const char* Name(Button b) {
    constexpr const char* names[] = {"Button1", "Button2", "Button3", "Button4"};
    return names[static_cast<int>(b)];
}
const char* Name(Check c) {
    constexpr const char* names[] = {"CheckA", "CheckB", "CheckC", "CheckD"};
    return names[static_cast<int>(c)];
}
const char* Name(Color c) {
    constexpr const char* names[] = {"clWindow", "clLime", "clRed", "clSkyBlue"};
    return names[static_cast<int>(c)];
}

namespace {
std::string Bool(bool b) { return b ? "true" : "false"; }
}  // namespace

// The laid-out state of the main window: placeholders in memos and labels, Evaluate disabled
// under its visible face, Back disabled.
RecordingView::RecordingView() {
    for (Memo m : {Memo::KerdesM, Memo::AvalaszM, Memo::BvalaszM, Memo::CvalaszM, Memo::DvalaszM}) {
        memos[Index(m)].Lines = {Name(m)};
    }
    labelColors.fill(Color::clSkyBlue);
    // In the order in which Name lists the labels, so the caption for the elapsed time belongs to
    // Label8 and the last "0" to Label10.
    labels = {"Label2", "Label3", "Label4", "0", std::string("Eltelt idő:"_w1250), "0"};
    buttons[Index(Button::Button1)] = {std::string("Értékel"_w1250), true, false};
    buttons[Index(Button::Button2)] = {std::string("Következő"_w1250), true, true};
    buttons[Index(Button::Button3)] = {"Vissza", true, false};
    buttons[Index(Button::Button4)] = {"START", true, true};
}

void RecordingView::ClearLines(Memo memo) {
    Record({"clear", Name(memo), ""});
    memos[Index(memo)].Lines.clear();
}

void RecordingView::AppendLine(Memo memo, std::string_view text) {
    Record({"append", Name(memo), std::string(text)});
    memos[Index(memo)].Lines.emplace_back(text);
}

void RecordingView::SetColor(Memo memo, Color color) {
    Record({"color", Name(memo), Name(color)});
    memos[Index(memo)].Background = color;
}

void RecordingView::Uncheck(Check box) {
    Record({"uncheck", Name(box), ""});
    checked[Index(box)] = false;
}

void RecordingView::SetCaption(Label label, std::string_view text) {
    Record({"caption", Name(label), std::string(text)});
    labels[Index(label)] = text;
}

void RecordingView::SetCaption(Button button, std::string_view text) {
    Record({"caption", Name(button), std::string(text)});
    buttons[Index(button)].Caption = text;
}

void RecordingView::SetVisible(Button button, bool visible) {
    Record({"visible", Name(button), Bool(visible)});
    buttons[Index(button)].Visible = visible;
}

void RecordingView::SetEnabled(Button button, bool enabled) {
    Record({"enabled", Name(button), Bool(enabled)});
    buttons[Index(button)].Enabled = enabled;
}

// No timer runs here. The arming is only recorded and counted.
void RecordingView::ArmNoticeTimer() {
    Record({"arm", "Timer2", ""});
    ++noticeTimerArmings;
}

void RecordingView::SetColor(Label label, Color color) {
    Record({"color", Name(label), Name(color)});
    labelColors[Index(label)] = color;
}

// With keepEffects off the setters still change the state, but the list does not grow, which
// matters in long runs.
void RecordingView::Record(Effect effect) {
    if (keepEffects) {
        effects.push_back(std::move(effect));
    }
}

std::string RecordingView::MemoText(Memo m) const {
    std::string text;
    for (const std::string& line : memos[Index(m)].Lines) {
        // The break goes before a line and not after it, so "a" and "b" give "a\nb" with none at
        // the end.
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

std::array<Color, 4> RecordingView::AnswerColors() const {
    // Element 0 is the question's memo, KerdesM, and is left out; the four answers follow from A
    // to D.
    return {memos[1].Background, memos[2].Background, memos[3].Background, memos[4].Background};
}

}  // namespace ikt::testing
