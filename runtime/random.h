#pragma once

#include <cstdint>
#include <random>

namespace ikt {

// The program's one pseudo-random generator. The same seed always gives the same series, on
// every platform.
class Random {
public:
    void Seed(std::int64_t seed) { engine_.seed(static_cast<std::uint32_t>(seed)); }

    // The next value, from 0 to 2^31 - 1.
    std::int32_t Next() { return static_cast<std::int32_t>(engine_() >> 1); }

private:
    std::mt19937 engine_;
};

}  // namespace ikt
