/*
 * Drives the real main window through its controls and checks what a user would see. Each test
 * starts with the window open and waiting, then clicks or presses keys through the driver and
 * reads back captions, colours, focus and the control found at a point. Evaluate and Next lie in
 * the same rectangle, so a click there depends on the state of the quiz, and several tests lean on
 * that. Expected answers come from the program-wide bank, by slot number.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "forms/fonts.h"
#include "runtime/cp1250.h"
#include "tests/ui/program_fixture.h"
#include "ui/ZELK_IT.h"
#include "ui/main_window_layout.h"

namespace ikt::testing {
namespace {

// The main window as the program creates it, on screen and active after the first notice.
class MainWindow : public ProgramFixture {
protected:
    // The base class is set up before the program is started; every test body then finds Form1
    // open.
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }

    // What a click in the rectangle shared by Evaluate and Next lands on.
    forms::TControl* InSharedRectangle() { return driver->At(*Form1, 802, 515); }
    // The point is given relative to Button2, but the click goes to whichever button is on top
    // there: Button1 while an answer can be evaluated, Button2 after that.
    void ClickSharedRectangle() { ClickAt(*Form1->Button2, 37, 12); }
    // Colours are read as 0xRRGGBB, so 0xFF0000 is red and 0x00FF00 is green.
    std::uint32_t Background(forms::TControl* control) { return driver->Look(*control).Background; }
};

// The layout table is the expected side: a control moved in the table moves the expectation with
// it. Only the size, caption and colour of the window itself are written out here.
TEST_F(MainWindow, EveryControlStandsWhereTheLayoutPutsIt) {
    for (const ControlLayout& row : MainWindowLayout()) {
        forms::TControl* control = Of(row);
        ASSERT_NE(control, nullptr) << row.Name;
        EXPECT_EQ(control->Name(), row.Name);
        // The cast gives both branches of the conditional one common pointer type.
        EXPECT_EQ(control->Parent(),
                  row.OnPanel ? static_cast<forms::TWinControl*>(Form1->Panel1) : Form1)
            << row.Name;
        const Seen seen = driver->Look(*control);
        EXPECT_EQ(seen.Left, row.Left) << row.Name;
        EXPECT_EQ(seen.Top, row.Top) << row.Name;
        EXPECT_EQ(seen.Height, row.Height) << row.Name;
        // A label's width follows its text; the others keep theirs.
        if (dynamic_cast<forms::TLabel*>(control) == nullptr) {
            EXPECT_EQ(seen.Width, row.Width) << row.Name;
        }
        EXPECT_EQ(seen.FontPixels, row.FontPixels) << row.Name;
        EXPECT_EQ(seen.Bold, row.Bold) << row.Name;
        // A click in its middle reaches it, on its panel too; the hidden Evaluate does not
        // cover Next yet.
        if (seen.Visible) {
            // The middle is taken in the control's own coordinates and turned into those of the
            // window, because At looks from Form1 even for a control on the panel.
            const auto [x, y] = InWindow(*control, seen.Width / 2, seen.Height / 2);
            EXPECT_EQ(driver->At(*Form1, x, y), control) << row.Name;
        }
    }
    const Seen window = driver->Look(*Form1);
    EXPECT_EQ(window.Width, 853);
    EXPECT_EQ(window.Height, 541);
    EXPECT_EQ(window.Text, "ZELK IKT alapismeretek");
    EXPECT_EQ(window.Background, 0xA6CAF0U);
    // The panel keeps the system's face colour, the one a push button is drawn in.
    EXPECT_EQ(Background(Form1->Panel1), Background(Form1->Button4));
    EXPECT_NE(Background(Form1->Panel1), window.Background);
}

// The laid-out widths hold for text drawn in Tahoma, so with another face the comparison would
// mean nothing and the test is skipped. Labels whose text changes are left out, since their width
// changes with it.
TEST_F(MainWindow, WithTahomaTheLabelsThatKeepTheirTextKeepTheirLaidOutWidth) {
    if (forms::UiFamily() != "Tahoma") {
        GTEST_SKIP() << "Tahoma is not installed";
    }
    for (forms::TLabel* label : {Form1->Label1, Form1->Label5, Form1->Label7, Form1->Label9}) {
        for (const ControlLayout& row : MainWindowLayout()) {
            if (row.Name == label->Name()) {
                EXPECT_EQ(driver->Look(*label).Width, row.Width) << row.Name;
            }
        }
    }
}

TEST_F(MainWindow, StartsWaitingWithEmptyMemosAndZeroCounters) {
    EXPECT_TRUE(driver->Look(*Form1->RadioButton9).Checked);
    EXPECT_TRUE(driver->Look(*Form1->RadioButton8).Checked);
    EXPECT_FALSE(driver->Look(*Form1->RadioButton7).Checked);
    for (forms::TMemo* memo :
         {Form1->KerdesM, Form1->AvalaszM, Form1->BvalaszM, Form1->CvalaszM, Form1->DvalaszM}) {
        // A memo without text still shows as one line break, not as an empty string.
        EXPECT_EQ(Shown(*memo), "\n") << memo->Name();
    }
    for (forms::TLabel* label :
         {Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label6, Form1->Label10}) {
        EXPECT_EQ(Shown(*label), "0") << label->Name();
    }
    EXPECT_EQ(Shown(*Form1->Label8), "Eltelt idő");
    EXPECT_EQ(Shown(*Form1->Button4), "START");
    // Button1 is hidden before the start, so the shared point finds Button2, though it is
    // disabled.
    EXPECT_EQ(InSharedRectangle(), Form1->Button2);
    EXPECT_EQ(Shown(*Form1->Button2), "Következő");
    EXPECT_FALSE(driver->Look(*Form1->Button2).Enabled);
    EXPECT_FALSE(driver->Look(*Form1->Button3).Enabled);
    EXPECT_FALSE(driver->Look(*Form1->Button1).Visible);
    // Timer1 drives the clock and stays off until START is pressed.
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_TRUE(Form1->Timer2->Enabled());
    EXPECT_EQ(FocusName(), "KerdesM");
}

// Button1 goes away with each evaluation and comes back with each question. The second question is
// evaluated before Vissza is pressed, so that Button1 is hidden and going back has to show it
// again.
TEST_F(MainWindow, EvaluateAndNextShareOneRectangle) {
    Click(*Form1->Button4);
    EXPECT_EQ(InSharedRectangle(), Form1->Button1);
    EXPECT_EQ(Shown(*Form1->Button1), "Értékel");
    ClickSharedRectangle();  // Értékel
    EXPECT_EQ(InSharedRectangle(), Form1->Button2);
    ClickSharedRectangle();  // Következő
    EXPECT_EQ(Shown(*Form1->Label3), "2");
    EXPECT_EQ(InSharedRectangle(), Form1->Button1);
    ClickSharedRectangle();
    Click(*Form1->Button3);  // Vissza
    EXPECT_EQ(Shown(*Form1->Label3), "1");
    EXPECT_EQ(InSharedRectangle(), Form1->Button1);
}

// A mouse click would land on Evaluate, but the focus reaches a covered button all the same.
// Passing a question unevaluated raises the number of questions to 2 and leaves the correct
// answers at 0.
TEST_F(MainWindow, NextCanBePressedFromTheKeyboardWhileEvaluateCoversIt) {
    Click(*Form1->Button4);
    ASSERT_TRUE(driver->Look(*Form1->Button1).Visible);
    Form1->Button2->SetFocus();
    driver->Press(Key::Space);
    EXPECT_EQ(Shown(*Form1->Label3), "2");
    EXPECT_EQ(Shown(*Form1->Label4), "2");
    EXPECT_EQ(Shown(*Form1->Label2), "0");
}

TEST_F(MainWindow, TabVisitsTheControlsByTabOrderPassingHiddenDisabledAndUnchecked) {
    // Button1 is hidden, Button2 and Button3 are disabled, and of each radio group only the
    // checked button is a stop.
    EXPECT_EQ(Round(Key::Tab),
              std::vector<std::string>({"KerdesM", "AvalaszM", "BvalaszM", "CvalaszM", "DvalaszM",
                                        "CheckA", "CheckB", "CheckC", "CheckD", "Button4",
                                        "RadioButton8", "RadioButton9"}));
    Click(*Form1->Button4);
    Click(*Form1->RadioButton7);
    // The clicks moved the focus, so it is put back to make the second round begin at the same
    // control as the first.
    Form1->KerdesM->SetFocus();
    EXPECT_EQ(Round(Key::Tab), std::vector<std::string>(
                                   {"KerdesM", "AvalaszM", "BvalaszM", "CvalaszM", "DvalaszM",
                                    "CheckA", "CheckB", "CheckC", "CheckD", "Button1", "Button2",
                                    "Button3", "Button4", "RadioButton7", "RadioButton9"}));
}

TEST_F(MainWindow, TheCheckedTopicSelectorDoesNothingAnotherResetsOntoItsTopic) {
    Click(*Form1->Button4);
    // Press goes by the keyboard, as a click would hit Evaluate on top.
    Press(*Form1->Button2);  // Következő, beneath Értékel
    Click(*Form1->RadioButton9);
    EXPECT_EQ(Shown(*Form1->Label4), "2");
    EXPECT_EQ(Shown(*Form1->Button4), "Nulláz");
    Click(*Form1->RadioButton3);
    EXPECT_TRUE(driver->Look(*Form1->RadioButton3).Checked);
    EXPECT_FALSE(driver->Look(*Form1->RadioButton9).Checked);
    // A reset stands one before the first question of the topic: 240 is the last slot of M1.2 (157
    // + 84 - 1), and the start moves on to 241.
    EXPECT_EQ(Shown(*Form1->Label3), "240");
    EXPECT_EQ(Shown(*Form1->Label4), "0");
    // After a reset the caption is "Start"; the capitals of "START" are seen only before the first
    // run.
    EXPECT_EQ(Shown(*Form1->Button4), "Start");
    EXPECT_FALSE(Form1->Timer1->Enabled());
    Click(*Form1->Button4);
    EXPECT_EQ(Shown(*Form1->Label3), "241");
}

TEST_F(MainWindow, EvaluationColoursTheAnswersButNeverTheQuestion) {
    // Taken before anything is evaluated, as the colour the memos must later keep or return to.
    const std::uint32_t window = Background(Form1->KerdesM);
    Click(*Form1->Button4);
    const std::array<forms::TMemo*, 4> memos = {Form1->AvalaszM, Form1->BvalaszM, Form1->CvalaszM,
                                                Form1->DvalaszM};
    const std::array<forms::TCheckBox*, 4> checks = {Form1->CheckA, Form1->CheckB, Form1->CheckC,
                                                     Form1->CheckD};
    // Only answer a) is ticked, so the loop sees both a ticked box and unticked ones.
    Click(*checks[0]);
    ClickSharedRectangle();  // Értékel
    for (std::size_t c = 0; c < 4; ++c) {
        // Slot 1 is the first question in the default order. Answers in the bank count from 1,
        // hence c + 1.
        const bool correct = Bank.AnswerFlag()[1][c + 1] == "True";
        // An answer is right when tick and flag agree, so a false answer left unticked turns green
        // too.
        const bool right = correct == driver->Look(*checks[c]).Checked;
        EXPECT_EQ(Background(memos[c]), right ? 0x00FF00U : 0xFF0000U) << c;
    }
    EXPECT_EQ(Background(Form1->KerdesM), window);
    ClickSharedRectangle();  // Következő
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(Background(memos[c]), window) << c;
        EXPECT_FALSE(driver->Look(*checks[c]).Checked) << c;
    }
}

TEST_F(MainWindow, TheClockCaptionTurnsRedAtTheLimitAndBackOnReset) {
    const Seen before = driver->Look(*Form1->Label8);
    Click(*Form1->Button4);
    // Calls the timer's handler directly instead of waiting: 2700 ticks are 45 minutes of 60
    // seconds.
    for (int tick = 0; tick < 2700; ++tick) {
        Form1->Timer1Timer();
    }
    const Seen atLimit = driver->Look(*Form1->Label8);
    EXPECT_EQ(atLimit.Text, "Letelt az idő");
    EXPECT_EQ(atLimit.Background, 0xFF0000U);
    EXPECT_GT(atLimit.Width, before.Width) << "the label did not grow with its longer text";
    EXPECT_EQ(Shown(*Form1->Label10), "45");
    // The clock stops itself at the limit, before anyone presses Nulláz.
    EXPECT_FALSE(Form1->Timer1->Enabled());
    Click(*Form1->Button4);  // Nulláz
    const Seen reset = driver->Look(*Form1->Label8);
    EXPECT_EQ(reset.Text, "Eltelt idő");
    // The same colour as the window, so the caption no longer stands out.
    EXPECT_EQ(reset.Background, 0xA6CAF0U);
    EXPECT_EQ(reset.Width, before.Width);
}

TEST_F(MainWindow, HungarianLettersShowAsSuch) {
    EXPECT_EQ(Shown(*Form1->RadioButton6), "M1.6 A szerzői jog és a törvény");
    // The first question of the bank whose text holds ű.
    int slot = 1;
    // FB is ű in Windows-1250, the encoding the bank keeps its texts in. The search relies on the
    // bank holding at least one such question.
    while (Bank.QuestionText()[static_cast<std::size_t>(slot)].find('\xFB') == std::string::npos) {
        ++slot;
    }
    Click(*Form1->Button4);
    // The questions come in slot order by default, so each press raises the number by one until it
    // reaches the slot found above.
    while (Number(*Form1->Label3) < slot) {
        Press(*Form1->Button2);
    }
    // The memo's own lines keep the Windows-1250 byte, while the text on screen is read as UTF-8;
    // checking both shows that the letter survives the conversion.
    EXPECT_NE(Form1->KerdesM->Lines().find('\xFB'), std::string::npos);
    EXPECT_NE(Shown(*Form1->KerdesM).find("ű"), std::string::npos);
}

// Controls keep their laid-out sizes: a label grows to the right, and it must stay inside the
// window with whatever face the layer resolved.
TEST_F(MainWindow, LabelsStayInsideTheWindow) {
    for (forms::TLabel* label : {Form1->Label1, Form1->Label7, Form1->Label8}) {
        const Seen seen = driver->Look(*label);
        // Compares the right edge as drawn, not the laid-out one, since the width depends on the
        // font in use.
        EXPECT_LE(seen.Left + seen.Width, driver->Look(*Form1).Width) << label->Name();
    }
}

}  // namespace
}  // namespace ikt::testing
