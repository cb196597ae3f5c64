#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "tests/ui/program_fixture.h"
#include "tests/ui/window_rules.h"
#include "ui/main_window_layout.h"

namespace ikt::testing {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The selectors, tick boxes and buttons of the live main window, worked by real clicks and keys.
class Selectors : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }

    // A click at a point of `control`'s rectangle lands on whatever lies there, as a real one.
    static void ClickAt(const forms::TControl* control, QPoint inside) {
        QWidget* window = QtWidget(Form1);
        QPoint point = QtWidget(control)->mapTo(window, inside);
        QWidget* hit = window->childAt(point);
        ASSERT_NE(hit, nullptr) << NameOf(control);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, point));
    }
    // Right of the caption, where only the rectangle says the control is.
    static void ClickRightOfCaption(const forms::TControl* control) {
        ClickAt(control, QPoint(control->Width() - 3, control->Height() / 2));
    }
    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static bool SortedInOrder() {
        return Form1->RadioButton8->Checked() && !Form1->RadioButton7->Checked();
    }
};

TEST_F(Selectors,
       EveryTopicSelectorAfterEveryOtherLeavesOnlyItCheckedAndClickingItAgainDoesNothing) {
    for (const Selector& from : TopicSelectors) {
        for (const Selector& to : TopicSelectors) {
            if (from.Button == to.Button) {
                continue;
            }
            const std::string pair =
                NameOf(Form1->*from.Button) + " then " + NameOf(Form1->*to.Button);
            ClickRightOfCaption(Form1->*from.Button);
            ClickRightOfCaption(Form1->*to.Button);
            ASSERT_EQ(BrokenGroupRule(), "") << pair;
            ASSERT_TRUE((Form1->*to.Button)->Checked()) << pair;
            ASSERT_TRUE(SortedInOrder()) << pair;
            EXPECT_EQ(QtWidget(Form1->Label3)->text().toInt(), TopicOf(to.Topic).First - 1) << pair;
            // A reset now would show: the clicked selector, clicked again, must not run one.
            QTest::mouseClick(QtWidget(Form1->Button4), Qt::LeftButton);
            ClickRightOfCaption(Form1->*to.Button);
            EXPECT_TRUE((Form1->*to.Button)->Checked()) << pair;
            EXPECT_EQ(QtWidget(Form1->Label4)->text(), QStringLiteral("1")) << pair;
            EXPECT_EQ(QtWidget(Form1->Button4)->text(), Utf8("Nulláz")) << pair;
            ASSERT_EQ(BrokenGroupRule(), "") << pair;
        }
    }
}

// The arrow keys move the choice within the focused selector's group, round from its last button
// to its first, and leave the other group alone.
TEST_F(Selectors, ArrowKeysStayWithinTheirGroup) {
    struct Case {
        forms::TRadioButton* TForm1::*From;
        Qt::Key Key;
        forms::TRadioButton* TForm1::*To;
    };
    const Case cases[] = {
        {&TForm1::RadioButton9, Qt::Key_Right, &TForm1::RadioButton1},
        {&TForm1::RadioButton9, Qt::Key_Down, &TForm1::RadioButton1},
        {&TForm1::RadioButton1, Qt::Key_Up, &TForm1::RadioButton9},
        {&TForm1::RadioButton1, Qt::Key_Left, &TForm1::RadioButton9},
        {&TForm1::RadioButton3, Qt::Key_Down, &TForm1::RadioButton4},
        {&TForm1::RadioButton6, Qt::Key_Right, &TForm1::RadioButton9},
        {&TForm1::RadioButton8, Qt::Key_Down, &TForm1::RadioButton7},
        {&TForm1::RadioButton8, Qt::Key_Right, &TForm1::RadioButton7},
        {&TForm1::RadioButton7, Qt::Key_Up, &TForm1::RadioButton8},
        {&TForm1::RadioButton7, Qt::Key_Down, &TForm1::RadioButton8},
    };
    for (const Case& row : cases) {
        forms::TRadioButton* from = Form1->*row.From;
        forms::TRadioButton* to = Form1->*row.To;
        const std::string name = NameOf(from) + " key " + std::to_string(row.Key);
        QTest::mouseClick(QtWidget(from), Qt::LeftButton);
        const bool inPanel = from->Parent() == Form1->Panel1;
        const QString topicBefore = QtWidget(Form1->Label3)->text();
        const bool randomBefore = Form1->RadioButton7->Checked();
        ASSERT_TRUE(from->Focused()) << name;
        Key(row.Key);
        EXPECT_TRUE(to->Focused()) << name;
        EXPECT_TRUE(to->Checked()) << name;
        EXPECT_EQ(BrokenGroupRule(), "") << name;
        if (inPanel) {
            EXPECT_EQ(QtWidget(Form1->Label3)->text(), topicBefore)
                << name << ": the quiz was reset";
        } else {
            EXPECT_EQ(Form1->RadioButton7->Checked(), randomBefore) << name << ": the order moved";
        }
    }
}

std::vector<QString> Names(std::initializer_list<const char*> names) {
    std::vector<QString> out;
    for (const char* name : names) {
        out.push_back(QString::fromLatin1(name));
    }
    return out;
}

// One full round of Tab (or Shift+Tab) from the focused control, back to it.
std::vector<QString> Round(Qt::Key key) {
    std::vector<QString> names = {QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        if (QApplication::focusWidget()->objectName() == names.front()) {
            break;
        }
        names.push_back(QApplication::focusWidget()->objectName());
    }
    return names;
}

std::vector<QString> Reversed(std::vector<QString> names) {
    std::reverse(names.begin() + 1, names.end());
    return names;
}

// Every round, in both directions, passes each group's checked button at the group's place and
// no other button of the group, whatever was chosen before.
TEST_F(Selectors, TabAndShiftTabVisitExactlyTheCheckedButtonOfEachGroupEveryRound) {
    const std::vector<QString> atStart =
        Names({"KerdesM", "AvalaszM", "BvalaszM", "CvalaszM", "DvalaszM", "CheckA", "CheckB",
               "CheckC", "CheckD", "Button4", "RadioButton8", "RadioButton9"});
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Round(Qt::Key_Tab), atStart) << "round " << round;
    }
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Round(Qt::Key_Backtab), Reversed(atStart)) << "round " << round;
    }
    QTest::mouseClick(QtWidget(Form1->RadioButton2), Qt::LeftButton);
    QTest::mouseClick(QtWidget(Form1->RadioButton7), Qt::LeftButton);
    QTest::mouseClick(QtWidget(Form1->Button4), Qt::LeftButton);
    QtWidget(Form1->KerdesM)->setFocus();
    const std::vector<QString> chosen = Names(
        {"KerdesM", "AvalaszM", "BvalaszM", "CvalaszM", "DvalaszM", "RadioButton2", "CheckA",
         "CheckB", "CheckC", "CheckD", "Button1", "Button2", "Button3", "Button4", "RadioButton7"});
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Round(Qt::Key_Tab), chosen) << "round " << round;
        EXPECT_EQ(Round(Qt::Key_Backtab), Reversed(chosen)) << "round " << round;
    }
    EXPECT_EQ(BrokenGroupRule(), "");
}

// A click anywhere in a tick box's or radio button's laid-out rectangle works it.
TEST_F(Selectors, TickBoxesAndRadioButtonsTakeClicksAnywhereInTheirRectangle) {
    for (const ControlLayout& row : MainWindowLayout()) {
        auto* tick = std::get_if<forms::TCheckBox * TForm1::*>(&row.Control);
        auto* radio = std::get_if<forms::TRadioButton * TForm1::*>(&row.Control);
        if (tick == nullptr && radio == nullptr) {
            continue;
        }
        const QPoint corners[] = {{0, 0},
                                  {row.Width - 1, 0},
                                  {0, row.Height - 1},
                                  {row.Width - 1, row.Height - 1},
                                  {row.Width - 2, row.Height / 2}};
        for (QPoint point : corners) {
            const std::string where = std::string(row.Name) + " at " + std::to_string(point.x()) +
                                      "," + std::to_string(point.y());
            if (tick != nullptr) {
                forms::TCheckBox* box = Form1->**tick;
                const bool before = box->Checked();
                ClickAt(box, point);
                EXPECT_NE(box->Checked(), before) << where;
            } else {
                forms::TRadioButton* button = Form1->**radio;
                // Another button of its group first, so that the click has a change to make.
                for (forms::TRadioButton* other : button->Group()) {
                    if (other != button) {
                        QtWidget(other)->click();
                        break;
                    }
                }
                ClickAt(button, point);
                EXPECT_TRUE(button->Checked()) << where;
            }
        }
    }
}

// Enter presses the focused push button; on a memo, tick box or radio button it does nothing.
TEST_F(Selectors, EnterPressesTheFocusedButtonAndNothingElse) {
    for (forms::TControl* other :
         std::initializer_list<forms::TControl*>{Form1->KerdesM, Form1->AvalaszM, Form1->CheckA,
                                                 Form1->RadioButton9, Form1->RadioButton8}) {
        other->SetFocus();
        Key(Qt::Key_Return);
        QTest::keyClick(QtWidget(other), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(QtWidget(Form1->Label4)->text(), QStringLiteral("0")) << NameOf(other);
        EXPECT_EQ(QtWidget(Form1->Button4)->text(), QStringLiteral("START")) << NameOf(other);
    }
    EXPECT_FALSE(Form1->CheckA->Checked());
    QtWidget(Form1->Button4)->setFocus();
    Key(Qt::Key_Return);  // START
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("1"));
    QtWidget(Form1->Button1)->setFocus();
    QTest::keyClick(QtWidget(Form1->Button1), Qt::Key_Enter, Qt::KeypadModifier);  // Értékel
    EXPECT_FALSE(QtWidget(Form1->Button1)->isVisible());
    QtWidget(Form1->Button2)->setFocus();
    Key(Qt::Key_Return);  // Következő
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("2"));
    QtWidget(Form1->Button3)->setFocus();
    Key(Qt::Key_Return);  // Vissza
    EXPECT_EQ(QtWidget(Form1->Label3)->text(), QStringLiteral("1"));
}

}  // namespace
}  // namespace ikt::testing
