/*
 * Counts quiz time one tick at a time and shows it, until at 45:00 the caption turns red and the
 * ticks stop. ResetClock sets the count but neither refreshes the two displays nor stops the
 * ticks.
 */
#include "engine/quiz_clock.h"

#include "runtime/convert.h"
#include "runtime/cp1250.h"

namespace ikt {

namespace {

constexpr std::int32_t SecondsThatCarry = 60;
constexpr std::int32_t LastMinuteBeforeTimeUp = 44;

}  // namespace

void QuizClock::ResetClock() {
    ElapsedMinutes_ = 0;
    ElapsedSeconds_ = 1;
    view_.SetCaption(Label::Label8, "Eltelt idő"_w1250);
    view_.SetColor(Label::Label8, Color::clSkyBlue);
}

void QuizClock::StartClock() { ticks_.SwitchOn(); }

void QuizClock::StopClock() { ticks_.SwitchOff(); }

void QuizClock::ClockTick() {
    // After 0:59 is shown the count stands at 60, so this tick shows 1:0.
    if (ElapsedSeconds_ == SecondsThatCarry) {
        ElapsedMinutes_ += 1;
        ElapsedSeconds_ = 0;
    }
    if (ElapsedMinutes_ > LastMinuteBeforeTimeUp) {
        view_.SetCaption(Label::Label8, "Letelt az idő"_w1250);
        view_.SetColor(Label::Label8, Color::clRed);
        StopClock();
    }
    view_.SetCaption(Label::Label10, IntToStr(ElapsedMinutes_));
    view_.SetCaption(Label::Label6, IntToStr(ElapsedSeconds_));
    ElapsedSeconds_ += 1;
}

}  // namespace ikt
