#pragma once

#include <cstdint>
#include <functional>

#include "engine/quiz_clock.h"
#include "runtime/exceptions.h"

namespace ikt::testing {

// A tick source on a test's own time line: Advance(ms) delivers the ticks that fall due, with the
// switching rules of a real one-second timer.
class ManualTickSource : public TickSource {
public:
    static constexpr std::int64_t Period = 1000;

    void SwitchOn() override {
        if (on_) {
            return;
        }
        if (refuse) {
            throw EOutOfResources("Not enough timers available");
        }
        on_ = true;
        nextDue_ = now_ + Period;
    }
    void SwitchOff() override { on_ = false; }

    // Moves time on, running `onTick` for each tick due; a tick that switches the source off
    // ends the ticking at once.
    void Advance(std::int64_t ms) {
        std::int64_t end = now_ + ms;
        while (on_ && nextDue_ <= end) {
            now_ = nextDue_;
            nextDue_ += Period;
            ++delivered;
            onTick();
        }
        now_ = end;
    }

    bool IsOn() const { return on_; }

    std::function<void()> onTick = [] {};
    bool refuse = false;
    int delivered = 0;

private:
    bool on_ = false;
    std::int64_t now_ = 0;
    std::int64_t nextDue_ = 0;
};

}  // namespace ikt::testing
