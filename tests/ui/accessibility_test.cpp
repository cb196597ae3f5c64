#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>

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

QAccessibleInterface* Face(const forms::TControl* control) {
    return QAccessible::queryAccessibleInterface(QtWidget(control));
}

// Each selector is a radio button with its state, in a group of its own that names and labels
// it, at its place there: what a screen reader needs to say "3 / 7".
TEST_F(Accessibility, TheSelectorsAreRadioButtonsInNamedGroups) {
    struct Row {
        const forms::TRadioButton* Radio;
        const char* Group;
        int Index, Count;
        bool Checked;
    };
    const Row rows[] = {
        {Form1->RadioButton1, "Témakör", 0, 7, false},
        {Form1->RadioButton3, "Témakör", 2, 7, false},
        {Form1->RadioButton6, "Témakör", 5, 7, false},
        {Form1->RadioButton9, "Témakör", 6, 7, true},
        {Form1->RadioButton7, "Sorrend", 0, 2, false},
        {Form1->RadioButton8, "Sorrend", 1, 2, true},
    };
    for (const Row& row : rows) {
        QAccessibleInterface* radio = Face(row.Radio);
        ASSERT_NE(radio, nullptr) << row.Radio->Name();
        EXPECT_EQ(radio->role(), QAccessible::RadioButton) << row.Radio->Name();
        EXPECT_EQ(bool(radio->state().checked), row.Checked) << row.Radio->Name();
        QAccessibleInterface* group = radio->parent();
        ASSERT_NE(group, nullptr) << row.Radio->Name();
        EXPECT_EQ(group->role(), QAccessible::Grouping) << row.Radio->Name();
        EXPECT_EQ(group->text(QAccessible::Name), Utf8(row.Group)) << row.Radio->Name();
        EXPECT_EQ(group->indexOfChild(radio), row.Index) << row.Radio->Name();
        EXPECT_EQ(group->childCount(), row.Count) << row.Radio->Name();
        EXPECT_EQ(group->child(row.Index), radio) << row.Radio->Name();
    }
    // The topic group stands among the window's own children, and the panel is that of the order.
    QAccessibleInterface* window = Face(Form1);
    QAccessibleInterface* topics = Face(Form1->RadioButton1)->parent();
    EXPECT_EQ(topics->parent(), window);
    EXPECT_GE(window->indexOfChild(topics), 0);
    EXPECT_EQ(Face(Form1->RadioButton7)->parent(), Face(Form1->Panel1));
    // A click moves the check, and what is told of it follows.
    QTest::mouseClick(QtWidget(Form1->RadioButton3), Qt::LeftButton);
    EXPECT_TRUE(Face(Form1->RadioButton3)->state().checked);
    EXPECT_FALSE(Face(Form1->RadioButton9)->state().checked);
}

TEST_F(Accessibility, TheNoticeIsAModalDialogWhileItIsOpen) {
    QAccessible::Role role = QAccessible::NoRole;
    bool modal = false;
    WhileNoticeIsOpen([&] {
        QAccessibleInterface* notice = Face(Form2);
        role = notice->role();
        modal = notice->state().modal;
        Form2->Button1->Click();
    });
    EXPECT_EQ(role, QAccessible::Dialog);
    EXPECT_TRUE(modal);
    EXPECT_EQ(Face(Form1)->role(), QAccessible::Window);
    EXPECT_FALSE(Face(Form1)->state().modal);
}

// The form's notification object, as assistive tools find it among the window's children. The
// events that bring it up need a listening tool; the end-to-end run on the bus hears them.
QAccessibleInterface* NotificationOf(forms::TForm* form) {
    QAccessibleInterface* window = Face(form);
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->role() == QAccessible::Notification) {
            return window->child(i);
        }
    }
    return nullptr;
}

// Each press, and what is told of it away from the focus: the question brought up with its
// number, an evaluation's result in one sentence; a reset and a Back at the first question
// bring no question and leave the last told as it was.
TEST_F(Accessibility, ResultsAreToldAsNotifications) {
    auto question = [](int slot) {
        return QString::number(slot) + Utf8(". kérdés: ") +
               forms::FromWindows1250(Bank.QuestionText()[static_cast<std::size_t>(slot)]);
    };
    int right = 0;
    for (int c = 1; c <= 4; ++c) {
        right += Bank.AnswerFlag()[2][static_cast<std::size_t>(c)] != "True";
    }
    const QString evaluation = QString::number(right) + Utf8(" jelölés helyes, ") +
                               QString::number(4 - right) + Utf8(" hibás.");
    struct Step {
        forms::TButton* TForm1::*Button;
        QString Told;
    };
    const Step steps[] = {
        {&TForm1::Button4, Utf8("Nulláz. ") + question(1)},  // START, with its new caption
        {&TForm1::Button3, Utf8("Nulláz. ") + question(1)},  // Vissza at the first: nothing new
        {&TForm1::Button2, question(2)},    // Következő while Értékel covers it
        {&TForm1::Button1, evaluation},     // Értékel, nothing ticked
        {&TForm1::Button3, question(1)},    // Vissza
        {&TForm1::Button2, question(2)},    // Következő
        {&TForm1::Button4, Utf8("Start")},  // Nulláz: its new caption, no question
    };
    QAccessibleInterface* notification = NotificationOf(Form1);
    ASSERT_NE(notification, nullptr);
    EXPECT_TRUE(notification->state().invisible) << "nothing is told before the first press";
    for (const Step& step : steps) {
        // Pressed from the keyboard, so that the button has the focus as a screen reader's
        // user has it; what one press tells is told once it has been handled.
        forms::TButton* button = Form1->*step.Button;
        button->SetFocus();
        QTest::keyClick(QtWidget(button), Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return notification->text(QAccessible::Name) == step.Told; }, 1000))
            << button->Name() << " told " << notification->text(QAccessible::Name).toStdString();
        EXPECT_FALSE(notification->state().invisible);
    }
}

}  // namespace
}  // namespace ikt::testing
