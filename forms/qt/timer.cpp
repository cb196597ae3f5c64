#include <algorithm>

#include "forms/application.h"
#include "forms/qt/native.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

namespace native {

Timer::Timer(TTimer& owner) {
    // Precise, so that a tick comes a full interval after switching on, not up to 5 % early.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(owner.Interval());
    QObject::connect(&timer, &QTimer::timeout, [&owner] { RunEventHandler(owner.OnTimer); });
}

Ptr<Timer> MakeTimer(TTimer& owner) { return Ptr<Timer>(new Timer(owner)); }

}  // namespace native

void TTimer::SetInterval(int ms) {
    interval_ = ms;
    native_->timer.setInterval(ms);
}

bool TTimer::Enabled() const { return native_->timer.isActive(); }

int TTimer::RemainingTime() const { return native_->timer.remainingTime(); }

void TTimer::SetEnabled(bool enabled) {
    if (!enabled) {
        native_->timer.stop();
        return;
    }
    if (native_->timer.isActive()) {
        return;
    }
    if (!Start()) {
        throw EOutOfResources("Not enough timers available");
    }
}

bool TTimer::Start() {
    native_->timer.start();
    return native_->timer.isActive();
}

}  // namespace ikt::forms
