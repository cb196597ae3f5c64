/*
 * Opens the notice, Form2, in several ways and checks how it looks, how it holds back the main
 * window, how it can be dismissed and what that does to Form1->Timer2, the countdown to the next
 * notice. Each test hands WhileNoticeIsOpen a callback that runs in the notice's own loop and has
 * to dismiss it. What can be seen only while the notice is open is copied there into locals, and
 * checked after the call returns. Tests that need the main window on screen call Start() first,
 * which uses up one notice of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/timer.h"
#include "tests/support/refused_once_timer.h"
#include "tests/ui/program_fixture.h"

namespace ikt::testing {
namespace {

class Notice : public ProgramFixture {};

// The lines of a text shown, each followed by its line break.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // The condition sets end, so the step can go on just past the break it found.
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
        lines.push_back(text.substr(from, end - from));
    }
    // Kept even when empty: "a\n\nb\n" gives "a", "", "b" and "", and an empty text gives one
    // empty line.
    lines.push_back(text.substr(from));
    return lines;
}

TEST_F(Notice, IsLaidOutYellowWithItsThreeLines) {
    EXPECT_FALSE(driver->Look(*Form2).Visible);
    // Without Start(), the notice opens through the default opener, Form1->Timer2Timer(), while
    // the main window has not been shown.
    WhileNoticeIsOpen([this] {
        const Seen notice = driver->Look(*Form2);
        EXPECT_EQ(notice.Width, 440);
        EXPECT_EQ(notice.Height, 144);
        EXPECT_EQ(notice.Background, 0xFFFF00U);
        EXPECT_FALSE(notice.Text.empty());
        const Seen memo = driver->Look(*Form2->Memo1);
        // Compared as one vector, so that a failure prints all four numbers together.
        EXPECT_EQ(std::vector<int>({memo.Left, memo.Top, memo.Width, memo.Height}),
                  std::vector<int>({8, 8, 417, 89}));
        EXPECT_EQ(memo.FontPixels, 21);
        EXPECT_EQ(memo.Foreground, 0x0000FFU);
        EXPECT_EQ(memo.Background, 0xFFFF00U);
        const Seen ok = driver->Look(*Form2->Button1);
        EXPECT_EQ(std::vector<int>({ok.Left, ok.Top, ok.Width, ok.Height}),
                  std::vector<int>({136, 112, 137, 25}));
        EXPECT_EQ(ok.Text, "OK");
        const std::vector<std::string> lines = Lines(memo.Text);
        // Fatal because the lines are indexed below. It returns from the callback only, before the
        // click, so after a failure here the fixture's guard timer closes the notice.
        ASSERT_EQ(lines.size(), 4u);  // three lines, each followed by a line break
        EXPECT_TRUE(lines[0].starts_with("Látogass el a ") && lines[0].ends_with(" -ra"));
        EXPECT_TRUE(lines[1].empty());
        EXPECT_TRUE(lines[2].starts_with("Nézz be a ") && lines[2].ends_with(" -ra"));
        EXPECT_TRUE(lines[3].empty());
        Form2->Button1->Click();
    });
}

TEST_F(Notice, IsTheFirstWindowShownAndTheMainWindowWaitsForItsDismissal) {
    // Each starts as the opposite of what is expected, so a callback that did not run cannot pass
    // for a good result.
    bool mainOnScreen = true, noticeShown = false, noticeFocus = false;
    WhileNoticeIsOpen(
        [&] {
            noticeShown = driver->Look(*Form2).Visible;
            mainOnScreen = driver->Look(*Form1).Visible;
            // Focus may arrive after the notice is already visible, so it is waited for and not
            // read once.
            noticeFocus =
                driver->WaitFor([this] { return driver->Look(*Form2->Memo1).Focused; }, 2000);
            Click(*Form2->Button1);
        },
        [] { Form1->Show(); });
    EXPECT_TRUE(noticeShown);
    EXPECT_FALSE(mainOnScreen);
    EXPECT_TRUE(noticeFocus);
    EXPECT_TRUE(driver->Look(*Form1).Visible);
    EXPECT_FALSE(driver->Look(*Form2).Visible);
}

struct Dismissal {
    const char* Name;
    // Runs inside the notice's loop and must close the notice.
    std::function<void(Driver&)> Dismiss;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Dismissal's namespace;
// without it, failures would print the row's raw bytes.
void PrintTo(const Dismissal& row, std::ostream* out) { *out << row.Name; }

class Dismissing : public ProgramFixture, public ::testing::WithParamInterface<Dismissal> {};

// The timer is off exactly while the notice is open; every way of closing arms it again.
TEST_P(Dismissing, ArmsTheNoticeTimerForTenMinutes) {
    // This dismisses a first notice with OK, so the one under test is the second, opened by
    // Form1->Timer2Timer().
    Start();
    bool timerOffWhileOpen = false;
    WhileNoticeIsOpen([&] {
        timerOffWhileOpen = !Form1->Timer2->Enabled();
        GetParam().Dismiss(*driver);
    });
    EXPECT_TRUE(timerOffWhileOpen);
    EXPECT_FALSE(driver->Look(*Form2).Visible);
    EXPECT_TRUE(Form1->Timer2->Enabled());
    // Armed afresh: the whole interval is before it, but for the moments the test itself takes.
    EXPECT_EQ(Form1->Timer2->Interval(), 600000);
    // 600000 ms is ten minutes, so this bound leaves the test ten seconds of its own.
    EXPECT_GT(Form1->Timer2->RemainingTime(), 590000);
}

// These rows are built before any test creates its windows. The lambdas therefore capture nothing,
// and read Form2 only when they are called.
INSTANTIATE_TEST_SUITE_P(
    EveryWay, Dismissing,
    ::testing::Values(
        Dismissal{"OK", [](Driver& driver) { driver.Click(*Form2->Button1, 68, 12); }},
        Dismissal{"CloseRequest", [](Driver&) { Form2->Close(); }},
        // The close box, the system menu's Close and Alt+F4 all arrive so.
        Dismissal{"WindowManager", [](Driver& driver) { driver.RequestClose(*Form2); }}),
    [](const ::testing::TestParamInfo<Dismissal>& row) { return row.param.Name; });

TEST_F(Notice, ResetsAndTopicChangesLeaveTheCountdownAlone) {
    Start();
    // The condition is never true, so this just lets some countdown pass. Were the timer armed
    // again by the clicks below, it would read close to 600000 again, above before.
    driver->WaitFor([] { return false; }, 50);
    const int before = Form1->Timer2->RemainingTime();
    // The first click, on START, starts the quiz; the second resets it.
    Click(*Form1->Button4);
    Click(*Form1->Button4);
    Click(*Form1->RadioButton3);
    Click(*Form1->RadioButton9);
    const int after = Form1->Timer2->RemainingTime();
    EXPECT_LE(after, before);
    EXPECT_GT(after, before - 1000);
}

// Enter in the memo leaves the notice open and its text as it was; Tab moves to OK, where Space,
// Enter or the keypad's Enter presses it.
TEST_F(Notice, EnterInTheMemoDoesNotDismissTabThenSpaceOrEnterOnOkDoes) {
    Start();
    for (Key key : {Key::Space, Key::Enter, Key::KeypadEnter}) {
        bool openAfterEnter = false;
        std::string textBefore, textAfter;
        WhileNoticeIsOpen([&] {
            Form2->Memo1->SetFocus();
            // Unless the memo really has the focus, the Enter presses below would say nothing
            // about it.
            ASSERT_TRUE(
                driver->WaitFor([this] { return driver->Look(*Form2->Memo1).Focused; }, 2000));
            textBefore = Shown(*Form2->Memo1);
            driver->Press(Key::Enter);
            driver->Press(Key::KeypadEnter);
            openAfterEnter = driver->Look(*Form2).Visible;
            textAfter = Shown(*Form2->Memo1);
            driver->Press(Key::Tab);
            driver->Press(key);
        });
        // The same checks run for three keys; the number tells which one failed.
        const int which = static_cast<int>(key);
        EXPECT_TRUE(openAfterEnter) << which;
        EXPECT_EQ(textAfter, textBefore) << which << ": the memo took the key";
        EXPECT_FALSE(driver->Look(*Form2).Visible) << which;
    }
}

TEST_F(Notice, TheClockKeepsTickingBehindIt) {
    Start();
    Click(*Form1->Button4);
    Form1->Timer1->SetInterval(10);  // the layout's second, shortened for the test
    bool ticked = false;
    WhileNoticeIsOpen([&] {
        // This wait runs in the notice's loop, so it shows Timer1's ticks arriving while the
        // notice is open.
        ticked = driver->WaitFor([this] { return Number(*Form1->Label6) >= 3; }, 3000);
        Click(*Form2->Button1);
    });
    EXPECT_TRUE(ticked);
}

TEST_F(Notice, ARefusedArmingReportsTheErrorAndKeepsItOpenUntilTheNextDismissal) {
    Start();
    // Stopped first, since Form1->Timer2 will point to the replacement and the program could no
    // longer turn this one off through it.
    Form1->Timer2->SetEnabled(false);
    auto* refusing = new RefusedOnceTimer(Form1);
    refusing->SetInterval(600000);
    Form1->Timer2 = refusing;
    bool openAfterFirst = false;
    WhileNoticeIsOpen(
        [&] {
            // This click meets the refusal and leaves the notice open; the second one arms the
            // timer and closes it.
            Click(*Form2->Button1);
            openAfterFirst = driver->Look(*Form2).Visible;
            Click(*Form2->Button1);
        },
        [] { ShowNotice(); });
    EXPECT_TRUE(openAfterFirst);
    ASSERT_EQ(driver->ErrorBoxes().size(), 1u);
    EXPECT_EQ(driver->ErrorBoxes()[0].Text, "Not enough timers available.");
    EXPECT_FALSE(driver->Look(*Form2).Visible);
    EXPECT_TRUE(Form1->Timer2->Enabled());
}

TEST_F(Notice, ClosingItNeverEndsTheProgram) {
    Start();
    WhileNoticeIsOpen([this] { Click(*Form2->Button1); });
    // Gives a quit that was merely queued by the dismissal time to take effect before the checks.
    driver->WaitFor([] { return false; }, 20);
    EXPECT_TRUE(driver->Look(*Form1).Visible);
    EXPECT_EQ(forms::Application->MainForm(), Form1);
    EXPECT_FALSE(forms::Application->Terminated());
}

}  // namespace
}  // namespace ikt::testing
