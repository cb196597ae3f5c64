#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWindow>

#include "forms/timer.h"
#include "tests/support/message_boxes.h"
#include "tests/support/refused_once_timer.h"
#include "tests/ui/program_fixture.h"

namespace ikt::testing {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

class Notice : public ProgramFixture {};

TEST_F(Notice, IsLaidOutYellowWithItsThreeLines) {
    EXPECT_FALSE(QtWidget(Form2)->isVisible());
    WhileNoticeIsOpen([] {
        EXPECT_EQ(QtWidget(Form2)->size(), QSize(440, 144));
        EXPECT_EQ(QtWidget(Form2)->palette().color(QPalette::Window), QColor(255, 255, 0));
        EXPECT_EQ(QtWidget(Form2->Memo1)->geometry(), QRect(8, 8, 417, 89));
        EXPECT_EQ(QtWidget(Form2->Memo1)->font().pixelSize(), 21);
        EXPECT_EQ(QtWidget(Form2->Memo1)->palette().color(QPalette::Text), QColor(0, 0, 255));
        EXPECT_EQ(QtWidget(Form2->Memo1)->palette().color(QPalette::Base), QColor(255, 255, 0));
        EXPECT_TRUE(QtWidget(Form2->Memo1)->isReadOnly());
        EXPECT_EQ(QtWidget(Form2->Button1)->geometry(), QRect(136, 112, 137, 25));
        EXPECT_EQ(QtWidget(Form2->Button1)->text(), QStringLiteral("OK"));
        EXPECT_FALSE(QtWidget(Form2->Button1)->isDefault() ||
                     QtWidget(Form2->Button1)->autoDefault());
        QStringList lines = forms::FromWindows1250(Form2->Memo1->Lines()).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 4);  // three lines, each followed by a line break
        EXPECT_TRUE(lines[0].startsWith(Utf8("Látogass el a ")) && lines[0].endsWith(" -ra"));
        EXPECT_TRUE(lines[1].isEmpty());
        EXPECT_TRUE(lines[2].startsWith(Utf8("Nézz be a ")) && lines[2].endsWith(" -ra"));
        EXPECT_FALSE(QtWidget(Form2)->windowTitle().isEmpty());
        Form2->Button1->Click();
    });
}

TEST_F(Notice, IsTheFirstWindowShownAndTheMainWindowWaitsForItsDismissal) {
    bool mainOnScreen = true, noticeShown = false, noticeFocus = false;
    WhileNoticeIsOpen(
        [&] {
            noticeShown = QtWidget(Form2)->isVisible();
            mainOnScreen = QtWidget(Form1)->windowHandle() != nullptr &&
                           QtWidget(Form1)->windowHandle()->isVisible();
            noticeFocus = QTest::qWaitForWindowActive(QtWidget(Form2)) && Form2->Memo1->Focused();
            QtWidget(Form2->Button1)->click();
        },
        [] { Form1->Show(); });
    EXPECT_TRUE(noticeShown);
    EXPECT_FALSE(mainOnScreen);
    EXPECT_TRUE(noticeFocus);
    EXPECT_TRUE(QtWidget(Form1)->windowHandle()->isVisible());
    EXPECT_FALSE(QtWidget(Form2)->isVisible());
}

struct Dismissal {
    const char* Name;
    std::function<void()> Dismiss;
};

void PrintTo(const Dismissal& row, std::ostream* out) { *out << row.Name; }

class Dismissing : public ProgramFixture, public ::testing::WithParamInterface<Dismissal> {};

// The timer is off exactly while the notice is open; every way of closing arms it again.
TEST_P(Dismissing, ArmsTheNoticeTimerForTenMinutes) {
    Start();
    bool timerOffWhileOpen = false;
    WhileNoticeIsOpen([&] {
        timerOffWhileOpen = !Form1->Timer2->Enabled();
        GetParam().Dismiss();
    });
    EXPECT_TRUE(timerOffWhileOpen);
    EXPECT_FALSE(QtWidget(Form2)->isVisible());
    EXPECT_TRUE(Form1->Timer2->Enabled());
    EXPECT_GT(Form1->Timer2->RemainingTime(), 599000);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, Dismissing,
    ::testing::Values(
        Dismissal{"OK", [] { QTest::mouseClick(QtWidget(Form2->Button1), Qt::LeftButton); }},
        Dismissal{"CloseRequest", [] { Form2->Close(); }},
        Dismissal{"WindowManager",
                  [] {
                      // The close box, the system menu's Close and Alt+F4 all arrive
                      // so.
                      QCloseEvent event;
                      QApplication::sendEvent(QtWidget(Form2)->windowHandle(), &event);
                  }}),
    [](const ::testing::TestParamInfo<Dismissal>& row) { return row.param.Name; });

TEST_F(Notice, ResetsAndTopicChangesLeaveTheCountdownAlone) {
    Start();
    QTest::qWait(50);
    int before = Form1->Timer2->RemainingTime();
    QTest::mouseClick(QtWidget(Form1->Button4), Qt::LeftButton);
    QTest::mouseClick(QtWidget(Form1->Button4), Qt::LeftButton);
    QTest::mouseClick(QtWidget(Form1->RadioButton3), Qt::LeftButton);
    QTest::mouseClick(QtWidget(Form1->RadioButton9), Qt::LeftButton);
    int after = Form1->Timer2->RemainingTime();
    EXPECT_LE(after, before);
    EXPECT_GT(after, before - 1000);
}

// Enter in the memo leaves the notice open; Tab moves to OK, where Space, Enter or the keypad's
// Enter presses it.
TEST_F(Notice, EnterInTheMemoDoesNotDismissTabThenSpaceOrEnterOnOkDoes) {
    Start();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> presses[] = {
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& [key, modifiers] : presses) {
        bool openAfterEnter = false;
        WhileNoticeIsOpen([&, key = key, modifiers = modifiers] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(Form2)));
            QtWidget(Form2->Memo1)->setFocus();
            QTest::keyClick(QtWidget(Form2->Memo1), Qt::Key_Return);
            QTest::keyClick(QtWidget(Form2->Memo1), Qt::Key_Enter, Qt::KeypadModifier);
            openAfterEnter = QtWidget(Form2)->isVisible();
            QTest::keyClick(QtWidget(Form2->Memo1), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        });
        EXPECT_TRUE(openAfterEnter) << key;
        EXPECT_FALSE(QtWidget(Form2)->isVisible()) << key;
    }
}

TEST_F(Notice, TheClockKeepsTickingBehindIt) {
    Start();
    QTest::mouseClick(QtWidget(Form1->Button4), Qt::LeftButton);
    Form1->Timer1->SetInterval(10);  // the layout's second, shortened for the test
    bool ticked = false;
    WhileNoticeIsOpen([&] {
        ticked = QTest::qWaitFor([] { return QtWidget(Form1->Label6)->text().toInt() >= 3; }, 3000);
        QtWidget(Form2->Button1)->click();
    });
    EXPECT_TRUE(ticked);
}

TEST_F(Notice, ARefusedArmingReportsTheErrorAndKeepsItOpenUntilTheNextDismissal) {
    Start();
    Form1->Timer2->SetEnabled(false);
    auto* refusing = new RefusedOnceTimer(Form1);
    refusing->SetInterval(600000);
    Form1->Timer2 = refusing;
    MessageBoxes boxes;
    bool openAfterFirst = false;
    WhileNoticeIsOpen(
        [&] {
            QtWidget(Form2->Button1)->click();
            openAfterFirst = QtWidget(Form2)->isVisible();
            QtWidget(Form2->Button1)->click();
        },
        [] { ShowNotice(); });
    EXPECT_TRUE(openAfterFirst);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Not enough timers available."));
    EXPECT_FALSE(QtWidget(Form2)->isVisible());
    EXPECT_TRUE(Form1->Timer2->Enabled());
}

TEST_F(Notice, ClosingItNeverEndsTheProgram) {
    Start();
    WhileNoticeIsOpen([] { QtWidget(Form2->Button1)->click(); });
    QTest::qWait(20);
    EXPECT_TRUE(QtWidget(Form1)->isVisible());
    EXPECT_EQ(forms::Application->MainForm(), Form1);
}

// The memos of both windows offer the same context menu of a read-only text (copy, select
// all), the notice's while it is shown modally too.
TEST_F(Notice, ItsMemoHasTheContextMenuOfTheMainWindowsMemos) {
    Start();
    auto menuOf = [](forms::TMemo* memo) {
        QWidget* area = QtWidget(memo)->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                area->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(area, &event);
        QStringList items;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    items.append(action->text());
                }
            }
            menu->close();
        }
        return items;
    };
    const QStringList main = menuOf(Form1->KerdesM);
    QStringList notice;
    WhileNoticeIsOpen([&] {
        notice = menuOf(Form2->Memo1);
        Form2->Button1->Click();
    });
    EXPECT_FALSE(main.isEmpty());
    EXPECT_EQ(notice, main);
}

}  // namespace
}  // namespace ikt::testing
