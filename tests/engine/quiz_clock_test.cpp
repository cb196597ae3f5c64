/*
 * Checks the quiz clock through the quiz that starts and resets it. Seconds() advances the manual
 * tick source, whose ticks reach ClockTick(); the minutes then show in Label10 and the seconds in
 * Label6. The clock's own seconds count runs one ahead of the display and stands at 1 after a
 * reset. At tick 2700, which is 45 minutes, the caption in Label8 changes and the source goes off.
 * Start() either starts or resets, depending on the quiz's state, so the number of calls matters.
 */
#include <gtest/gtest.h>

#include "runtime/exceptions.h"
#include "tests/engine/quiz_fixture.h"

namespace ikt::testing {
namespace {

const std::string Normal = "Eltelt id\xF5";
const std::string TimeUp = "Letelt az id\xF5";

class Clock : public QuizFixture {
protected:
    void StartQuiz() {
        Create();
        Start();
    }
};

// What a number of ticks leaves behind. SecondsAfter is the clock's count for the tick to come:
// after tick 59 it is 60, and tick 60 shows that as 1 minute and 0 seconds and leaves 1.
struct TickRow {
    int Tick;
    const char* Minutes;
    const char* Seconds;
    int SecondsAfter;
    bool TimedOut;
};

// Printed by its tick; gtest would otherwise print the struct's bytes, padding included.
void PrintTo(const TickRow& row, std::ostream* out) { *out << "tick " << row.Tick; }

class ClockTicks : public Clock, public ::testing::WithParamInterface<TickRow> {};

TEST_P(ClockTicks, TickKShowsKDiv60AndKMod60) {
    const TickRow& row = GetParam();
    StartQuiz();
    Seconds(row.Tick);
    EXPECT_EQ(ticks.delivered, row.Tick);
    EXPECT_EQ(view.caption(Label::Label10), row.Minutes);
    EXPECT_EQ(view.caption(Label::Label6), row.Seconds);
    EXPECT_EQ(clock.ElapsedSeconds(), row.SecondsAfter);
    EXPECT_EQ(view.caption(Label::Label8), row.TimedOut ? TimeUp : Normal);
    EXPECT_EQ(view.color(Label::Label8), row.TimedOut ? Color::clRed : Color::clSkyBlue);
    EXPECT_EQ(ticks.IsOn(), !row.TimedOut);
}

// The rows stand where the display turns over: the first ticks, both sides of a full minute, and
// the last tick before the limit with the limit itself.
INSTANTIATE_TEST_SUITE_P(
    Table, ClockTicks,
    ::testing::Values(TickRow{1, "0", "1", 2, false}, TickRow{2, "0", "2", 3, false},
                      TickRow{59, "0", "59", 60, false}, TickRow{60, "1", "0", 1, false},
                      TickRow{61, "1", "1", 2, false}, TickRow{119, "1", "59", 60, false},
                      TickRow{120, "2", "0", 1, false}, TickRow{2699, "44", "59", 60, false},
                      TickRow{2700, "45", "0", 1, true}),
    [](const ::testing::TestParamInfo<TickRow>& row) {
        return "Tick" + std::to_string(row.param.Tick);
    });

TEST_F(Clock, NoTickComesAfterTheTimeOut) {
    StartQuiz();
    // Ten minutes past the limit, yet the count of ticks must stay at 2700.
    Seconds(2700 + 600);
    EXPECT_EQ(ticks.delivered, 2700);
    EXPECT_EQ(clock.ElapsedMinutes(), 45);
    EXPECT_EQ(clock.ElapsedSeconds(), 1);
    EXPECT_EQ(view.caption(Label::Label10), "45");
}

TEST_F(Clock, TheFirstTickComesAFullPeriodAfterTheStart) {
    StartQuiz();
    ticks.Advance(999);
    EXPECT_EQ(ticks.delivered, 0);
    ticks.Advance(1);
    EXPECT_EQ(ticks.delivered, 1);
    EXPECT_EQ(view.caption(Label::Label6), "1");
}

TEST_F(Clock, StartingARunningClockDoesNotShiftItsTicks) {
    StartQuiz();
    ticks.Advance(500);
    // Half way through a period: if this call began a new one, the tick would come at 1500 ms and
    // not at 1000.
    clock.StartClock();
    ticks.Advance(500);
    EXPECT_EQ(ticks.delivered, 1);
    clock.StopClock();
    // Stopping a clock that already stands changes nothing, and no tick follows.
    clock.StopClock();
    Seconds(5);
    EXPECT_EQ(ticks.delivered, 1);
}

TEST_F(Clock, AResetBringsTheCaptionBackAtOnceAndTheDisplaysAtTheNextTick) {
    // 90 seconds leave the displays at 1 and 30, 2700 leave them at 45 and 0, so the reset is
    // checked both on a running clock and on one that has timed out.
    for (int runFor : {90, 2700}) {
        StartQuiz();
        Seconds(runFor);
        Start();  // "Nulláz"
        EXPECT_FALSE(ticks.IsOn());
        EXPECT_EQ(view.caption(Label::Label8), Normal);
        EXPECT_EQ(view.color(Label::Label8), Color::clSkyBlue);
        EXPECT_EQ(clock.ElapsedMinutes(), 0);
        EXPECT_EQ(clock.ElapsedSeconds(), 1);
        EXPECT_EQ(view.caption(Label::Label10), std::to_string(runFor / 60));
        EXPECT_EQ(view.caption(Label::Label6), std::to_string(runFor % 60));
        Seconds(10);
        EXPECT_EQ(view.caption(Label::Label6), std::to_string(runFor % 60)) << "ticked while idle";
        // The quiz waits after the reset, so this call starts a new run, and its first tick
        // overwrites the old numbers.
        Start();
        Seconds(1);
        EXPECT_EQ(view.caption(Label::Label10), "0");
        EXPECT_EQ(view.caption(Label::Label6), "1");
    }
}

TEST_F(Clock, ChoosingATopicResetsAndStopsIt) {
    StartQuiz();
    Seconds(30);
    quiz.SelectTopic(TopicId::M1_5);
    // Read after the topic is chosen, so that only a source still running could raise it.
    int before = ticks.delivered;
    Seconds(30);
    EXPECT_EQ(ticks.delivered, before);
    EXPECT_EQ(clock.ElapsedSeconds(), 1);
}

TEST_F(Clock, ARefusedTimerLeavesTheQuizStartedAndTheClockAtItsResetValues) {
    Create();
    ticks.refuse = true;
    try {
        Start();
        FAIL() << "no error";
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message(), "Not enough timers available");
    }
    // The error comes when the quiz is already switched to started and slot 1 is up, and none of
    // that is taken back.
    EXPECT_EQ(quiz.StartPending(), 0);
    EXPECT_EQ(view.button(Button::Button4).Caption, "Null\xE1z");
    EXPECT_EQ(quiz.CurrentQuestion(), 1);
    Seconds(5);
    EXPECT_EQ(ticks.delivered, 0);
    EXPECT_EQ(clock.ElapsedSeconds(), 1);
    // The next reset switches the source off and the start after it tries again.
    ticks.refuse = false;
    // The quiz counts as started, so the first call resets it and the second one starts it.
    Start();
    Start();
    Seconds(1);
    EXPECT_EQ(ticks.delivered, 1);
}

TEST_F(Clock, EveryQuizOperationStillWorksAfterTheTimeOut) {
    StartQuiz();
    Seconds(2700);
    ASSERT_EQ(view.caption(Label::Label8), TimeUp);
    quiz.NextQuestion();
    view.Tick({true, false, true, false});
    quiz.EvaluateAnswers();
    quiz.PreviousQuestion();
    view.Tick({true, false, true, false});
    quiz.EvaluateAnswers();
    EXPECT_EQ(quiz.CurrentQuestion(), 1);
    // The start and the one NextQuestion; going back is not counted.
    EXPECT_EQ(quiz.AskedCount(), 2);
    EXPECT_EQ(quiz.CorrectCount(), 2);
    EXPECT_EQ(view.caption(Label::Label8), TimeUp);
}

}  // namespace
}  // namespace ikt::testing
