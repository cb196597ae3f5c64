/*
 * Checks the quiz's operations through the view they write to: reset, start, next, previous,
 * choosing a topic and evaluating. StartOrReset() works as a toggle, so Start() begins a run in a
 * waiting quiz and resets a running one. Starting brings up the slot after the current one, or a
 * draw from the chosen range when the view asks for random order. Tests read the state the view
 * ends in or, through EffectsOf(), the exact list of writes, where an empty list means that
 * nothing was touched.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/quiz_flow.h"
#include "runtime/cp1250.h"
#include "runtime/exceptions.h"
#include "tests/engine/quiz_fixture.h"

namespace ikt::testing {
namespace {

// The content of a memo that was cleared and given one text. An empty text still makes one empty
// line, which is not the same as no lines.
std::vector<std::string> OneLine(std::string text) { return {std::move(text)}; }

class QuizFlow : public QuizFixture {
protected:
    // Takes the bank's content so that a derived fixture can run the same checks on other records.
    explicit QuizFlow(std::vector<QuestionRecord> content = SmallBank())
        : QuizFixture(std::move(content)) {}

    // Slot 0 is the place before the first question, with "0" as its number and empty texts. Any
    // other slot must be one that SmallBank holds: 156 is expected to show "Q156?" and "d)156d".
    // The question and the last answer stand for all five memos.
    void ExpectShowing(int slot) {
        std::string n = slot == 0 ? "" : std::to_string(slot);
        EXPECT_EQ(view.caption(Label::Label3), std::to_string(slot));
        EXPECT_EQ(view.memo(Memo::KerdesM).Lines, OneLine(slot == 0 ? "" : "Q" + n + "?"));
        EXPECT_EQ(view.memo(Memo::DvalaszM).Lines, OneLine(slot == 0 ? "" : "d)" + n + "d"));
    }
    // The state that a reset leaves, whatever came before. Whether Button1 is enabled is not part
    // of it, since the reset only hides that button.
    void ExpectWaiting() {
        EXPECT_EQ(quiz.StartPending(), 1);
        EXPECT_FALSE(view.button(Button::Button1).Visible);
        EXPECT_FALSE(view.button(Button::Button2).Enabled);
        EXPECT_FALSE(view.button(Button::Button3).Enabled);
        EXPECT_FALSE(ticks.IsOn());
    }
};

TEST_F(QuizFlow, TheResetAtCreationLeavesTheWindowWaiting) {
    Create();
    for (Label l : {Label::Label2, Label::Label3, Label::Label4}) {
        EXPECT_EQ(view.caption(l), "0") << Name(l);
    }
    for (Memo m : {Memo::KerdesM, Memo::AvalaszM, Memo::BvalaszM, Memo::CvalaszM, Memo::DvalaszM}) {
        EXPECT_EQ(view.memo(m).Lines, OneLine("")) << Name(m);
    }
    ExpectWaiting();
    // Still disabled because no start has enabled it yet.
    EXPECT_FALSE(view.button(Button::Button1).Enabled);
    // The reset does not write this caption, so the layout's spelling stands until the first
    // start; a later reset or a chosen topic makes it "Start".
    EXPECT_EQ(view.button(Button::Button4).Caption, "START");
    EXPECT_EQ(view.caption(Label::Label8), "Eltelt id\xF5");
    // The minutes and seconds keep the layout's "0" until the first tick.
    EXPECT_EQ(view.caption(Label::Label10), "0");
    EXPECT_EQ(view.caption(Label::Label6), "0");
    EXPECT_EQ(view.noticeTimerArmings, 1);
    EXPECT_EQ(quiz.CurrentQuestion(), 0);
    EXPECT_EQ(quiz.RangeFirst(), 1);
    EXPECT_EQ(quiz.RangeCount(), 630);
}

TEST_F(QuizFlow, ResetRunsItsStepsInOrder) {
    auto effects = EffectsOf([&] { Create(); });
    // The whole list is compared, so an added, lost or moved write fails. Each memo has to be
    // cleared before its text is appended, or the old line would stay above the new one; the texts
    // are empty here because the quiz stands at slot 0.
    std::vector<Effect> expected = {
        {"arm", "Timer2", ""},
        {"caption", "Label8", "Eltelt id\xF5"},
        {"color", "Label8", "clSkyBlue"},
        {"caption", "Label2", "0"},
        {"caption", "Label3", "0"},
        {"caption", "Label4", "0"},
        {"enabled", "Button2", "false"},
        {"enabled", "Button3", "false"},
        {"visible", "Button1", "false"},
        {"color", "AvalaszM", "clWindow"},
        {"color", "BvalaszM", "clWindow"},
        {"color", "CvalaszM", "clWindow"},
        {"color", "DvalaszM", "clWindow"},
        {"uncheck", "CheckA", ""},
        {"uncheck", "CheckB", ""},
        {"uncheck", "CheckC", ""},
        {"uncheck", "CheckD", ""},
        {"clear", "KerdesM", ""},
        {"clear", "AvalaszM", ""},
        {"clear", "BvalaszM", ""},
        {"clear", "CvalaszM", ""},
        {"clear", "DvalaszM", ""},
        {"append", "KerdesM", ""},
        {"append", "AvalaszM", ""},
        {"append", "BvalaszM", ""},
        {"append", "CvalaszM", ""},
        {"append", "DvalaszM", ""},
    };
    EXPECT_EQ(effects, expected);
}

TEST_F(QuizFlow, FirstStartInSequentialOrderBringsUpSlotOne) {
    Create();
    Start();
    ExpectShowing(1);
    EXPECT_EQ(view.caption(Label::Label4), "1");
    EXPECT_TRUE(view.button(Button::Button1).Visible);
    EXPECT_TRUE(view.button(Button::Button1).Enabled);
    EXPECT_TRUE(view.button(Button::Button2).Enabled);
    EXPECT_TRUE(view.button(Button::Button3).Enabled);
    EXPECT_EQ(view.button(Button::Button4).Caption, "Null\xE1z");
    EXPECT_EQ(quiz.StartPending(), 0);
    EXPECT_TRUE(ticks.IsOn());
}

TEST_F(QuizFlow, FirstStartInRandomOrderDrawsFromTheWholeBank) {
    Create();
    view.randomOrder = true;
    Start();
    // Only the numbers are checked: the draw covers all 630 slots, and SmallBank has texts for
    // just a few of them.
    EXPECT_GE(quiz.CurrentQuestion(), 1);
    EXPECT_LE(quiz.CurrentQuestion(), 630);
    EXPECT_EQ(view.caption(Label::Label3), std::to_string(quiz.CurrentQuestion()));
    EXPECT_EQ(view.caption(Label::Label4), "1");
}

TEST_F(QuizFlow, NullazKeepsThePositionAndTheNextStartGoesOnFromIt) {
    Create();
    Start();
    quiz.NextQuestion();
    quiz.NextQuestion();
    view.Tick({true, false, true, false});
    quiz.EvaluateAnswers();
    // Ticks set after the evaluation, so that the reset has something to clear.
    view.Tick({true, true, false, false});
    Seconds(5);
    Start();  // "Nulláz"
    ExpectWaiting();
    ExpectShowing(3);
    EXPECT_EQ(view.caption(Label::Label2), "0");
    EXPECT_EQ(view.caption(Label::Label4), "0");
    EXPECT_EQ(view.button(Button::Button4).Caption, "Start");
    EXPECT_EQ(view.checked, (std::array<bool, 4>{}));
    EXPECT_EQ(view.AnswerColors(), (std::array<Color, 4>{Color::clWindow, Color::clWindow,
                                                         Color::clWindow, Color::clWindow}));
    // The clock's displays keep their last numbers until the next run ticks.
    EXPECT_EQ(view.caption(Label::Label6), "5");
    Start();
    // The reset kept position 3, so the start steps on to 4, while the count of questions asked
    // begins again at 1.
    ExpectShowing(4);
    EXPECT_EQ(view.caption(Label::Label4), "1");
}

// Where choosing a topic puts the quiz. Current is First - 1, so that the step made by the start
// lands on First: 156 for a topic that begins at 157.
struct Placement {
    TopicId Topic;
    int Current, First, Count;
};

// Printed by name; gtest would otherwise print the struct's bytes, padding included.
void PrintTo(const Placement& row, std::ostream* out) { *out << TopicOf(row.Topic).Code; }

class TopicPlacement : public QuizFlow, public ::testing::WithParamInterface<Placement> {};

TEST_P(TopicPlacement, StandsJustBeforeTheTopicAndStartBringsUpItsFirstSlot) {
    const Placement& row = GetParam();
    Create();
    Start();
    quiz.NextQuestion();
    // Moves off the starting position and ticks every box, so that choosing the topic has a state
    // to undo.
    view.Tick({true, true, true, true});
    quiz.SelectTopic(row.Topic);
    EXPECT_EQ(quiz.CurrentQuestion(), row.Current);
    EXPECT_EQ(quiz.RangeFirst(), row.First);
    EXPECT_EQ(quiz.RangeCount(), row.Count);
    ExpectWaiting();
    // While the quiz waits, the last question of the topic before is in view, or empty texts when
    // the topic begins at slot 1.
    ExpectShowing(row.Current);
    EXPECT_EQ(view.button(Button::Button4).Caption, "Start");
    EXPECT_EQ(view.caption(Label::Label4), "0");
    EXPECT_EQ(view.checked, (std::array<bool, 4>{}));
    Start();
    ExpectShowing(row.First);
}

INSTANTIATE_TEST_SUITE_P(AllSelectors, TopicPlacement,
                         ::testing::Values(Placement{TopicId::M1_1, 0, 1, 156},
                                           Placement{TopicId::M1_2, 156, 157, 84},
                                           Placement{TopicId::M1_3, 240, 241, 86},
                                           Placement{TopicId::M1_4, 326, 327, 180},
                                           Placement{TopicId::M1_5, 506, 507, 70},
                                           Placement{TopicId::M1_6, 576, 577, 54},
                                           Placement{TopicId::All, 0, 1, 630}));

TEST_F(QuizFlow, RandomDrawsStayInTheTopicAndReachEverySlotOfIt) {
    Create();
    view.randomOrder = true;
    for (const Topic& topic : TopicTable) {
        // The distance from the table's start is the topic's index, so the TopicId values must
        // follow the table's order, and the loop variable must be a reference to the table's own
        // element.
        quiz.SelectTopic(static_cast<TopicId>(&topic - TopicTable.data()));
        Start();
        std::set<int> seen;
        // With 20 draws for each slot, the chance that a given slot is missed is about e^-20, or
        // two in a thousand million.
        for (int draw = 0; draw < topic.Count * 20; ++draw) {
            seen.insert(quiz.CurrentQuestion());
            quiz.NextQuestion();
        }
        // As many different slots as the topic has, with its first and last as the smallest and
        // largest, leave no room for a gap or a slot from outside.
        EXPECT_EQ(static_cast<int>(seen.size()), topic.Count) << topic.Code;
        EXPECT_EQ(*seen.begin(), topic.First) << topic.Code;
        EXPECT_EQ(*seen.rbegin(), topic.Last()) << topic.Code;
    }
}

TEST_F(QuizFlow, TwoResetsInTheSameSecondGiveTheSameSeries) {
    // Choosing the topic resets the quiz, and the series begins anew from the calendar's second.
    // The order must be set before Start(), which already makes the first draw.
    auto series = [&] {
        quiz.SelectTopic(TopicId::M1_4);
        view.randomOrder = true;
        Start();
        std::vector<int> slots;
        for (int i = 0; i < 12; ++i) {
            slots.push_back(quiz.CurrentQuestion());
            quiz.NextQuestion();
        }
        return slots;
    };
    Create();
    auto first = series();
    auto second = series();
    EXPECT_EQ(first, second);
    // One second later the seed is another one, and so is the series.
    time.seconds += 1;
    EXPECT_NE(series(), first);
}

TEST_F(QuizFlow, SequentialOrderWalksPastTheTopicAndStopsAt630) {
    Create();
    quiz.SelectTopic(TopicId::M1_2);
    Start();
    // The start brought up 157, and 83 steps lead to 240, the last slot of the topic. The next
    // step enters the following topic, because in sequential order only the end of the bank is a
    // limit.
    for (int i = 0; i < 83; ++i) {
        quiz.NextQuestion();
    }
    ExpectShowing(240);
    quiz.NextQuestion();
    ExpectShowing(241);
    while (quiz.CurrentQuestion() < 630) {
        quiz.NextQuestion();
    }
    // The start counts as one question and the 473 steps after it as one each, 474 together.
    EXPECT_EQ(quiz.AskedCount(), 630 - 157 + 1);
    // Evaluating hides Button1, so a step that wrongly brought up slot 630 again would show itself
    // by making the button visible.
    quiz.EvaluateAnswers();
    EXPECT_TRUE(EffectsOf([&] { quiz.NextQuestion(); }).empty());
    EXPECT_EQ(quiz.AskedCount(), 474);
    // The same button draws again once the order is random.
    view.randomOrder = true;
    quiz.NextQuestion();
    EXPECT_EQ(quiz.AskedCount(), 475);
    // The draw comes from the chosen topic, although the walk had left it long before.
    EXPECT_GE(quiz.CurrentQuestion(), 157);
    EXPECT_LE(quiz.CurrentQuestion(), 240);
}

TEST_F(QuizFlow, StartAt630CountsNothingAndLeavesEvaluateHidden) {
    Create();
    quiz.SelectTopic(TopicId::M1_6);
    Start();
    while (quiz.CurrentQuestion() < 630) {
        quiz.NextQuestion();
    }
    Start();  // "Nulláz", standing at 630
    // There is no slot after 630, so no question is brought up: the run and its clock begin, but
    // nothing is counted and Button1, which comes back with a question, stays hidden.
    Start();
    EXPECT_EQ(view.button(Button::Button4).Caption, "Null\xE1z");
    EXPECT_TRUE(ticks.IsOn());
    EXPECT_EQ(quiz.AskedCount(), 0);
    EXPECT_EQ(view.caption(Label::Label4), "0");
    EXPECT_FALSE(view.button(Button::Button1).Visible);
    EXPECT_TRUE(view.button(Button::Button2).Enabled);
    ExpectShowing(630);
}

TEST_F(QuizFlow, BackAtSlotOneOrZeroDoesNothingAndElsewhereCrossesTheTopicStart) {
    Create();
    // Nothing has been started, so the quiz stands at slot 0 here and at slot 1 in the second
    // check.
    EXPECT_TRUE(EffectsOf([&] { quiz.PreviousQuestion(); }).empty());
    Start();
    EXPECT_TRUE(EffectsOf([&] { quiz.PreviousQuestion(); }).empty());
    quiz.SelectTopic(TopicId::M1_2);
    Start();
    view.Tick({true, false, false, false});
    quiz.EvaluateAnswers();
    quiz.PreviousQuestion();
    // From 157 back into the topic before: the lower limit is slot 1 of the bank, not the first
    // slot of the topic.
    ExpectShowing(156);
    EXPECT_TRUE(view.button(Button::Button1).Visible);
    EXPECT_EQ(view.checked, (std::array<bool, 4>{}));
    EXPECT_EQ(view.AnswerColors()[0], Color::clWindow);
    // This is the question the start counted; going back adds none.
    EXPECT_EQ(quiz.AskedCount(), 1);
}

// One way of ticking slot 1, with the colour expected for each of a) to d) and the number of right
// answers counted afterwards.
struct Evaluation {
    const char* Name;
    std::array<bool, 4> Ticks;
    std::array<Color, 4> Colors;
    int Counted;
};

void PrintTo(const Evaluation& row, std::ostream* out) { *out << row.Name; }

class Evaluate : public QuizFlow, public ::testing::WithParamInterface<Evaluation> {};

// Slot 1's flags are a) and c) true.
TEST_P(Evaluate, ColoursEachAnswerAndCountsOnlyAFullyRightOne) {
    const Evaluation& row = GetParam();
    Create();
    Start();
    view.Tick(row.Ticks);
    quiz.EvaluateAnswers();
    // A colour tells whether tick and flag agree, not whether the answer is correct, so a false
    // answer left unticked turns lime as well.
    EXPECT_EQ(view.AnswerColors(), row.Colors);
    EXPECT_EQ(quiz.CorrectCount(), row.Counted);
    EXPECT_EQ(view.caption(Label::Label2), std::to_string(row.Counted));
    // The learner's ticks stay in view beside the colours; they go when another question comes up.
    EXPECT_EQ(view.checked, row.Ticks);
    EXPECT_FALSE(view.button(Button::Button1).Visible);
    EXPECT_EQ(view.memo(Memo::KerdesM).Background, Color::clWindow);
    // Evaluating neither counts a question as asked nor moves on.
    EXPECT_EQ(quiz.AskedCount(), 1);
    EXPECT_EQ(quiz.CurrentQuestion(), 1);
}

constexpr Color G = Color::clLime;
constexpr Color R = Color::clRed;

// In "OneMissingTick" a) is ticked and true, b) and d) are unticked and false, but c) is true and
// unticked: three lime, one red, and nothing is counted, as there are no part marks.
INSTANTIATE_TEST_SUITE_P(
    Ticks, Evaluate,
    ::testing::Values(Evaluation{"AllMatch", {true, false, true, false}, {G, G, G, G}, 1},
                      Evaluation{"OneWrongTick", {true, true, true, false}, {G, R, G, G}, 0},
                      Evaluation{"OneMissingTick", {true, false, false, false}, {G, G, R, G}, 0},
                      Evaluation{"NoneTicked", {false, false, false, false}, {R, G, R, G}, 0},
                      Evaluation{"AllTicked", {true, true, true, true}, {G, R, G, R}, 0}),
    [](const ::testing::TestParamInfo<Evaluation>& row) { return row.param.Name; });

TEST_F(QuizFlow, EvaluatingAgainAfterBackCountsAgain) {
    Create();
    Start();
    quiz.NextQuestion();
    quiz.PreviousQuestion();
    // Each round evaluates slot 1 anew. The quiz keeps no record of slots already answered, so the
    // correct count rises every time, and each NextQuestion raises the asked count: 2 before the
    // loop, 5 after it.
    for (int i = 0; i < 3; ++i) {
        view.Tick({true, false, true, false});
        quiz.EvaluateAnswers();
        quiz.NextQuestion();
        quiz.PreviousQuestion();
    }
    EXPECT_EQ(quiz.CorrectCount(), 3);
    EXPECT_EQ(quiz.AskedCount(), 5);
    view.Tick({true, false, true, false});
    quiz.EvaluateAnswers();
    EXPECT_EQ(view.caption(Label::Label2), "4");
}

TEST_F(QuizFlow, ANewOrderTakesEffectAtTheNextQuestionAndTheWalkGoesOnFromTheDraw) {
    Create();
    Start();
    view.randomOrder = true;
    // Changing the order alone moves nothing; the view's setting is read when the next question is
    // asked for.
    EXPECT_EQ(quiz.CurrentQuestion(), 1);
    quiz.NextQuestion();
    int drawn = quiz.CurrentQuestion();
    view.randomOrder = false;
    quiz.NextQuestion();
    // The walk goes on from wherever the draw landed, and a draw of 630 leaves it standing there.
    EXPECT_EQ(quiz.CurrentQuestion(), drawn < 630 ? drawn + 1 : 630);
}

// Slot 1's flag for c) reads "Igen", which does not convert to a boolean; the other flags stay as
// they are.
class BadFlagBank : public QuizFlow {
protected:
    BadFlagBank() : QuizFlow(SmallBank("Igen")) {}
};

TEST_F(BadFlagBank, AFlagThatDoesNotConvertEndsTheEvaluationAtItsColumn) {
    Create();
    Start();
    // a) is ticked rightly and b) wrongly, so both colours are written before c) raises the error.
    view.Tick({true, true, false, false});
    try {
        quiz.EvaluateAnswers();
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'Igen' is not a valid boolean value");
    }
    // The columns are worked through from a) to d): the first two keep their colours, c) and d)
    // are never reached.
    EXPECT_EQ(view.AnswerColors(), (std::array<Color, 4>{Color::clLime, Color::clRed,
                                                         Color::clWindow, Color::clWindow}));
    EXPECT_EQ(quiz.AllCorrect(), 0);
    EXPECT_EQ(quiz.CorrectCount(), 0);
    EXPECT_EQ(view.caption(Label::Label2), "0");
    // The button is hidden only once all four columns are done, so the learner still has it after
    // the error.
    EXPECT_TRUE(view.button(Button::Button1).Visible);
    // The quiz goes on from there.
    quiz.NextQuestion();
    ExpectShowing(2);
}

}  // namespace
}  // namespace ikt::testing
