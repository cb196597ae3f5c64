#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <QTimer>
#include <memory>
#include "forms/application.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/panel.h"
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

// A panel inside the window holds a group of its own: the window's group is its own direct
// children only, not every radio button beneath it.
TEST(RadioButton, RaisesOnClickOnlyOnBecomingCheckedAndGroupsByParent) {
    QWidget window;
    TPanel panel(&window);
    TRadioButton a(&window), b(&window), c(&panel), d(&panel);
    int clicksA = 0, clicksB = 0;
    a.OnClick = [&] { ++clicksA; };
    b.OnClick = [&] { ++clicksB; };
    a.setChecked(true);
    c.setChecked(true);
    a.click();  // already checked
    EXPECT_EQ(clicksA, 1);
    EXPECT_TRUE(a.Checked()) << "clicking the checked button unchecked it";
    b.click();
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(c.Checked()) << "the panel's group was touched";
    d.click();
    EXPECT_TRUE(b.Checked()) << "the window's group was touched";
    EXPECT_FALSE(c.Checked());
    b.toggle();  // as an assistive tool's toggle action does
    EXPECT_TRUE(b.Checked());
    EXPECT_EQ(clicksB, 1);
}

// The arrow keys move the choice within the focused button's group, in creation order, round
// from the last to the first, past a disabled button, and never into another group.
TEST(RadioButton, ArrowKeysMoveTheChoiceWithinTheGroupOnly) {
    struct Case {
        int From;
        Qt::Key Key;
        int To;
    };
    // 0, 1, 2 on the window (1 disabled), 3 and 4 on a panel inside it.
    const Case cases[] = {
        {0, Qt::Key_Down, 2}, {0, Qt::Key_Right, 2}, {2, Qt::Key_Down, 0}, {0, Qt::Key_Up, 2},
        {2, Qt::Key_Left, 0}, {3, Qt::Key_Down, 4},  {4, Qt::Key_Down, 3}, {4, Qt::Key_Right, 3},
        {3, Qt::Key_Up, 4},   {4, Qt::Key_Left, 3},
    };
    QWidget window;
    window.resize(300, 200);
    TPanel panel(&window);
    panel.setGeometry(150, 0, 150, 200);
    TRadioButton b0(&window), b1(&window), b2(&window), b3(&panel), b4(&panel);
    TRadioButton* buttons[] = {&b0, &b1, &b2, &b3, &b4};
    for (int i = 0; i < 5; ++i) {
        buttons[i]->setGeometry(0, 20 * (i % 3), 100, 17);
    }
    b1.setEnabled(false);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Case& row : cases) {
        b0.setChecked(true);
        b3.setChecked(true);
        TRadioButton* from = buttons[row.From];
        from->setChecked(true);
        from->setFocus();
        int clicks = 0;
        buttons[row.To]->OnClick = [&] { ++clicks; };
        QTest::keyClick(from, row.Key);
        EXPECT_EQ(QApplication::focusWidget(), buttons[row.To]) << row.From << " " << row.Key;
        EXPECT_TRUE(buttons[row.To]->Checked()) << row.From << " " << row.Key;
        EXPECT_EQ(clicks, 1) << row.From << " " << row.Key;
        EXPECT_EQ(b0.Checked() + b1.Checked() + b2.Checked(), 1);
        EXPECT_EQ(b3.Checked() + b4.Checked(), 1);
        buttons[row.To]->OnClick = nullptr;
    }
}

// A click anywhere in a tick box's or radio button's rectangle works it, edges and the space
// right of the caption included.
TEST(Clicks, LandAnywhereInTheControlsRectangle) {
    QWidget window;
    window.resize(300, 100);
    TCheckBox tick(&window);
    tick.setGeometry(19, 10, 21, 10);
    TRadioButton first(&window), second(&window);
    first.setGeometry(100, 10, 82, 17);
    second.setGeometry(100, 40, 82, 17);
    second.SetCaption("mind");
    first.setChecked(true);
    window.show();
    for (QPoint point : {QPoint(0, 0), QPoint(20, 9), QPoint(20, 0), QPoint(0, 9), QPoint(10, 5)}) {
        bool before = tick.Checked();
        QTest::mouseClick(&tick, Qt::LeftButton, {}, point);
        EXPECT_NE(tick.Checked(), before) << point.x() << "," << point.y();
    }
    for (QPoint point : {QPoint(78, 8), QPoint(81, 16), QPoint(0, 0), QPoint(60, 2)}) {
        first.setChecked(true);
        QTest::mouseClick(&second, Qt::LeftButton, {}, point);
        EXPECT_TRUE(second.Checked()) << point.x() << "," << point.y();
    }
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

// Enter, from the main keys or the keypad, presses the push button that has the focus; a tick
// box or radio button with the focus takes no notice of it, as there is no default button.
TEST(Button, EnterPressesTheFocusedButtonOnly) {
    QWidget window;
    TButton button(&window);
    TCheckBox tick(&window);
    TRadioButton radio(&window);
    tick.move(0, 30);
    radio.move(0, 60);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&button, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(clicks, 2);
    for (QWidget* other : {static_cast<QWidget*>(&tick), static_cast<QWidget*>(&radio)}) {
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Return);
        QTest::keyClick(other, Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_FALSE(tick.Checked());
    EXPECT_FALSE(radio.Checked());
    EXPECT_EQ(clicks, 2);
}

// How many pixels of a control are dark: the ink of its caption and frame.
int Ink(QWidget& control) {
    QImage image = control.grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

// A bold caption is visibly heavier than the regular face at the same size (as heavy as a bold
// face meant for the screen, a third as much ink again or more) and keeps the bold face's widths.
TEST(Fonts, BoldCaptionsLookBoldAndKeepTheirWidths) {
    if (UiFamily() != QStringLiteral("Tahoma")) {
        GTEST_SKIP() << "Tahoma is not installed";
    }
    TForm form;
    form.resize(300, 200);
    TLabel regular(&form), bold(&form);
    regular.setGeometry(0, 0, 10, 19);
    bold.setGeometry(0, 30, 10, 19);
    regular.setFont(UiFont(16));
    bold.setFont(UiFont(16, true));
    TButton plain(&form), heavy(&form), empty(&form);
    for (TButton* button : {&plain, &heavy, &empty}) {
        button->resize(100, 55);
    }
    plain.setFont(UiFont(16));
    heavy.setFont(UiFont(16, true));
    form.show();
    for (const char* caption : {"m\xE1sodperc", "perc", "Eltelt id\xF5"}) {
        regular.SetCaption(caption);
        bold.SetCaption(caption);
        EXPECT_GE(Ink(bold), Ink(regular) * 13 / 10) << caption;
        // The ink stays inside the width the label sizes itself to.
        QImage image = bold.grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            EXPECT_GE(qGray(image.pixel(image.width() - 1, y)), 128) << caption;
        }
    }
    bold.SetCaption("m\xE1sodperc");
    EXPECT_EQ(bold.width(), 88);
    bold.SetCaption("perc");
    EXPECT_LE(bold.width(), 35);
    plain.SetCaption("START");
    heavy.SetCaption("START");
    const int frame = Ink(empty);
    EXPECT_GE(Ink(heavy) - frame, (Ink(plain) - frame) * 13 / 10);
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

// While a form is shown modally the other forms take no input of any kind: clicks, keys, the
// context menu. The events go straight to their controls here, past the toolkit's own modality.
TEST(Form, WhileAFormIsShownModallyTheOthersTakeNoInput) {
    TForm main;
    main.resize(300, 200);
    TButton button(&main);
    TCheckBox tick(&main);
    tick.move(0, 40);
    TMemo memo(&main);
    memo.setGeometry(0, 80, 200, 60);
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    TForm notice;
    bool menuShown = true, ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&tick, Qt::LeftButton);
        QTest::keyClick(&tick, Qt::Key_Space);
        QTest::mouseClick(memo.viewport(), Qt::RightButton);
        QContextMenuEvent menuRequest(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                      memo.viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(memo.viewport(), &menuRequest);
        menuShown = QApplication::activePopupWidget() != nullptr;
        notice.Close();
    });
    notice.ShowModal();
    EXPECT_TRUE(ran);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(tick.Checked());
    EXPECT_FALSE(menuShown);
    EXPECT_EQ(Application->ModalForm(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }, 2000))
        << "the form is not active again";
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the form takes input again once the modal one is closed";
}

// The texts the toolkit draws itself are Hungarian too.
TEST(Translation, AMemosOwnMenuIsInHungarian) {
    TMemo memo(nullptr);
    std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        // The shortcut follows a tab.
        texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Másolás"))) << texts.join(u',').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Copy"))) << texts.join(u',').toStdString();
}

}  // namespace
}  // namespace ikt::forms
