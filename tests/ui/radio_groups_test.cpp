/*
 * Works the main window's radio buttons, tick boxes and push buttons with clicks and keys, then
 * reads the result back through the driver. The radio buttons form two groups: the topic
 * selectors, and the order pair RadioButton7 and RadioButton8 in Panel1. Choosing a topic resets
 * the quiz, so Label3, Label4 and the caption of Button4 serve as evidence of whether a reset took
 * place. BrokenGroupRule is the check shared by several tests, and returns an empty string while
 * the groups are in order. Within a test the steps share one window, so each starts from the state
 * the last one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"
#include "tests/ui/window_rules.h"
#include "ui/main_window_layout.h"

namespace ikt::testing {
namespace {

// The selectors, tick boxes and buttons of the live main window, worked by real clicks and keys.
class Selectors : public ProgramFixture {
protected:
    // The base creates the windows and has to come first; Start() then gets the modal notice out
    // of the way, so that input reaches the main window.
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }

    // Right of the caption, where only the rectangle says the control is.
    void ClickRightOfCaption(forms::TControl* control) {
        // This asks only that the click landed on something; the callers check that the right
        // button took it.
        EXPECT_NE(ClickAt(*control, control->Width() - 3, control->Height() / 2), nullptr)
            << NameOf(control);
    }
    // RadioButton8 stands for questions in order and RadioButton7 for random; a change of topic
    // must leave that choice alone.
    bool SortedInOrder() {
        return driver->Look(*Form1->RadioButton8).Checked &&
               !driver->Look(*Form1->RadioButton7).Checked;
    }
};

TEST_F(Selectors,
       EveryTopicSelectorAfterEveryOtherLeavesOnlyItCheckedAndClickingItAgainDoesNothing) {
    for (const Selector& from : TopicSelectors) {
        // Ordered pairs, so A then B and B then A are both run, each in the state the pair before
        // it left, with the quiz started.
        for (const Selector& to : TopicSelectors) {
            if (from.Button == to.Button) {
                continue;
            }
            const std::string pair =
                NameOf(Form1->*from.Button) + " then " + NameOf(Form1->*to.Button);
            ClickRightOfCaption(Form1->*from.Button);
            ClickRightOfCaption(Form1->*to.Button);
            ASSERT_EQ(BrokenGroupRule(*driver), "") << pair;
            ASSERT_TRUE(driver->Look(*(Form1->*to.Button)).Checked) << pair;
            ASSERT_TRUE(SortedInOrder()) << pair;
            // Before START, Label3 stands one short of the topic's first slot: with First 1 it
            // reads 0, and START would bring it to 1.
            EXPECT_EQ(Number(*Form1->Label3), TopicOf(to.Topic).First - 1) << pair;
            // A reset now would show: the clicked selector, clicked again, must not run one.
            Click(*Form1->Button4);
            ClickRightOfCaption(Form1->*to.Button);
            EXPECT_TRUE(driver->Look(*(Form1->*to.Button)).Checked) << pair;
            // These are the values START has just set. A reset would bring back those of a quiz
            // not yet started, "0" and "START".
            EXPECT_EQ(Shown(*Form1->Label4), "1") << pair;
            EXPECT_EQ(Shown(*Form1->Button4), "Nulláz") << pair;
            ASSERT_EQ(BrokenGroupRule(*driver), "") << pair;
        }
    }
}

// The arrow keys move the choice within the focused selector's group, round from its last button
// to its first, and leave the other group alone.
TEST_F(Selectors, ArrowKeysStayWithinTheirGroup) {
    // From is clicked, Press is sent, and To must then be both focused and checked. Members are
    // named by pointer and looked up on Form1 when the row runs.
    struct Case {
        forms::TRadioButton* TForm1::*From;
        Key Press;
        forms::TRadioButton* TForm1::*To;
    };
    // Right and Down go forward, Left and Up go back. The topic ring passes from RadioButton6 to
    // RadioButton9 and then to RadioButton1; in the order pair either direction leads to the other
    // button.
    const Case cases[] = {
        {&TForm1::RadioButton9, Key::Right, &TForm1::RadioButton1},
        {&TForm1::RadioButton9, Key::Down, &TForm1::RadioButton1},
        {&TForm1::RadioButton1, Key::Up, &TForm1::RadioButton9},
        {&TForm1::RadioButton1, Key::Left, &TForm1::RadioButton9},
        {&TForm1::RadioButton3, Key::Down, &TForm1::RadioButton4},
        {&TForm1::RadioButton6, Key::Right, &TForm1::RadioButton9},
        {&TForm1::RadioButton8, Key::Down, &TForm1::RadioButton7},
        {&TForm1::RadioButton8, Key::Right, &TForm1::RadioButton7},
        {&TForm1::RadioButton7, Key::Up, &TForm1::RadioButton8},
        {&TForm1::RadioButton7, Key::Down, &TForm1::RadioButton8},
    };
    for (const Case& row : cases) {
        forms::TRadioButton* from = Form1->*row.From;
        forms::TRadioButton* to = Form1->*row.To;
        const std::string name =
            NameOf(from) + " key " + std::to_string(static_cast<int>(row.Press));
        // Gives From both the focus and the check, so no row depends on where the one before it
        // ended.
        Click(*from);
        // Tells which group the key works in, and so which other group must stay as it was.
        const bool inPanel = from->Parent() == Form1->Panel1;
        // Read after the click, which may itself reset the quiz, so that any difference comes from
        // the key.
        const std::string topicBefore = Shown(*Form1->Label3);
        const bool randomBefore = driver->Look(*Form1->RadioButton7).Checked;
        ASSERT_TRUE(driver->Look(*from).Focused) << name;
        driver->Press(row.Press);
        EXPECT_TRUE(driver->Look(*to).Focused) << name;
        EXPECT_TRUE(driver->Look(*to).Checked) << name;
        EXPECT_EQ(BrokenGroupRule(*driver), "") << name;
        if (inPanel) {
            EXPECT_EQ(Shown(*Form1->Label3), topicBefore) << name << ": the quiz was reset";
        } else {
            EXPECT_EQ(driver->Look(*Form1->RadioButton7).Checked, randomBefore)
                << name << ": the order moved";
        }
    }
}

// The first name stays in place because a round begins at the focused control whichever way it
// goes: A, B, C becomes A, C, B. The list must not be empty.
std::vector<std::string> Reversed(std::vector<std::string> names) {
    std::reverse(names.begin() + 1, names.end());
    return names;
}

// Every round, in both directions, passes each group's checked button at the group's place and
// no other button of the group, whatever was chosen before.
TEST_F(Selectors, TabAndShiftTabVisitExactlyTheCheckedButtonOfEachGroupEveryRound) {
    // Button1, Button2 and Button3 are no stops until the quiz is started. A group is visited at
    // the place of its checked button: RadioButton9 comes last here, while RadioButton2 in the
    // later list comes before CheckA.
    const std::vector<std::string> atStart = {
        "KerdesM", "AvalaszM", "BvalaszM", "CvalaszM", "DvalaszM",     "CheckA",
        "CheckB",  "CheckC",   "CheckD",   "Button4",  "RadioButton8", "RadioButton9"};
    // A full round ends on the control it began with, so the next needs no refocusing.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Round(Key::Tab), atStart) << "round " << round;
    }
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Round(Key::BackTab), Reversed(atStart)) << "round " << round;
    }
    Click(*Form1->RadioButton2);
    Click(*Form1->RadioButton7);
    // Has to follow the topic choice, which resets the quiz; starting it adds Button1, Button2 and
    // Button3 to the round.
    Click(*Form1->Button4);
    // The clicks moved the focus, and Round starts its list from whatever is focused.
    Form1->KerdesM->SetFocus();
    const std::vector<std::string> chosen = {"KerdesM",  "AvalaszM",     "BvalaszM",    "CvalaszM",
                                             "DvalaszM", "RadioButton2", "CheckA",      "CheckB",
                                             "CheckC",   "CheckD",       "Button1",     "Button2",
                                             "Button3",  "Button4",      "RadioButton7"};
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Round(Key::Tab), chosen) << "round " << round;
        EXPECT_EQ(Round(Key::BackTab), Reversed(chosen)) << "round " << round;
    }
    EXPECT_EQ(BrokenGroupRule(*driver), "");
}

// A click anywhere in a tick box's or radio button's laid-out rectangle works it.
TEST_F(Selectors, TickBoxesAndRadioButtonsTakeClicksAnywhereInTheirRectangle) {
    for (const ControlLayout& row : MainWindowLayout()) {
        // get_if yields null for any other kind of control. What it yields otherwise points to a
        // member pointer, hence the two stars where it is used below.
        auto* tick = std::get_if<forms::TCheckBox * TForm1::*>(&row.Control);
        auto* radio = std::get_if<forms::TRadioButton * TForm1::*>(&row.Control);
        if (tick == nullptr && radio == nullptr) {
            continue;
        }
        // The last pixel inside is at size minus one: a control 20 wide takes x from 0 to 19. The
        // fifth point lies near the right edge at half height.
        const std::pair<int, int> corners[] = {{0, 0},
                                               {row.Width - 1, 0},
                                               {0, row.Height - 1},
                                               {row.Width - 1, row.Height - 1},
                                               {row.Width - 2, row.Height / 2}};
        for (const auto& [x, y] : corners) {
            const std::string where =
                std::string(row.Name) + " at " + std::to_string(x) + "," + std::to_string(y);
            if (tick != nullptr) {
                forms::TCheckBox* box = Form1->**tick;
                const bool before = driver->Look(*box).Checked;
                // ClickAt returns what it landed on, so a neighbour overlapping this point fails
                // here.
                EXPECT_EQ(ClickAt(*box, x, y), box) << where;
                EXPECT_NE(driver->Look(*box).Checked, before) << where;
            } else {
                forms::TRadioButton* button = Form1->**radio;
                // Another button of its group first, so that the click has a change to make.
                for (forms::TRadioButton* other : button->Group()) {
                    if (other != button) {
                        Click(*other);
                        break;
                    }
                }
                EXPECT_EQ(ClickAt(*button, x, y), button) << where;
                EXPECT_TRUE(driver->Look(*button).Checked) << where;
            }
        }
    }
}

// Enter presses the focused push button; on a memo, tick box or radio button it does nothing.
TEST_F(Selectors, EnterPressesTheFocusedButtonAndNothingElse) {
    for (forms::TControl* other :
         std::initializer_list<forms::TControl*>{Form1->KerdesM, Form1->AvalaszM, Form1->CheckA,
                                                 Form1->RadioButton9, Form1->RadioButton8}) {
        // Focused without a click, which would itself tick CheckA.
        other->SetFocus();
        ASSERT_TRUE(driver->Look(*other).Focused) << NameOf(other);
        driver->Press(Key::Enter);
        driver->Press(Key::KeypadEnter);
        // Label4 and the START caption also show that Enter did not reach Button4 from another
        // control.
        EXPECT_EQ(Shown(*Form1->Label4), "0") << NameOf(other);
        EXPECT_EQ(Shown(*Form1->Button4), "START") << NameOf(other);
    }
    EXPECT_FALSE(driver->Look(*Form1->CheckA).Checked);
    // From here each press relies on the one before: START leads to slot 1, evaluating hides
    // Button1, which covers Button2 while shown, Next leads to slot 2 and Back returns to 1.
    Form1->Button4->SetFocus();
    driver->Press(Key::Enter);  // START
    EXPECT_EQ(Shown(*Form1->Label3), "1");
    Form1->Button1->SetFocus();
    driver->Press(Key::KeypadEnter);  // Értékel
    EXPECT_FALSE(driver->Look(*Form1->Button1).Visible);
    Form1->Button2->SetFocus();
    driver->Press(Key::Enter);  // Következő
    EXPECT_EQ(Shown(*Form1->Label3), "2");
    Form1->Button3->SetFocus();
    driver->Press(Key::Enter);  // Vissza
    EXPECT_EQ(Shown(*Form1->Label3), "1");
}

}  // namespace
}  // namespace ikt::testing
