#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "forms/native.h"

namespace ikt::forms {

class TWinControl;

// A timer that is switched rather than restarted: switching on a running timer changes nothing,
// switching on a stopped one puts the next tick a full interval later, switching off stops the
// ticks at once, and a new interval on a running timer starts its countdown afresh. When the
// system supplies no timer, switching on throws EOutOfResources. Its owner, if any, destroys it.
class TTimer : private native::TimerEvents {
public:
    explicit TTimer(TWinControl* owner);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    virtual ~TTimer();

    void SetInterval(int ms);
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Milliseconds until the next tick; -1 when switched off.
    int RemainingTime() const;

    std::function<void()> OnTimer;

protected:
    // Asks the system for the timer, counting from now; false when it supplies none.
    virtual bool Start();

private:
    void Tick() override;

    TWinControl* owner_;
    int interval_ = 1000;
    bool enabled_ = false;
    std::chrono::steady_clock::time_point last_;  // switched on, or the last tick
    std::unique_ptr<native::Timer> native_;
};

}  // namespace ikt::forms
