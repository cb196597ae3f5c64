// bank-export: loads the built-in question bank as the quiz does and prints it for proofreading,
// UTF-8, tab-separated, one line per slot 1 to 630: slot, topic code, question, answers a) to d),
// flags a) to d).

#include <iostream>
#include <memory>
#include <string>

#include "engine/question_bank.h"
#include "runtime/cp1250.h"

namespace {

std::string_view TopicCodeOf(int slot) {
    for (const ikt::Topic& topic : ikt::TopicTable) {
        if (slot >= topic.First && slot <= topic.Last()) {
            return topic.Code;
        }
    }
    return "?";
}

}  // namespace

int main() {
    auto bank = std::make_unique<ikt::QuestionBank>(ikt::BuiltInQuestions());
    bank->LoadQuestionBank();
    for (int slot = 1; slot <= ikt::LastSlot; ++slot) {
        auto s = static_cast<std::size_t>(slot);
        std::string line = std::to_string(slot) + '\t' + std::string(TopicCodeOf(slot)) + '\t' +
                           ikt::Cp1250ToUtf8(bank->QuestionText()[s]);
        for (std::size_t c = 1; c <= 4; ++c) {
            line += '\t' + ikt::Cp1250ToUtf8(bank->AnswerText()[s][c]);
        }
        for (std::size_t c = 1; c <= 4; ++c) {
            line += '\t' + bank->AnswerFlag()[s][c];
        }
        std::cout << line << '\n';
    }
    return std::cout.good() ? 0 : 1;
}
