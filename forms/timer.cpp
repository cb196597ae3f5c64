#include "forms/timer.h"

#include "forms/application.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

TTimer::TTimer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::CoarseTimer);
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
