#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "runtime/cp1250.h"
#include "tests/ui/program_fixture.h"

namespace ikt::testing {
namespace {

class Accessibility : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }
};

TEST_F(Accessibility, EveryControlSaysWhatItIsForInHungarian) {
    struct Row {
        forms::TControl* Control;
        const char* Name;
        const char* Description;
    };
    const Row rows[] = {
        {Form1->KerdesM, "Kérdés", ""},
        {Form1->AvalaszM, "a) válasz", ""},
        {Form1->DvalaszM, "d) válasz", ""},
        {Form1->CheckA, "a) válasz megjelölése", ""},
        {Form1->CheckD, "d) válasz megjelölése", ""},
        {Form1->Label4, "0", "Kérdések száma"},
        {Form1->Label2, "0", "Helyes válaszok száma"},
        {Form1->Label3, "0", "A kérdés sorszáma"},
        {Form1->Label10, "0", "Eltelt perc"},
        {Form1->Label6, "0", "Eltelt másodperc"},
        {Form1->Label8, "Eltelt idő", ""},
        {Form1->Button4, "START", ""},
        {Form1->RadioButton6, "M1.6 A szerzői jog és a törvény", ""},
        {Form1->RadioButton7, "Véletlen", ""},
    };
    for (const Row& row : rows) {
        const Accessible told = driver->Told(*row.Control);
        EXPECT_EQ(told.Name, row.Name) << row.Control->Name();
        EXPECT_EQ(told.Description, row.Description) << row.Control->Name();
    }
}

TEST_F(Accessibility, AValueLabelAnnouncesTheNumberItShows) {
    Click(*Form1->Button4);
    EXPECT_EQ(driver->Told(*Form1->Label3).Name, "1");
    EXPECT_EQ(driver->Told(*Form1->Label4).Name, "1");
    EXPECT_EQ(driver->Told(*Form1->Button4).Name, "Nulláz");
}

TEST_F(Accessibility, AnEvaluationIsToldInWordsAndForgottenOnTheNextQuestion) {
    Click(*Form1->Button4);
    Click(*Form1->Button1);  // nothing ticked
    const std::array<forms::TMemo*, 4> memos = {Form1->AvalaszM, Form1->BvalaszM, Form1->CvalaszM,
                                                Form1->DvalaszM};
    for (std::size_t c = 0; c < 4; ++c) {
        const bool correct = Bank.AnswerFlag()[1][c + 1] == "True";
        EXPECT_EQ(driver->Told(*memos[c]).Description, correct ? "hibás jelölés" : "helyes jelölés")
            << c;
    }
    EXPECT_EQ(driver->Told(*Form1->KerdesM).Description, "");
    Click(*Form1->Button2);
    for (forms::TMemo* memo : memos) {
        EXPECT_EQ(driver->Told(*memo).Description, "") << memo->Name();
    }
}

TEST_F(Accessibility, TheQuestionIsReadAsTheMemosValue) {
    Click(*Form1->Button4);
    std::string question = Cp1250ToUtf8(Form1->KerdesM->Lines());
    while (!question.empty() && std::isspace(static_cast<unsigned char>(question.back()))) {
        question.pop_back();
    }
    ASSERT_FALSE(question.empty());
    EXPECT_TRUE(driver->Told(*Form1->KerdesM).Value.starts_with(question))
        << driver->Told(*Form1->KerdesM).Value;
}

// Each selector is a radio button with its state, in a named group, at its place there: what a
// screen reader needs to say "3 / 7". The order panel is that group itself.
TEST_F(Accessibility, TheSelectorsAreRadioButtonsInNamedGroups) {
    struct Row {
        forms::TRadioButton* Radio;
        const char* Group;
        int Position, Count;
        bool Checked;
    };
    const Row rows[] = {
        {Form1->RadioButton1, "Témakör", 1, 7, false},
        {Form1->RadioButton3, "Témakör", 3, 7, false},
        {Form1->RadioButton6, "Témakör", 6, 7, false},
        {Form1->RadioButton9, "Témakör", 7, 7, true},
        {Form1->RadioButton7, "Sorrend", 1, 2, false},
        {Form1->RadioButton8, "Sorrend", 2, 2, true},
    };
    for (const Row& row : rows) {
        const Accessible told = driver->Told(*row.Radio);
        EXPECT_EQ(told.Role, "radio button") << row.Radio->Name();
        EXPECT_EQ(told.Checked, row.Checked) << row.Radio->Name();
        EXPECT_EQ(told.Group, row.Group) << row.Radio->Name();
        EXPECT_EQ(told.Position, row.Position) << row.Radio->Name();
        EXPECT_EQ(told.GroupSize, row.Count) << row.Radio->Name();
    }
    EXPECT_EQ(driver->Told(*Form1->Panel1), (Accessible{"grouping", "Sorrend"}));
    // A click moves the check, and what is told of it follows.
    Click(*Form1->RadioButton3);
    EXPECT_TRUE(driver->Told(*Form1->RadioButton3).Checked);
    EXPECT_FALSE(driver->Told(*Form1->RadioButton9).Checked);
}

TEST_F(Accessibility, TheNoticeIsAModalDialogWhileItIsOpen) {
    Accessible whileOpen;
    WhileNoticeIsOpen([&] {
        whileOpen = driver->Told(*Form2);
        Form2->Button1->Click();
    });
    EXPECT_EQ(whileOpen.Role, "dialog");
    EXPECT_TRUE(whileOpen.Modal);
    EXPECT_EQ(driver->Told(*Form1).Role, "window");
    EXPECT_FALSE(driver->Told(*Form1).Modal);
}

// Each press, and what is told of it away from the focus: the question brought up with its
// number, an evaluation's result in one sentence; a reset and a Back at the first question
// bring no question and leave the last told as it was.
TEST_F(Accessibility, ResultsAreToldAsNotifications) {
    auto question = [](int slot) {
        return std::to_string(slot) +
               ". kérdés: " + Cp1250ToUtf8(Bank.QuestionText()[static_cast<std::size_t>(slot)]);
    };
    int right = 0;
    for (std::size_t c = 1; c <= 4; ++c) {
        right += Bank.AnswerFlag()[2][c] != "True";
    }
    const std::string evaluation =
        std::to_string(right) + " jelölés helyes, " + std::to_string(4 - right) + " hibás.";
    struct Step {
        forms::TButton* TForm1::*Button;
        std::string Told;
    };
    const Step steps[] = {
        {&TForm1::Button4, "Nulláz. " + question(1)},  // START, with its new caption
        {&TForm1::Button3, "Nulláz. " + question(1)},  // Vissza at the first: nothing new
        {&TForm1::Button2, question(2)},               // Következő while Értékel covers it
        {&TForm1::Button1, evaluation},                // Értékel, nothing ticked
        {&TForm1::Button3, question(1)},               // Vissza
        {&TForm1::Button2, question(2)},               // Következő
        {&TForm1::Button4, "Start"},                   // Nulláz: its new caption, no question
    };
    EXPECT_EQ(driver->LastAnnouncement(*Form1), "") << "nothing is told before the first press";
    for (const Step& step : steps) {
        // Pressed from the keyboard, so that the button has the focus as a screen reader's
        // user has it; what one press tells is told once it has been handled.
        forms::TButton* button = Form1->*step.Button;
        button->SetFocus();
        driver->Press(Key::Space);
        EXPECT_TRUE(
            driver->WaitFor([&] { return driver->LastAnnouncement(*Form1) == step.Told; }, 1000))
            << button->Name() << " told " << driver->LastAnnouncement(*Form1);
    }
}

}  // namespace
}  // namespace ikt::testing
