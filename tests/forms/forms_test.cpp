#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/radio_button.h"
#include "forms/text.h"
#include "forms/timer.h"
#include "runtime/exceptions.h"
#include "tests/support/message_boxes.h"

namespace ikt::forms {
namespace {

using ikt::testing::MessageBoxes;

TEST(MessageBoxText, AddsAFullStopOnlyAfterACharacterAboveIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"Hiba", "Hiba."},  {"Hiba 42", "Hiba 42."}, {"Hiba.", "Hiba."},
        {"Hiba!", "Hiba!"}, {"(hiba)", "(hiba)"},    {"hiba ", "hiba "},
        {"", ""},           {"id\xF5", "id\xF5."},   {"Mi?", "Mi?."},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(MessageBoxText(message), shown) << message;
    }
}

TEST(Title, IsTheProgramFileNameWithoutExtensionAndLowerCaseAfterTheFirstLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/ikt-kviz", "ikt-kviz"},
        {"/opt/quiz/ZELK_IT.EXE", "Zelk_it"},
        {"/tmp/Quiz.Tar.gz", "Quiz.tar"},
        {"/bin/X", "X"},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(TitleFromProgramFile(QString::fromLatin1(path)), QString::fromLatin1(title))
            << path;
    }
}

TEST(FromWindows1250, ShowsTheHungarianLettersAndMarks) {
    EXPECT_EQ(FromWindows1250("\xF5\xFB\xD5\xDB"), QString::fromUtf8("őűŐŰ"));
    EXPECT_EQ(FromWindows1250("\x84id\xE9z\x94 \x85 \x96"), QString::fromUtf8("„idéz” … –"));
}

TEST(Memo, HoldsEachAppendedTextWithALineBreakAndShowsMarkupAsText) {
    TForm form;
    TMemo memo(&form);
    memo.AppendLine("KerdesM");
    memo.ClearLines();
    memo.AppendLine("Mit jelent a <b> jel?");
    EXPECT_EQ(memo.Lines(), QStringLiteral("Mit jelent a <b> jel?\n"));
    form.show();
    EXPECT_TRUE(memo.toPlainText().startsWith(QStringLiteral("Mit jelent a <b> jel?")));
    EXPECT_TRUE(memo.isReadOnly());
    EXPECT_EQ(memo.focusPolicy(), Qt::StrongFocus);
    memo.ClearLines();
    memo.AppendLine("Shown at once");
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Shown at once\n"));
}

TEST(Label, SizesItselfToItsTextWithTheLeftEdgeFixed) {
    TForm form;
    form.show();
    TLabel label(&form);
    label.setGeometry(700, 40, 10, 19);
    label.SetCaption("1");
    int narrow = label.width();
    label.SetCaption("630");
    EXPECT_GT(label.width(), narrow);
    EXPECT_EQ(label.x(), 700);
    EXPECT_EQ(label.y(), 40);
    EXPECT_EQ(label.height(), 19);
}

TEST(Label, WaitsForItsFormToBeShownBeforeMeasuringItsText) {
    TForm form;
    TLabel label(&form);
    label.setGeometry(700, 40, 10, 19);
    label.SetCaption("Helyes valaszok:");
    EXPECT_EQ(label.width(), 10);
    bool measuredDuringOnShow = true;
    form.OnShow = [&] { measuredDuringOnShow = label.width() != 10; };
    form.show();
    EXPECT_FALSE(measuredDuringOnShow);
    EXPECT_EQ(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
}

TEST(RadioButton, RaisesOnClickOnlyOnBecomingCheckedAndGroupsByParent) {
    QWidget window, other;
    TRadioButton a(&window), b(&window), c(&other);
    int clicksA = 0, clicksB = 0;
    a.OnClick = [&] { ++clicksA; };
    b.OnClick = [&] { ++clicksB; };
    a.setChecked(true);
    c.setChecked(true);
    a.click();  // already checked
    EXPECT_EQ(clicksA, 1);
    b.click();
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(c.Checked()) << "another parent's group was touched";
}

TEST(RadioButton, OnlyTheCheckedButtonOfAGroupIsATabStop) {
    QWidget window;
    TRadioButton a(&window), b(&window);
    TButton before(&window), after(&window);
    QWidget::setTabOrder(&before, &a);
    QWidget::setTabOrder(&a, &b);
    QWidget::setTabOrder(&b, &after);
    b.setChecked(true);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before.setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &b);
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &after);
}

TEST(RadioButton, ThePreviousButtonIsUncheckedBeforeOnClickRuns) {
    QWidget window;
    TRadioButton a(&window), b(&window);
    a.setChecked(true);
    bool previousStillChecked = true;
    b.OnClick = [&] { previousStillChecked = a.Checked(); };
    b.click();
    EXPECT_FALSE(previousStillChecked);
}

TEST(Timer, SwitchingOnARunningTimerDoesNotRestartIt) {
    TTimer timer(nullptr);
    timer.SetInterval(1000);
    EXPECT_EQ(timer.RemainingTime(), -1);
    timer.SetEnabled(true);
    QTest::qWait(300);
    timer.SetEnabled(true);
    EXPECT_LE(timer.RemainingTime(), 800);
    timer.SetEnabled(false);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    QElapsedTimer since;
    since.start();
    timer.SetEnabled(true);
    EXPECT_GE(timer.RemainingTime(), 1000 - since.elapsed() - 2)
        << "a stopped timer starts a full interval";
}

TEST(ErrorReport, AnErrorInAClickHandlerShowsTheBoxAndTheProgramGoesOn) {
    MessageBoxes boxes;
    QWidget window;
    TButton button(&window);
    button.resize(80, 25);
    window.show();
    int clicks = 0;
    button.OnClick = [&] {
        ++clicks;
        throw Exception("Valami hib\xE1s");
    };
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].Title, Application->Title());
    EXPECT_EQ(boxes.shown[0].Text, QString::fromUtf8("Valami hibás."));
    EXPECT_EQ(boxes.shown[0].Icon, QMessageBox::Critical);
}

TEST(ErrorReport, ASilentErrorShowsNothing) {
    MessageBoxes boxes;
    QWidget window;
    TButton button(&window);
    window.show();
    button.OnClick = [] { throw EAbort(""); };
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(ErrorReport, AnErrorInATimerHandlerShowsTheBoxAndTheTimerKeepsRunning) {
    MessageBoxes boxes;
    TTimer timer(nullptr);
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        throw Exception("Tick");
    };
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    EXPECT_TRUE(timer.Enabled());
    ASSERT_GE(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Tick."));
}

TEST(ErrorReport, OtherErrorsGetTheGenericBox) {
    MessageBoxes boxes;
    QWidget window;
    TButton button(&window);
    window.show();
    button.OnClick = [] { throw std::runtime_error("bad"); };
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Title, QStringLiteral("Application Error"));
}

// An object whose own event handling throws, outside every handler of the form layer.
class Throwing : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw Exception("Elkapva");
        }
        return QObject::event(event);
    }
};

TEST(ErrorReport, WhatEscapesAnyEventIsCaughtByTheApplicationObject) {
    MessageBoxes boxes;
    Throwing target;
    QEvent event(QEvent::User);
    QApplication::sendEvent(&target, &event);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Elkapva."));
}

TEST(Form, AnErrorInOnCloseKeepsTheFormOpen) {
    MessageBoxes boxes;
    TForm form;
    int attempts = 0;
    form.OnClose = [&](TCloseAction&) {
        if (++attempts == 1) {
            throw EOutOfResources("Not enough timers available");
        }
    };
    form.show();
    form.Close();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Not enough timers available."));
    form.Close();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace ikt::forms
