/*
 * Copies the content records into the three tables, using each record's own slot number as the
 * index, so the order of the records does not matter while slots are distinct.
 */
#include "engine/question_bank.h"

namespace ikt {

void QuestionBank::LoadQuestionBank() {
    for (const QuestionRecord& record : content_) {
        auto slot = static_cast<std::size_t>(record.Slot);
        QuestionText_[slot].assign(record.Question);
        for (std::size_t column = 1; column <= 4; ++column) {
            AnswerText_[slot][column].assign(record.Answers[column - 1]);
        }
        for (std::size_t column = 1; column <= 4; ++column) {
            AnswerFlag_[slot][column].assign(record.Flags[column - 1]);
        }
    }
}

}  // namespace ikt
