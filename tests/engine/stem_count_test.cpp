#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/question_content.h"
#include "engine/topic.h"
#include "tools/bank_compile/bank_source.h"

namespace ikt {
namespace {

struct Figure {
    int Guessed = 0;
    int Questions = 0;

    double Share() const { return Questions == 0 ? 0 : static_cast<double>(Guessed) / Questions; }
};

// The questions of the built-in bank in `topic` whose count of correct answers the stem-count
// rule guesses from the stem alone.
Figure StemFigure(const Topic& topic) {
    Figure figure;
    for (const QuestionRecord& q : BuiltInQuestions()) {
        if (q.Slot < topic.First || q.Slot > topic.Last()) {
            continue;
        }
        auto correct = static_cast<int>(std::count(q.Flags.begin(), q.Flags.end(), "True"));
        figure.Guessed += banksource::StemRulePredicts(q.Question, correct);
        ++figure.Questions;
    }
    return figure;
}

// Every answer is judged on its own, so a stem must not tell by its grammatical number whether
// one answer or several are correct. The bank holds the rule "a plural stem means several, a
// singular one means one" to guessing at most 70 % of its questions.
TEST(BuiltInBankStems, TheStemCountRuleGuessesAtMostSeventyPercent) {
    for (const Topic& topic : TopicTable) {
        Figure figure = StemFigure(topic);
        std::printf("%s: the stem-count rule guesses the count of %d of %d questions (%.1f %%)\n",
                    std::string(topic.Code).c_str(), figure.Guessed, figure.Questions,
                    100 * figure.Share());
    }
    Figure bank = StemFigure(TopicOf(TopicId::All));
    ASSERT_EQ(bank.Questions, 630);
    char share[16];
    std::snprintf(share, sizeof share, "%.3f", bank.Share());
    RecordProperty("stem_rule_share", share);
    EXPECT_LE(bank.Guessed * 100, bank.Questions * 70)
        << "the stem-count rule guesses " << bank.Guessed << " of " << bank.Questions
        << " questions; rephrase stems so that one-answer and several-answer questions look alike";
}

}  // namespace
}  // namespace ikt
