/*
 * Drives the form layer's controls through their Qt widgets, with simulated clicks and keys, and
 * compares what the controls and the widgets then report. A typical test puts a form and its child
 * controls on the stack, shows the form, sends input to the widget that Q returns and counts
 * handler calls in local variables captured by reference. Tests that depend on focus first
 * activate the window and give up if that fails, as focus has no meaning in an inactive window.
 * The error tests create a MessageBoxes before anything throws and afterwards read the boxes it
 * recorded.
 */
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
#include "forms/qt/native.h"
#include "forms/radio_button.h"
#include "forms/timer.h"
#include "runtime/exceptions.h"
#include "tests/support/message_boxes.h"

namespace ikt::forms {
namespace {

using ikt::testing::MessageBoxes;

// The Qt widget behind a control, to drive it as a user would.
template <typename Control>
auto* Q(Control& control) {
    // The static type of the control decides the widget type, so Q(memo) offers toPlainText and
    // Q(tick) does not; a control held as a TControl* goes to QtWidget directly.
    return QtWidget(&control);
}

// The last byte decides: '2' (0x32) and '?' (0x3F) lie above '.' (0x2E) and get a full stop, while
// '!' (0x21), ')' (0x29), a space and '.' itself do not. The byte 0xF5 must count as unsigned; as
// a signed char it would be -11 and fall below. An empty message has no last byte and stays empty.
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

// Only the last extension goes and only letters after the first change: "/tmp/Quiz.Tar.gz" loses
// its directory, becomes "Quiz.Tar", then "Quiz.tar". The first letter keeps its case, so
// "ikt-kviz" is not capitalised.
TEST(Title, IsTheProgramFileNameWithoutExtensionAndLowerCaseAfterTheFirstLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/ikt-kviz", "ikt-kviz"},
        {"/opt/quiz/ZELK_IT.EXE", "Zelk_it"},
        {"/tmp/Quiz.Tar.gz", "Quiz.tar"},
        {"/bin/X", "X"},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(TitleFromProgramFile(path), std::string(title)) << path;
    }
}

// These bytes differ between Windows-1250 and Latin-1: 0xF5 would come out as õ instead of ő, and
// 0x84 as a control character. In the literals a hex escape runs on over any following hex digit;
// 'i' and 'z' are none, so they end it without splitting the string.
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
    EXPECT_EQ(memo.Lines(), "Mit jelent a <b> jel?\n");
    form.Show();
    // Were the text taken as rich text, the <b> would be swallowed as a tag and be missing from
    // the plain text.
    EXPECT_TRUE(Q(memo)->toPlainText().startsWith(QStringLiteral("Mit jelent a <b> jel?")));
    EXPECT_TRUE(Q(memo)->isReadOnly());
    // Read-only text must still be reachable by Tab and by click, so that it can be scrolled and
    // copied from the keyboard.
    EXPECT_EQ(Q(memo)->focusPolicy(), Qt::StrongFocus);
    memo.ClearLines();
    memo.AppendLine("Shown at once");
    // No events are processed between the append and this check, so the widget's text has to
    // change within AppendLine itself.
    EXPECT_EQ(Q(memo)->toPlainText(), QStringLiteral("Shown at once\n"));
}

TEST(Label, SizesItselfToItsTextWithTheLeftEdgeFixed) {
    TForm form;
    // The form is shown first because a label on an unshown form keeps its old width; the next
    // test covers that case.
    form.Show();
    TLabel label(&form);
    label.SetBounds(700, 40, 10, 19);
    label.SetCaption("1");
    int narrow = label.Width();
    label.SetCaption("630");
    EXPECT_GT(label.Width(), narrow);
    EXPECT_EQ(label.Left(), 700);
    EXPECT_EQ(label.Top(), 40);
    EXPECT_EQ(label.Height(), 19);
}

TEST(Label, WaitsForItsFormToBeShownBeforeMeasuringItsText) {
    TForm form;
    TLabel label(&form);
    label.SetBounds(700, 40, 10, 19);
    label.SetCaption("Helyes valaszok:");
    EXPECT_EQ(label.Width(), 10);
    // Starts as true so that the test also fails if OnShow never runs. Inside the handler the
    // width must still be the 10 set above; the measuring comes after the handler and before Show
    // returns.
    bool measuredDuringOnShow = true;
    form.OnShow = [&] { measuredDuringOnShow = label.Width() != 10; };
    form.Show();
    EXPECT_FALSE(measuredDuringOnShow);
    EXPECT_EQ(label.Width(), Q(label)->fontMetrics().horizontalAdvance(Q(label)->text()));
}

// A panel inside the window holds a group of its own: the window's group is its own direct
// children only, not every radio button beneath it.
TEST(RadioButton, RaisesOnClickOnlyOnBecomingCheckedAndGroupsByParent) {
    TForm window;
    TPanel panel(&window);
    TRadioButton a(&window), b(&window), c(&panel), d(&panel);
    int clicksA = 0, clicksB = 0;
    a.OnClick = [&] { ++clicksA; };
    b.OnClick = [&] { ++clicksB; };
    // Checking from code raises OnClick as well: this call accounts for the single click counted
    // below, and the click on the already checked button adds none.
    a.SetChecked(true);
    c.SetChecked(true);
    Q(a)->click();  // already checked
    EXPECT_EQ(clicksA, 1);
    EXPECT_TRUE(a.Checked()) << "clicking the checked button unchecked it";
    Q(b)->click();
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(c.Checked()) << "the panel's group was touched";
    Q(d)->click();
    EXPECT_TRUE(b.Checked()) << "the window's group was touched";
    EXPECT_FALSE(c.Checked());
    // A plain toggle would turn the checked button off and leave the group without a choice; here
    // it must change nothing and raise no second OnClick.
    Q(b)->toggle();  // as an assistive tool's toggle action does
    EXPECT_TRUE(b.Checked());
    EXPECT_EQ(clicksB, 1);
}

// The arrow keys move the choice within the focused button's group, in creation order, round
// from the last to the first, past a disabled button, and never into another group.
TEST(RadioButton, ArrowKeysMoveTheChoiceWithinTheGroupOnly) {
    // From and To are indexes into the buttons array below. Button 1 is disabled, so Down from 0
    // lands on 2, and Down from 2 wraps round to 0.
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
    TForm window;
    window.SetClientSize(300, 200);
    TPanel panel(&window);
    panel.SetBounds(150, 0, 150, 200);
    TRadioButton b0(&window), b1(&window), b2(&window), b3(&panel), b4(&panel);
    TRadioButton* buttons[] = {&b0, &b1, &b2, &b3, &b4};
    for (int i = 0; i < 5; ++i) {
        buttons[i]->SetBounds(0, 20 * (i % 3), 100, 17);
    }
    b1.SetEnabled(false);
    window.Show();
    QApplication::setActiveWindow(Q(window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Q(window)));
    for (const Case& row : cases) {
        // Puts both groups into a known state before each row. Checking the starting button then
        // unchecks the target, so that arriving there is a change and raises OnClick. The handler
        // is attached only after this, which keeps the setup out of the count.
        b0.SetChecked(true);
        b3.SetChecked(true);
        TRadioButton* from = buttons[row.From];
        from->SetChecked(true);
        from->SetFocus();
        int clicks = 0;
        buttons[row.To]->OnClick = [&] { ++clicks; };
        QTest::keyClick(Q(*from), row.Key);
        EXPECT_TRUE(buttons[row.To]->Focused()) << row.From << " " << row.Key;
        EXPECT_TRUE(buttons[row.To]->Checked()) << row.From << " " << row.Key;
        EXPECT_EQ(clicks, 1) << row.From << " " << row.Key;
        // The bools add up as integers, so 1 means exactly one choice in the group. Both groups
        // are checked on every row, which shows that the other one kept its choice.
        EXPECT_EQ(b0.Checked() + b1.Checked() + b2.Checked(), 1);
        EXPECT_EQ(b3.Checked() + b4.Checked(), 1);
        // The handler refers to this round's clicks, which is about to go out of scope. The row
        // {0, Up, 2} is followed by one that starts by checking button 2, and that would call the
        // stale handler.
        buttons[row.To]->OnClick = nullptr;
    }
}

// A click anywhere in a tick box's or radio button's rectangle works it, edges and the space
// right of the caption included.
TEST(Clicks, LandAnywhereInTheControlsRectangle) {
    TForm window;
    window.SetClientSize(300, 100);
    TCheckBox tick(&window);
    tick.SetBounds(19, 10, 21, 10);
    TRadioButton first(&window), second(&window);
    first.SetBounds(100, 10, 82, 17);
    second.SetBounds(100, 40, 82, 17);
    second.SetCaption("mind");
    first.SetChecked(true);
    window.Show();
    // Coordinates count from 0, so (20, 9) is the last pixel of the 21 by 10 box. Each click must
    // flip the state, whichever it was before.
    for (QPoint point : {QPoint(0, 0), QPoint(20, 9), QPoint(20, 0), QPoint(0, 9), QPoint(10, 5)}) {
        bool before = tick.Checked();
        QTest::mouseClick(Q(tick), Qt::LeftButton, {}, point);
        EXPECT_NE(tick.Checked(), before) << point.x() << "," << point.y();
    }
    for (QPoint point : {QPoint(78, 8), QPoint(81, 16), QPoint(0, 0), QPoint(60, 2)}) {
        // Takes the choice away from the second button each time; otherwise one click that worked
        // would hide later ones that missed.
        first.SetChecked(true);
        QTest::mouseClick(Q(second), Qt::LeftButton, {}, point);
        EXPECT_TRUE(second.Checked()) << point.x() << "," << point.y();
    }
}

TEST(RadioButton, OnlyTheCheckedButtonOfAGroupIsATabStop) {
    TForm window;
    TRadioButton a(&window), b(&window);
    TButton before(&window), after(&window);
    // The tab order differs from the order of creation, in which both radio buttons come first.
    // From position 0, Tab must pass the unchecked button at 1 and stop at the checked one at 2;
    // the next Tab leaves the group for 3.
    before.SetTabOrder(0);
    a.SetTabOrder(1);
    b.SetTabOrder(2);
    after.SetTabOrder(3);
    b.SetChecked(true);
    window.Show();
    QApplication::setActiveWindow(Q(window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Q(window)));
    before.SetFocus();
    QTest::keyClick(Q(window), Qt::Key_Tab);
    EXPECT_TRUE(b.Focused());
    QTest::keyClick(Q(window), Qt::Key_Tab);
    EXPECT_TRUE(after.Focused());
}

TEST(RadioButton, ThePreviousButtonIsUncheckedBeforeOnClickRuns) {
    TForm window;
    TRadioButton a(&window), b(&window);
    a.SetChecked(true);
    // Starts as true so that a handler that never runs fails the test too.
    bool previousStillChecked = true;
    b.OnClick = [&] { previousStillChecked = a.Checked(); };
    Q(b)->click();
    EXPECT_FALSE(previousStillChecked);
}

// Enter, from the main keys or the keypad, presses the push button that has the focus; a tick
// box or radio button with the focus takes no notice of it, as there is no default button.
TEST(Button, EnterPressesTheFocusedButtonOnly) {
    TForm window;
    TButton button(&window);
    TCheckBox tick(&window);
    TRadioButton radio(&window);
    tick.SetBounds(0, 30, 17, 17);
    radio.SetBounds(0, 60, 100, 17);
    window.Show();
    QApplication::setActiveWindow(Q(window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Q(window)));
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    button.SetFocus();
    QTest::keyClick(Q(button), Qt::Key_Return);
    QTest::keyClick(Q(button), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(Q(button), Qt::Key_Return, Qt::ShiftModifier);
    // Return and the keypad's Enter count; Shift+Return does not.
    EXPECT_EQ(clicks, 2);
    for (TControl* other : {static_cast<TControl*>(&tick), static_cast<TControl*>(&radio)}) {
        other->SetFocus();
        QTest::keyClick(QtWidget(other), Qt::Key_Return);
        QTest::keyClick(QtWidget(other), Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_FALSE(tick.Checked());
    EXPECT_FALSE(radio.Checked());
    // Still 2: Enter on the tick box or radio button must not be passed on to the push button
    // either.
    EXPECT_EQ(clicks, 2);
}

// How many pixels of a control are dark: the ink of its caption and frame.
int Ink(TControl& control) {
    // The widget is painted into an image by itself, background included, so the count is only
    // meaningful for dark text on a light background. Blended edge pixels count once they are
    // darker than middle grey.
    QImage image = QtWidget(&control)->grab().toImage();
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
    // The widths and the ink ratio expected below belong to this face; with a substitute font they
    // would say nothing about the code.
    if (UiFamily() != "Tahoma") {
        GTEST_SKIP() << "Tahoma is not installed";
    }
    TForm form;
    form.SetClientSize(300, 200);
    TLabel regular(&form), bold(&form);
    regular.SetBounds(0, 0, 10, 19);
    bold.SetBounds(0, 30, 10, 19);
    regular.SetFont(UiFont(16));
    bold.SetFont(UiFont(16, true));
    TButton plain(&form), heavy(&form), empty(&form);
    // The buttons may lie on top of each other, as each is grabbed separately.
    for (TButton* button : {&plain, &heavy, &empty}) {
        button->SetBounds(0, 60, 100, 55);
    }
    plain.SetFont(UiFont(16));
    heavy.SetFont(UiFont(16, true));
    form.Show();
    for (const char* caption : {"m\xE1sodperc", "perc", "Eltelt id\xF5"}) {
        regular.SetCaption(caption);
        bold.SetCaption(caption);
        // Multiplying before dividing keeps the third of a whole number from being lost early: 101
        // dark pixels ask for 1313 / 10 = 131.
        EXPECT_GE(Ink(bold), Ink(regular) * 13 / 10) << caption;
        // The ink stays inside the width the label sizes itself to.
        QImage image = Q(bold)->grab().toImage();
        // The rightmost column must be free of ink, or the bold strokes would be cut off at the
        // label's edge.
        for (int y = 0; y < image.height(); ++y) {
            EXPECT_GE(qGray(image.pixel(image.width() - 1, y)), 128) << caption;
        }
    }
    bold.SetCaption("m\xE1sodperc");
    EXPECT_EQ(bold.Width(), 88);
    bold.SetCaption("perc");
    EXPECT_LE(bold.Width(), 35);
    plain.SetCaption("START");
    heavy.SetCaption("START");
    // A button without a caption gives the ink of the frame alone. Left in, it would dilute the
    // ratio: with a frame of 300, captions of 100 and 130 would compare as 400 to 430.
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
    // After 300 of 1000 ms about 700 remain; a restart would show nearly 1000. A slow machine only
    // lowers the figure, so the limit of 800 holds there too.
    EXPECT_LE(timer.RemainingTime(), 800);
    timer.SetEnabled(false);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    QElapsedTimer since;
    // The clock starts before the timer, so its reading covers any delay up to the check. If 5 ms
    // have passed, at least 993 must remain, the 2 being slack.
    since.start();
    timer.SetEnabled(true);
    EXPECT_GE(timer.RemainingTime(), 1000 - since.elapsed() - 2)
        << "a stopped timer starts a full interval";
}

TEST(ErrorReport, AnErrorInAClickHandlerShowsTheBoxAndTheProgramGoesOn) {
    MessageBoxes boxes;
    TForm window;
    TButton button(&window);
    button.SetBounds(0, 0, 80, 25);
    window.Show();
    int clicks = 0;
    button.OnClick = [&] {
        ++clicks;
        throw Exception("Valami hib\xE1s");
    };
    QTest::mouseClick(Q(button), Qt::LeftButton);
    // The second click shows that the first error left the button and its handler working.
    QTest::mouseClick(Q(button), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].Title, Application->Title());
    // The byte 0xE1 arrives as á and the missing full stop has been added, so the box goes through
    // the same text rules as tested above.
    EXPECT_EQ(boxes.shown[0].Text, QString::fromUtf8("Valami hibás."));
    EXPECT_EQ(boxes.shown[0].Icon, QMessageBox::Critical);
}

TEST(ErrorReport, ASilentErrorShowsNothing) {
    MessageBoxes boxes;
    TForm window;
    TButton button(&window);
    window.Show();
    button.OnClick = [] { throw EAbort(""); };
    QTest::mouseClick(Q(button), Qt::LeftButton);
    // Lets the event loop run for a while, so that a box put off until later would be noticed as
    // well.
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
    // Reaching three ticks takes a timer that goes on after its handler has thrown twice.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    EXPECT_TRUE(timer.Enabled());
    ASSERT_GE(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Tick."));
}

TEST(ErrorReport, OtherErrorsGetTheGenericBox) {
    MessageBoxes boxes;
    TForm window;
    TButton button(&window);
    window.Show();
    button.OnClick = [] { throw std::runtime_error("bad"); };
    QTest::mouseClick(Q(button), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // An exception from outside the runtime's own classes gets this fixed title, not the
    // application's.
    EXPECT_EQ(boxes.shown[0].Title, "Application Error");
}

// An object whose own event handling throws, outside every handler of the form layer.
class Throwing : public QObject {
public:
    // Only the User event throws; the rest keep QObject's normal handling.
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
    // sendEvent delivers at once, through the application object's notify, so the box is already
    // recorded when it returns. It does not take ownership, which is why the event may live on the
    // stack; a posted one may not.
    QApplication::sendEvent(&target, &event);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Elkapva."));
}

TEST(Form, AnErrorInOnCloseKeepsTheFormOpen) {
    MessageBoxes boxes;
    TForm form;
    int attempts = 0;
    // Throws on the first attempt only. The second returns with the close action untouched, and
    // that lets the form close.
    form.OnClose = [&](TCloseAction&) {
        if (++attempts == 1) {
            throw EOutOfResources("Not enough timers available");
        }
    };
    form.Show();
    form.Close();
    EXPECT_TRUE(form.Visible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Not enough timers available."));
    form.Close();
    EXPECT_FALSE(form.Visible());
}

// While a form is shown modally the other forms take no input of any kind: clicks, keys, the
// context menu. The events go straight to their controls here, past the toolkit's own modality.
TEST(Form, WhileAFormIsShownModallyTheOthersTakeNoInput) {
    TForm main;
    main.SetClientSize(300, 200);
    TButton button(&main);
    TCheckBox tick(&main);
    tick.SetBounds(0, 40, 17, 17);
    TMemo memo(&main);
    memo.SetBounds(0, 80, 200, 60);
    main.Show();
    QApplication::setActiveWindow(Q(main));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Q(main)));
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    TForm notice;
    // Both start with the value that fails the test, so a callback that never runs cannot pass
    // unnoticed.
    bool menuShown = true, ran = false;
    // ShowModal does not return until the form is closed, so the input is queued beforehand and
    // runs inside its message loop. The Close at the end of the callback is what lets ShowModal
    // return.
    QTimer::singleShot(0, [&] {
        ran = true;
        QTest::mouseClick(Q(button), Qt::LeftButton);
        QTest::mouseClick(Q(tick), Qt::LeftButton);
        QTest::keyClick(Q(tick), Qt::Key_Space);
        // A text widget takes its mouse and menu events on the viewport, not on its outer frame.
        QTest::mouseClick(Q(memo)->viewport(), Qt::RightButton);
        // The menu key makes a request of its own without any mouse event, so blocking the right
        // click alone would not be enough.
        QContextMenuEvent menuRequest(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                      Q(memo)->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Q(memo)->viewport(), &menuRequest);
        menuShown = QApplication::activePopupWidget() != nullptr;
        notice.Close();
    });
    notice.ShowModal();
    EXPECT_TRUE(ran);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(tick.Checked());
    EXPECT_FALSE(menuShown);
    EXPECT_EQ(Application->ModalForm(), nullptr);
    // Activation comes back through the window system some time after the modal form closes, hence
    // the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Q(main); }, 2000))
        << "the form is not active again";
    // The same click now counts, which shows that the zero above came from the modal form and not
    // from a click that missed.
    QTest::mouseClick(Q(button), Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the form takes input again once the modal one is closed";
}

// The texts the toolkit draws itself are Hungarian too.
TEST(Translation, AMemosOwnMenuIsInHungarian) {
    TForm form;
    TMemo memo(&form);
    // Qt hands the menu over to the caller, who has to delete it.
    std::unique_ptr<QMenu> menu(Q(memo)->createStandardContextMenu());
    QStringList texts;
    // Reduces each entry to its bare words, without the access key's '&': "&Copy", a tab and
    // "Ctrl+C" would become "Copy".
    for (QAction* action : menu->actions()) {
        // The shortcut follows a tab.
        texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Másolás"))) << texts.join(u',').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Copy"))) << texts.join(u',').toStdString();
}

}  // namespace
}  // namespace ikt::forms
