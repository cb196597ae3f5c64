#pragma once

#include <array>
#include <span>
#include <string_view>

namespace ikt {

// One question of the content as compiled into the program: Windows-1250 texts, answers with
// their "a)" to "d)" prefixes, flags as the texts "True" and "False".
struct QuestionRecord {
    int Slot;
    std::string_view Question;
    std::array<std::string_view, 4> Answers;
    std::array<std::string_view, 4> Flags;
};

// The built-in content: slots 1 to 630 in ascending order.
std::span<const QuestionRecord> BuiltInQuestions();

}  // namespace ikt
