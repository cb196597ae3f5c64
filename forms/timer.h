#pragma once

#include <functional>

#include "forms/native.h"

namespace ikt::forms {

class TWinControl;

// A timer that is switched rather than restarted: switching on a running timer changes nothing,
// switching on a stopped one puts the next tick a full interval later, switching off stops the
// ticks at once. When the system supplies no timer, switching on throws EOutOfResources. Its
// owner, if any, destroys it.
class TTimer {
public:
    explicit TTimer(TWinControl* owner);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    virtual ~TTimer();

    void SetInterval(int ms);
    int Interval() const { return interval_; }
    void SetEnabled(bool enabled);
    bool Enabled() const;
    // Milliseconds until the next tick; -1 when switched off.
    int RemainingTime() const;

    std::function<void()> OnTimer;

protected:
    // Asks the system for the timer; false when it supplies none.
    virtual bool Start();

private:
    TWinControl* owner_;
    int interval_ = 1000;
    native::Ptr<native::Timer> native_;
};

}  // namespace ikt::forms
