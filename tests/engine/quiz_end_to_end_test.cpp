/*
 * Takes the built-in bank through one long session: a topic in order up to slot 136, a right and a
 * wrong evaluation, then another topic at random while the clock runs to its limit. The steps
 * build on each other, since counts, position and elapsed time carry over until SelectTopic resets
 * the counts and the clock.
 */
#include <gtest/gtest.h>

#include "tests/engine/quiz_fixture.h"

namespace ikt::testing {
namespace {

// The whole quiz through its operations, on the built-in bank, as a learner would take it.
class QuizEndToEnd : public QuizFixture {
protected:
    // Begin and end come from two separate calls, which must therefore view the same array.
    QuizEndToEnd() : QuizFixture({BuiltInQuestions().begin(), BuiltInQuestions().end()}) {}

    std::array<bool, 4> RightTicks() const {
        std::array<bool, 4> right{};
        auto slot = static_cast<std::size_t>(quiz.CurrentQuestion());
        for (std::size_t c = 1; c <= 4; ++c) {
            // Flag column c belongs to tick c - 1, as column 0 holds no flag.
            right[c - 1] = bank_->AnswerFlag()[slot][c] == "True";
        }
        return right;
    }
};

TEST_F(QuizEndToEnd, ATopicInOrderThenAtRandomWithTheClockToItsLimit) {
    Create();
    quiz.SelectTopic(TopicId::M1_1);
    Start();
    while (quiz.CurrentQuestion() < 136) {
        quiz.NextQuestion();
    }
    EXPECT_EQ(view.MemoText(Memo::KerdesM), "Melyik kimeneti eszk\xF6z?");
    EXPECT_EQ(view.MemoText(Memo::AvalaszM), "a)Nyomtat\xF3");
    view.Tick({true, false, false, false});
    quiz.EvaluateAnswers();
    EXPECT_EQ(view.AnswerColors(),
              (std::array<Color, 4>{Color::clLime, Color::clLime, Color::clLime, Color::clLime}));
    EXPECT_EQ(view.caption(Label::Label2), "1");
    EXPECT_EQ(view.caption(Label::Label4), "136");

    quiz.NextQuestion();
    // With nothing ticked at least one answer turns out wrong, because every built-in slot has a
    // correct one.
    view.Tick({false, false, false, false});
    quiz.EvaluateAnswers();
    EXPECT_NE(view.AnswerColors(),
              (std::array<Color, 4>{Color::clLime, Color::clLime, Color::clLime, Color::clLime}));
    EXPECT_EQ(view.caption(Label::Label2), "1");

    quiz.SelectTopic(TopicId::M1_5);
    view.randomOrder = true;
    Start();
    for (int i = 0; i < 20; ++i) {
        ASSERT_GE(quiz.CurrentQuestion(), 507);
        ASSERT_LE(quiz.CurrentQuestion(), 576);
        EXPECT_EQ(view.caption(Label::Label3), std::to_string(quiz.CurrentQuestion()));
        EXPECT_FALSE(view.MemoText(Memo::KerdesM).empty());
        view.Tick(RightTicks());
        quiz.EvaluateAnswers();
        quiz.NextQuestion();
        Seconds(30);
    }
    EXPECT_EQ(view.caption(Label::Label2), "20");
    // The start and 20 further draws, the last of them not evaluated.
    EXPECT_EQ(view.caption(Label::Label4), "21");
    EXPECT_EQ(view.caption(Label::Label10), "10");
    // The 20 rounds of 30 seconds made 600; 2100 more reach the limit of 2700.
    Seconds(2100);
    EXPECT_EQ(view.caption(Label::Label8), "Letelt az id\xF5");
    EXPECT_EQ(view.caption(Label::Label10), "45");
    EXPECT_EQ(view.caption(Label::Label6), "0");
}

}  // namespace
}  // namespace ikt::testing
