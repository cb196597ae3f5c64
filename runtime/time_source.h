#pragma once

#include <cstdint>

namespace ikt {

// Calendar time in whole seconds, behind an interface so that tests can set it.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::int64_t NowSeconds() const = 0;
};

// The system's calendar time.
class SystemTime : public TimeSource {
public:
    std::int64_t NowSeconds() const override;
};

}  // namespace ikt
