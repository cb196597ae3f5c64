#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/question_content.h"
#include "forms/timer.h"
#include "tests/support/refused_once_timer.h"
#include "tests/ui/program_fixture.h"

namespace ikt::testing {
namespace {

class FaultInjection : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }
};

TEST_F(FaultInjection, ARefusedClockTimerLeavesTheQuizStartedAndTheClockStill) {
    auto* refusing = new RefusedOnceTimer(Form1);
    refusing->SetInterval(1000);
    refusing->OnTimer = [] { Form1->Timer1Timer(); };
    Form1->Timer1 = refusing;
    Click(*Form1->Button4);
    ASSERT_EQ(driver->ErrorBoxes().size(), 1u);
    EXPECT_EQ(driver->ErrorBoxes()[0].Text, "Not enough timers available.");
    EXPECT_EQ(Shown(*Form1->Button4), "Nulláz");
    EXPECT_EQ(Shown(*Form1->Label3), "1");
    EXPECT_TRUE(driver->Look(*Form1->Button1).Visible);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Clock.ElapsedSeconds(), 1);
    // The next reset switches it off and the start after it tries again.
    Click(*Form1->Button4);
    Click(*Form1->Button4);
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_EQ(driver->ErrorBoxes().size(), 1u);
}

// The built-in bank with one flag that does not convert, put in the program-wide bank's place;
// the next test starts on the built-in bank again.
std::vector<QuestionRecord> WithBadFlag() {
    std::vector<QuestionRecord> content(BuiltInQuestions().begin(), BuiltInQuestions().end());
    content[0].Flags[2] = "Igen";
    return content;
}

TEST_F(FaultInjection, AFlagThatFailsConversionShowsItsErrorAndTheQuizGoesOn) {
    static const std::vector<QuestionRecord> content = WithBadFlag();
    std::destroy_at(&Bank);
    std::construct_at(&Bank, content);
    Click(*Form1->RadioButton1);  // a reset: the bank is loaded again, now with the bad flag
    Click(*Form1->Button4);       // slot 1
    Click(*Form1->Button1);
    ASSERT_EQ(driver->ErrorBoxes().size(), 1u);
    EXPECT_EQ(driver->ErrorBoxes()[0].Text, "'Igen' is not a valid boolean value.");
    auto background = [this](forms::TMemo* memo) { return driver->Look(*memo).Background; };
    const std::uint32_t window = background(Form1->KerdesM);
    EXPECT_NE(background(Form1->AvalaszM), window);
    EXPECT_NE(background(Form1->BvalaszM), window);
    EXPECT_EQ(background(Form1->CvalaszM), window);
    EXPECT_EQ(background(Form1->DvalaszM), window);
    EXPECT_EQ(Shown(*Form1->Label2), "0");
    EXPECT_TRUE(driver->Look(*Form1->Button1).Visible);
    // Back in the window once the box is answered, where the offscreen platform does not hand
    // the activation back itself.
    driver->ShowActive(*Form1);
    Press(*Form1->Button2);  // Következő, beneath Értékel
    EXPECT_EQ(Shown(*Form1->Label3), "2");
}

}  // namespace
}  // namespace ikt::testing
