#include "forms/timer.h"

#include "forms/application.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

TTimer::TTimer(QObject* parent) : QObject(parent) {
    // Precise, so that a tick comes a full interval after switching on, not up to 5 % early.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] { RunEventHandler(OnTimer); });
}

void TTimer::SetEnabled(bool enabled) {
    if (!enabled) {
        timer_.stop();
        return;
    }
    if (timer_.isActive()) {
        return;
    }
    if (!Start()) {
        throw EOutOfResources("Not enough timers available");
    }
}

}  // namespace ikt::forms
