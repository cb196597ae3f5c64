#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "forms/timer.h"
#include "tests/support/message_boxes.h"
#include "tests/support/refused_once_timer.h"
#include "tests/ui/program_fixture.h"

namespace ikt::testing {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

class FaultInjection : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }
    static void Click(const forms::TControl* control) {
        QTest::mouseClick(QtWidget(control), Qt::LeftButton);
    }
};

TEST_F(FaultInjection, ARefusedClockTimerLeavesTheQuizStartedAndTheClockStill) {
    auto* refusing = new RefusedOnceTimer(Form1);
    refusing->SetInterval(1000);
    refusing->OnTimer = [] { Form1->Timer1Timer(); };
    Form1->Timer1 = refusing;
    MessageBoxes boxes;
    Click(Form1->Button4);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Not enough timers available."));
    EXPECT_EQ(QtWidget(Form1->Button4)->text(), Utf8("Nulláz"));
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("1"));
    EXPECT_TRUE(QtWidget(Form1->Button1)->isVisible());
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Clock.ElapsedSeconds(), 1);
    // The next reset switches it off and the start after it tries again.
    Click(Form1->Button4);
    Click(Form1->Button4);
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// The built-in bank with one flag that does not convert, put in the program-wide bank's place.
std::vector<QuestionRecord> WithBadFlag() {
    std::vector<QuestionRecord> content(BuiltInQuestions().begin(), BuiltInQuestions().end());
    content[0].Flags[2] = "Igen";
    return content;
}

TEST_F(FaultInjection, AFlagThatFailsConversionShowsItsErrorAndTheQuizGoesOn) {
    static const std::vector<QuestionRecord> content = WithBadFlag();
    std::destroy_at(&Bank);
    std::construct_at(&Bank, content);
    MessageBoxes boxes;
    Click(Form1->RadioButton1);  // a reset: the bank is loaded again, now with the bad flag
    Click(Form1->Button4);       // slot 1
    Click(Form1->Button1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("'Igen' is not a valid boolean value."));
    auto base = [](forms::TMemo* memo) { return QtWidget(memo)->palette().color(QPalette::Base); };
    const QColor window = base(Form1->KerdesM);
    EXPECT_NE(base(Form1->AvalaszM), window);
    EXPECT_NE(base(Form1->BvalaszM), window);
    EXPECT_EQ(base(Form1->CvalaszM), window);
    EXPECT_EQ(base(Form1->DvalaszM), window);
    EXPECT_EQ(QtWidget(Form1->Label2)->text(), QStringLiteral("0"));
    EXPECT_TRUE(QtWidget(Form1->Button1)->isVisible());
    Click(Form1->Button2);
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("2"));
}

}  // namespace
}  // namespace ikt::testing
