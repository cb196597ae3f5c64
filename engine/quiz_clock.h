#pragma once

#include <cstdint>
#include <string_view>

#include "engine/controls.h"

namespace ikt {

// What the clock does to the main window: its caption Label8 and the displays Label10, Label6.
class ClockView {
public:
    virtual ~ClockView() = default;
    virtual void SetCaption(Label label, std::string_view text) = 0;
    virtual void SetColor(Label label, Color color) = 0;
};

// The one-second timer behind the clock (Timer1). Switching on a source that is on changes
// nothing; switching on one that is off puts the first tick a full period later and may throw
// EOutOfResources; switching off stops the ticks at once.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;
};

// Minutes and seconds since the last reset, one second per tick, up to the 45-minute allowance.
class QuizClock {
public:
    QuizClock(ClockView& view, TickSource& ticks) : view_(view), ticks_(ticks) {}

    void ResetClock();
    void StartClock();
    void StopClock();
    void ClockTick();

    std::int32_t ElapsedMinutes() const { return ElapsedMinutes_; }
    std::int32_t ElapsedSeconds() const { return ElapsedSeconds_; }

private:
    ClockView& view_;
    TickSource& ticks_;
    std::int32_t ElapsedMinutes_ = 0;
    // What the next tick shows, before its minute carry: one ahead of the seconds display.
    std::int32_t ElapsedSeconds_ = 0;
};

}  // namespace ikt
