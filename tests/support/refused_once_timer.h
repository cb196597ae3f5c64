#pragma once

#include "forms/timer.h"

namespace ikt::testing {

// A timer the system refuses the first time it is switched on, and supplies after that.
class RefusedOnceTimer : public forms::TTimer {
public:
    using TTimer::TTimer;

protected:
    bool Start() override { return refusals_++ > 0 && TTimer::Start(); }

private:
    int refusals_ = 0;
};

}  // namespace ikt::testing
