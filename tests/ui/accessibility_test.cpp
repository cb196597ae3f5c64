#include <gtest/gtest.h>
#include <QAccessible>

#include "tests/ui/program_fixture.h"

namespace ikt::testing {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QString Announced(const forms::TControl* control, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(QtWidget(control));
    return face != nullptr ? face->text(what) : QStringLiteral("<no interface>");
}

class Accessibility : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }
};

TEST_F(Accessibility, EveryControlSaysWhatItIsForInHungarian) {
    struct Row {
        const forms::TControl* Widget;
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
        EXPECT_EQ(Announced(row.Widget, QAccessible::Name), Utf8(row.Name)) << row.Widget->Name();
        EXPECT_EQ(Announced(row.Widget, QAccessible::Description), Utf8(row.Description))
            << row.Widget->Name();
    }
}

TEST_F(Accessibility, AValueLabelAnnouncesTheNumberItShows) {
    QTest::mouseClick(QtWidget(Form1->Button4), Qt::LeftButton);
    EXPECT_EQ(Announced(Form1->Label3, QAccessible::Name), QStringLiteral("1"));
    EXPECT_EQ(Announced(Form1->Label4, QAccessible::Name), QStringLiteral("1"));
    EXPECT_EQ(Announced(Form1->Button4, QAccessible::Name), Utf8("Nulláz"));
}

TEST_F(Accessibility, AnEvaluationIsToldInWordsAndForgottenOnTheNextQuestion) {
    QTest::mouseClick(QtWidget(Form1->Button4), Qt::LeftButton);
    QTest::mouseClick(QtWidget(Form1->Button1), Qt::LeftButton);  // nothing ticked
    std::array<forms::TMemo*, 4> memos = {Form1->AvalaszM, Form1->BvalaszM, Form1->CvalaszM,
                                          Form1->DvalaszM};
    for (std::size_t c = 0; c < 4; ++c) {
        bool correct = Bank.AnswerFlag()[1][c + 1] == "True";
        EXPECT_EQ(Announced(memos[c], QAccessible::Description),
                  correct ? Utf8("hibás jelölés") : Utf8("helyes jelölés"))
            << c;
    }
    EXPECT_EQ(Announced(Form1->KerdesM, QAccessible::Description), QString());
    QTest::mouseClick(QtWidget(Form1->Button2), Qt::LeftButton);
    for (forms::TMemo* memo : memos) {
        EXPECT_EQ(Announced(memo, QAccessible::Description), QString());
    }
}

TEST_F(Accessibility, TheQuestionIsReadAsTheMemosValue) {
    QTest::mouseClick(QtWidget(Form1->Button4), Qt::LeftButton);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(QtWidget(Form1->KerdesM));
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->text(QAccessible::Value)
                    .startsWith(forms::FromWindows1250(Form1->KerdesM->Lines()).trimmed()));
}

}  // namespace
}  // namespace ikt::testing
