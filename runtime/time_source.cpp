/*
 * Reads the system clock and cuts it to whole seconds since its epoch.
 */
#include "runtime/time_source.h"

#include <chrono>

namespace ikt {

std::int64_t SystemTime::NowSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ikt
