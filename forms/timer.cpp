/*
 * Puts an on/off switch over a native timer and passes its ticks to OnTimer. Start and Tick both
 * stamp last_, from which RemainingTime counts, while enabled_ decides whether a tick is passed
 * on.
 */
#include "forms/timer.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/control.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

TTimer::TTimer(TWinControl* owner) : owner_(owner) {
    if (Application == nullptr) {
        throw Exception("A timer needs the application object");
    }
    native_ = Application->Native().MakeTimer(*this);
    if (owner_ != nullptr) {
        owner_->timers_.push_back(this);
    }
}

TTimer::~TTimer() {
    if (owner_ != nullptr) {
        std::erase(owner_->timers_, this);
    }
}

void TTimer::SetInterval(int ms) {
    interval_ = ms;
    // A running timer that cannot restart is left switched off before the throw, so Enabled()
    // tells the truth to whoever catches it.
    if (enabled_ && !Start()) {
        native_->Stop();
        enabled_ = false;
        throw EOutOfResources("Not enough timers available");
    }
}

void TTimer::SetEnabled(bool enabled) {
    if (!enabled) {
        native_->Stop();
        enabled_ = false;
        return;
    }
    if (enabled_) {
        return;
    }
    if (!Start()) {
        throw EOutOfResources("Not enough timers available");
    }
    // Set only after a successful start, so a throw leaves the timer off.
    enabled_ = true;
}

bool TTimer::Start() {
    last_ = std::chrono::steady_clock::now();
    // A negative interval runs as 0, though Interval() still returns it as given.
    return native_->Start(std::max(interval_, 0));
}

int TTimer::RemainingTime() const {
    if (!enabled_) {
        return -1;
    }
    const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - last_)
                            .count();
    const int interval = std::max(interval_, 0);
    // With an interval of 1000, 300 ms passed gives 700; a tick 200 ms late gives 0, not -200.
    return static_cast<int>(std::clamp<long long>(interval - passed, 0, interval));
}

// A tick already on its way when the timer was switched off is dropped.
void TTimer::Tick() {
    if (!enabled_) {
        return;
    }
    last_ = std::chrono::steady_clock::now();
    RunEventHandler(OnTimer);
}

}  // namespace ikt::forms
