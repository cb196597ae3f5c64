#include "forms/qt/native.h"

namespace ikt::forms::native {

// Precise, so that a tick comes a full interval after switching on, not up to 5 % early.
PreciseTimer::PreciseTimer(TimerEvents& events) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [&events] { events.Tick(); });
}

bool PreciseTimer::Start(int ms) {
    timer_.start(ms);
    return timer_.isActive();
}

}  // namespace ikt::forms::native
