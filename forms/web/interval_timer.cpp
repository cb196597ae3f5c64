/*
 * Ticks reach the given events until destruction, which stops the timer before forgetting them.
 */
#include "forms/web/native.h"

namespace ikt::forms::native::web {

IntervalTimer::IntervalTimer(TimerEvents& events) : id_(dom::NewTimer()) {
    ListenTimer(id_, &events);
}

IntervalTimer::~IntervalTimer() {
    dom::StopTimer(id_);
    ListenTimer(id_, nullptr);
}

}  // namespace ikt::forms::native::web
