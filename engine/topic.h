#pragma once

#include <array>
#include <string_view>

#include "runtime/cp1250.h"

namespace ikt {

// Slot numbers name the questions; slot 0 is the empty position before slot 1.
inline constexpr int LastSlot = 630;
inline constexpr int SlotCount = LastSlot + 1;
// Answer columns 1 to 4 hold answers a) to d); column 0 stays empty.
inline constexpr int ColumnCount = 5;

// A named run of consecutive slots.
struct Topic {
    std::string_view Code;
    std::string_view Caption;  // Windows-1250
    int First;
    int Count;

    constexpr int Last() const { return First + Count - 1; }
};

enum class TopicId { M1_1, M1_2, M1_3, M1_4, M1_5, M1_6, All };

// The six topics in slot order, then the whole bank.
inline constexpr std::array<Topic, 7> TopicTable = {{
    {"M1.1", "M1.1 Hardver"_w1250, 1, 156},
    {"M1.2", "M1.2 Szoftver"_w1250, 157, 84},
    {"M1.3", "M1.3 Információs hálózatok"_w1250, 241, 86},
    {"M1.4", "M1.4 Az IKT a mindennapokban"_w1250, 327, 180},
    {"M1.5", "M1.5 Biztonság"_w1250, 507, 70},
    {"M1.6", "M1.6 A szerzői jog és a törvény"_w1250, 577, 54},
    {"mind", "mind"_w1250, 1, 630},
}};

constexpr const Topic& TopicOf(TopicId id) { return TopicTable[static_cast<std::size_t>(id)]; }

}  // namespace ikt
