#pragma once

#include <cstdlib>

namespace ikt::testing {

// A number from the environment, for replaying a random run; `otherwise` when it is not set.
inline long FromEnvironment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::strtol(value, nullptr, 10) : otherwise;
}

}  // namespace ikt::testing
