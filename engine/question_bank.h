#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/question_content.h"
#include "engine/topic.h"

namespace ikt {

// The three parallel tables of the quiz, indexed by slot and, for answers and flags, by column.
// Every entry holds its own copy of its text and starts out empty; only LoadQuestionBank writes.
class QuestionBank {
public:
    using Row = std::array<std::string, ColumnCount>;

    // `content` is what LoadQuestionBank writes: the built-in questions, or a test's own few.
    explicit QuestionBank(std::span<const QuestionRecord> content) : content_(content) {}

    // Writes every record's slot again: question, answers a) to d), then flags a) to d).
    // Slot 0 and column 0 are never written.
    void LoadQuestionBank();

    const std::array<std::string, SlotCount>& QuestionText() const { return QuestionText_; }
    const std::array<Row, SlotCount>& AnswerText() const { return AnswerText_; }
    const std::array<Row, SlotCount>& AnswerFlag() const { return AnswerFlag_; }

private:
    std::span<const QuestionRecord> content_;
    // Declared in creation order; destroyed in the reverse.
    std::array<std::string, SlotCount> QuestionText_;
    std::array<Row, SlotCount> AnswerText_;
    std::array<Row, SlotCount> AnswerFlag_;
};

}  // namespace ikt
