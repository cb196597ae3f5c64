#pragma once

#include "runtime/time_source.h"

namespace ikt::testing {

// Calendar time that stands still until the test moves it.
class FakeTime : public TimeSource {
public:
    std::int64_t NowSeconds() const override { return seconds; }
    std::int64_t seconds = 1'766'400'000;
};

}  // namespace ikt::testing
