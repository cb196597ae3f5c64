// What the form layer promises on every back end, driven as a user would through the back end's
// own driver: radio groups and their events, clicks, keys, the tab order, labels, memos, timers,
// error boxes and modal showing.

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/panel.h"
#include "forms/radio_button.h"
#include "forms/timer.h"
#include "runtime/exceptions.h"
#include "tests/forms/driver.h"

namespace ikt::forms {
namespace {

using testing::Driver;
using testing::Key;

// A fresh driver per test, with the error boxes it answers.
class Contract : public ::testing::Test {
protected:
    std::unique_ptr<Driver> driver = testing::MakeDriver();
};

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
        EXPECT_EQ(TitleFromProgramFile(path), std::string(title)) << path;
    }
}

TEST_F(Contract, AMemoHoldsEachAppendedTextWithALineBreak) {
    TForm form;
    TMemo memo(&form);
    memo.AppendLine("KerdesM");
    memo.ClearLines();
    memo.AppendLine("Mit jelent a <b> jel?");
    memo.AppendLine("");
    EXPECT_EQ(memo.Lines(), "Mit jelent a <b> jel?\n\n");
}

// What each control shows, read from the back end itself: what a hidden form's controls were
// given shows once the form is on screen, and each change after that shows at once.
TEST_F(Contract, EachControlShowsWhatItIsGiven) {
    TForm form;
    form.SetCaption("Ablak \xE1rv\xEDzt\xFBr\xF5");
    form.SetClientSize(400, 300);
    form.SetColor(clSkyBlue);
    TMemo memo(&form);
    memo.SetBounds(10, 10, 200, 60);
    memo.SetFont({12, false, clBlue});
    memo.SetColor(clYellow);
    memo.AppendLine("K\xE9rd\xE9s");
    memo.AppendLine("<b>");
    TLabel label(&form);
    label.SetBounds(220, 10, 20, 16);
    label.SetCaption("12");
    label.SetColor(clSkyBlue);
    TButton button(&form);
    button.SetBounds(250, 10, 75, 25);
    button.SetCaption("Ki\xE9rt\xE9kel");
    button.SetTabOrder(0);
    TCheckBox tick(&form);
    tick.SetBounds(10, 80, 17, 17);
    tick.SetChecked(true);
    TPanel panel(&form);
    panel.SetBounds(200, 90, 100, 81);
    panel.SetColor(clLime);
    driver->ShowActive(form);

    const testing::Seen shownMemo = driver->Look(memo);
    EXPECT_EQ(shownMemo.Text, "K\xC3\xA9rd\xC3\xA9s\n<b>\n");
    EXPECT_EQ(shownMemo.Background, 0xFFFF00U);
    EXPECT_EQ(shownMemo.Foreground, 0x0000FFU);
    EXPECT_EQ(driver->Look(form).Text, "Ablak \xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91");
    EXPECT_EQ(driver->Look(label).Text, "12");
    EXPECT_EQ(driver->Look(label).Background, 0xA6CAF0U);
    EXPECT_EQ(driver->Look(button).Text, "Ki\xC3\xA9rt\xC3\xA9kel");
    EXPECT_EQ(driver->Look(panel).Background, 0x00FF00U);
    // A tick box has no colour of its own: it is drawn in its form's, its frame too.
    EXPECT_EQ(driver->Look(tick).Background, 0xA6CAF0U);
    struct Row {
        TControl* Control;
        int Left, Top, Width, Height;
    };
    const Row rows[] = {{&memo, 10, 10, 200, 60},
                        {&label, 220, 10, label.Width(), 16},
                        {&button, 250, 10, 75, 25},
                        {&tick, 10, 80, 17, 17},
                        {&panel, 200, 90, 100, 81}};
    for (const Row& row : rows) {
        const testing::Seen seen = driver->Look(*row.Control);
        EXPECT_EQ(std::vector<int>({seen.Left, seen.Top, seen.Width, seen.Height}),
                  std::vector<int>({row.Left, row.Top, row.Width, row.Height}))
            << row.Control->Name();
        EXPECT_TRUE(seen.Visible && seen.Enabled);
    }
    EXPECT_TRUE(driver->Look(tick).Checked);
    EXPECT_EQ(driver->Look(form).Width, 400);
    EXPECT_EQ(driver->Look(form).Height, 300);

    memo.ClearLines();
    memo.AppendLine("M\xE1sik");
    memo.SetColor(clLime);
    label.SetVisible(false);
    button.SetEnabled(false);
    tick.SetChecked(false);
    memo.SetBounds(12, 14, 180, 50);
    EXPECT_EQ(driver->Look(memo).Text, "M\xC3\xA1sik\n");
    EXPECT_EQ(driver->Look(memo).Background, 0x00FF00U);
    EXPECT_EQ(driver->Look(memo).Left, 12);
    EXPECT_EQ(driver->Look(memo).Height, 50);
    EXPECT_FALSE(driver->Look(label).Visible);
    EXPECT_FALSE(driver->Look(button).Enabled);
    EXPECT_FALSE(driver->Look(tick).Checked);
    driver->Click(tick, 8, 8);
    EXPECT_TRUE(driver->Look(tick).Checked && tick.Checked());
    memo.SetFocus();
    EXPECT_TRUE(driver->WaitFor([&] { return driver->Look(memo).Focused; }, 1000));
}

TEST_F(Contract, ALabelSizesItselfToItsTextWithTheLeftEdgeFixed) {
    TForm form;
    TLabel label(&form);
    label.SetBounds(700, 40, 10, 19);
    driver->ShowActive(form);
    label.SetCaption("1");
    const int narrow = label.Width();
    label.SetCaption("630");
    EXPECT_GT(label.Width(), narrow);
    EXPECT_EQ(label.Left(), 700);
    EXPECT_EQ(label.Top(), 40);
    EXPECT_EQ(label.Height(), 19);
}

// A panel inside the window holds a group of its own: the window's group is its own direct
// children only, not every radio button beneath it.
TEST_F(Contract, RadioButtonsRaiseOnClickOnlyOnBecomingCheckedAndGroupByParent) {
    TForm window;
    window.SetClientSize(300, 200);
    TPanel panel(&window);
    panel.SetBounds(150, 0, 150, 100);
    TRadioButton a(&window), b(&window), c(&panel), d(&panel);
    a.SetBounds(0, 0, 100, 17);
    b.SetBounds(0, 30, 100, 17);
    c.SetBounds(0, 0, 100, 17);
    d.SetBounds(0, 30, 100, 17);
    int clicksA = 0, clicksB = 0;
    a.OnClick = [&] { ++clicksA; };
    b.OnClick = [&] { ++clicksB; };
    a.SetChecked(true);
    c.SetChecked(true);
    driver->ShowActive(window);
    driver->Click(a, 5, 8);  // already checked
    EXPECT_EQ(clicksA, 1);
    EXPECT_TRUE(a.Checked()) << "clicking the checked button unchecked it";
    bool previousStillChecked = true;
    b.OnClick = [&] {
        ++clicksB;
        previousStillChecked = a.Checked();
    };
    driver->Click(b, 5, 8);
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(previousStillChecked) << "OnClick ran before the previous button was unchecked";
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(c.Checked()) << "the panel's group was touched";
    driver->Click(d, 5, 8);
    EXPECT_TRUE(b.Checked()) << "the window's group was touched";
    EXPECT_FALSE(c.Checked());
}

// The arrow keys move the choice within the focused button's group, in creation order, round
// from the last to the first, past a disabled button, and never into another group; the window's
// group is a named one, as the main window's topics are.
TEST_F(Contract, ArrowKeysMoveTheChoiceWithinTheGroupOnly) {
    struct Case {
        int From;
        Key Press;
        int To;
    };
    // 0, 1, 2 on the window (1 disabled), 3 and 4 on a panel inside it.
    const Case cases[] = {
        {0, Key::Down, 2}, {0, Key::Right, 2}, {2, Key::Down, 0}, {0, Key::Up, 2},
        {2, Key::Left, 0}, {3, Key::Down, 4},  {4, Key::Down, 3}, {4, Key::Right, 3},
        {3, Key::Up, 4},   {4, Key::Left, 3},
    };
    TForm window;
    window.SetClientSize(300, 200);
    window.SetRadioGroupName("T\xE9mak\xF6r");
    TPanel panel(&window);
    panel.SetBounds(150, 0, 150, 200);
    TRadioButton b0(&window), b1(&window), b2(&window), b3(&panel), b4(&panel);
    TRadioButton* buttons[] = {&b0, &b1, &b2, &b3, &b4};
    for (int i = 0; i < 5; ++i) {
        buttons[i]->SetBounds(0, 20 * (i % 3), 100, 17);
        buttons[i]->SetTabOrder(i);
    }
    b1.SetEnabled(false);
    b0.SetChecked(true);
    b3.SetChecked(true);
    driver->ShowActive(window);
    for (const Case& row : cases) {
        TRadioButton* from = buttons[row.From];
        from->SetChecked(true);
        from->SetFocus();
        int clicks = 0;
        buttons[row.To]->OnClick = [&] { ++clicks; };
        driver->Press(row.Press);
        const std::string name =
            std::to_string(row.From) + " key " + std::to_string(static_cast<int>(row.Press));
        EXPECT_TRUE(buttons[row.To]->Focused()) << name;
        EXPECT_TRUE(buttons[row.To]->Checked()) << name;
        EXPECT_EQ(clicks, 1) << name;
        EXPECT_EQ(b0.Checked() + b1.Checked() + b2.Checked(), 1) << name;
        EXPECT_EQ(b3.Checked() + b4.Checked(), 1) << name;
        buttons[row.To]->OnClick = nullptr;
    }
    // Chosen by a click, left by an arrow key and clicked again at once, at the same point: the
    // second click chooses it again, though the system may take the two as a double click.
    driver->Click(b0, 50, 8);
    driver->Press(Key::Down);
    driver->Click(b0, 50, 8);
    EXPECT_TRUE(b0.Checked() && b0.Focused());
}

// A click anywhere in a tick box's or radio button's rectangle works it, edges and the space
// right of the caption included, in a named group as well.
TEST_F(Contract, ClicksLandAnywhereInTheControlsRectangle) {
    TForm window;
    window.SetClientSize(300, 100);
    window.SetRadioGroupName("T\xE9mak\xF6r");
    TCheckBox tick(&window);
    tick.SetBounds(19, 10, 21, 10);
    TRadioButton first(&window), second(&window);
    first.SetBounds(100, 10, 82, 17);
    second.SetBounds(100, 40, 82, 17);
    second.SetCaption("mind");
    first.SetChecked(true);
    driver->ShowActive(window);
    const std::pair<int, int> tickPoints[] = {{0, 0}, {20, 9}, {20, 0}, {0, 9}, {10, 5}};
    for (auto [x, y] : tickPoints) {
        const bool before = tick.Checked();
        driver->Click(tick, x, y);
        EXPECT_NE(tick.Checked(), before) << x << "," << y;
    }
    const std::pair<int, int> radioPoints[] = {{78, 8}, {81, 16}, {0, 0}, {60, 2}};
    for (auto [x, y] : radioPoints) {
        first.SetChecked(true);
        driver->Click(second, x, y);
        EXPECT_TRUE(second.Checked()) << x << "," << y;
    }
}

TEST_F(Contract, OnlyTheCheckedRadioButtonOfAGroupIsATabStop) {
    TForm window;
    window.SetClientSize(300, 200);
    window.SetRadioGroupName("T\xE9mak\xF6r");
    TButton before(&window), after(&window);
    TRadioButton a(&window), b(&window);
    before.SetBounds(0, 0, 75, 25);
    a.SetBounds(0, 40, 100, 17);
    b.SetBounds(0, 70, 100, 17);
    after.SetBounds(0, 100, 75, 25);
    before.SetTabOrder(0);
    a.SetTabOrder(1);
    b.SetTabOrder(2);
    after.SetTabOrder(3);
    b.SetChecked(true);
    driver->ShowActive(window);
    before.SetFocus();
    driver->Press(Key::Tab);
    EXPECT_TRUE(b.Focused());
    driver->Press(Key::Tab);
    EXPECT_TRUE(after.Focused());
    driver->Press(Key::BackTab);
    EXPECT_TRUE(b.Focused());
    driver->Press(Key::BackTab);
    EXPECT_TRUE(before.Focused());
}

// Enter, from the main keys or the keypad, presses the push button that has the focus; a tick
// box or radio button with the focus takes no notice of it, as there is no default button.
TEST_F(Contract, EnterPressesTheFocusedButtonOnly) {
    TForm window;
    window.SetClientSize(300, 200);
    TButton button(&window);
    TCheckBox tick(&window);
    TRadioButton radio(&window);
    button.SetBounds(0, 0, 75, 25);
    tick.SetBounds(0, 30, 17, 17);
    radio.SetBounds(0, 60, 100, 17);
    driver->ShowActive(window);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    button.SetFocus();
    driver->Press(Key::Enter);
    driver->Press(Key::KeypadEnter);
    driver->Press(Key::ShiftEnter);
    EXPECT_EQ(clicks, 2);
    for (TControl* other : {static_cast<TControl*>(&tick), static_cast<TControl*>(&radio)}) {
        other->SetFocus();
        driver->Press(Key::Enter);
        driver->Press(Key::KeypadEnter);
    }
    EXPECT_FALSE(tick.Checked());
    EXPECT_FALSE(radio.Checked());
    EXPECT_EQ(clicks, 2);
}

// As with the evaluating button, which hides itself and leaves the one beneath it: the focus goes
// on to the next tab stop, so the keyboard still reaches the window.
TEST_F(Contract, AFocusedButtonHiddenByItsOwnClickPassesTheFocusOn) {
    TForm window;
    window.SetClientSize(300, 200);
    TButton evaluate(&window), next(&window), start(&window);
    evaluate.SetBounds(0, 0, 75, 25);
    next.SetBounds(0, 0, 75, 25);
    start.SetBounds(100, 0, 75, 25);
    evaluate.SetTabOrder(0);
    next.SetTabOrder(1);
    start.SetTabOrder(2);
    int nextPresses = 0;
    evaluate.OnClick = [&] { evaluate.SetVisible(false); };
    next.OnClick = [&] { ++nextPresses; };
    driver->ShowActive(window);
    evaluate.SetFocus();
    driver->Press(Key::Enter);
    EXPECT_FALSE(evaluate.Visible());
    EXPECT_TRUE(next.Focused());
    driver->Press(Key::Space);
    EXPECT_EQ(nextPresses, 1);
}

TEST_F(Contract, SwitchingOnARunningTimerDoesNotRestartIt) {
    TTimer timer(nullptr);
    timer.SetInterval(1000);
    EXPECT_EQ(timer.RemainingTime(), -1);
    timer.SetEnabled(true);
    driver->WaitFor([] { return false; }, 300);
    timer.SetEnabled(true);
    EXPECT_LE(timer.RemainingTime(), 800);
    timer.SetEnabled(false);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    const auto since = std::chrono::steady_clock::now();
    timer.SetEnabled(true);
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - since)
                           .count();
    EXPECT_GE(timer.RemainingTime(), 1000 - spent - 2) << "a stopped timer starts a full interval";
}

TEST_F(Contract, AnErrorInAClickHandlerShowsTheBoxAndTheProgramGoesOn) {
    TForm window;
    TButton button(&window);
    button.SetBounds(0, 0, 80, 25);
    driver->ShowActive(window);
    int clicks = 0;
    button.OnClick = [&] {
        ++clicks;
        throw Exception("Valami hib\xE1s");
    };
    driver->Click(button, 10, 10);
    driver->Click(button, 10, 10);
    EXPECT_EQ(clicks, 2);
    const auto& boxes = driver->ErrorBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Title, Application->Title());
    EXPECT_EQ(boxes[0].Text, "Valami hib\xC3\xA1s.");
    EXPECT_TRUE(boxes[0].StopIcon);
}

TEST_F(Contract, ASilentErrorShowsNothingAndOthersGetTheGenericBox) {
    TForm window;
    TButton silent(&window), other(&window);
    silent.SetBounds(0, 0, 80, 25);
    other.SetBounds(0, 30, 80, 25);
    driver->ShowActive(window);
    silent.OnClick = [] { throw EAbort(""); };
    other.OnClick = [] { throw std::runtime_error("bad"); };
    driver->Click(silent, 10, 10);
    driver->WaitFor([] { return false; }, 30);
    EXPECT_TRUE(driver->ErrorBoxes().empty());
    driver->Click(other, 10, 10);
    ASSERT_EQ(driver->ErrorBoxes().size(), 1u);
    EXPECT_EQ(driver->ErrorBoxes()[0].Title, "Application Error");
}

// Each tick's error is reported, and the timer goes on ticking after it; the test stops it at
// the third tick, so that no further box comes while the last ones close.
TEST_F(Contract, AnErrorInATimerHandlerShowsTheBoxAndTheTimerKeepsRunning) {
    TTimer timer(nullptr);
    timer.SetInterval(20);
    int ticks = 0;
    bool runningAtTheThird = false;
    timer.OnTimer = [&] {
        if (++ticks == 3) {
            runningAtTheThird = timer.Enabled();
            timer.SetEnabled(false);
        }
        throw Exception("Tick");
    };
    timer.SetEnabled(true);
    EXPECT_TRUE(driver->WaitFor([&] { return ticks >= 3; }, 10000));
    EXPECT_TRUE(runningAtTheThird);
    ASSERT_EQ(driver->ErrorBoxes().size(), 3u);
    EXPECT_EQ(driver->ErrorBoxes()[0].Text, "Tick.");
}

TEST_F(Contract, AnErrorInOnCloseKeepsTheFormOpen) {
    TForm form;
    int attempts = 0;
    form.OnClose = [&](TCloseAction&) {
        if (++attempts == 1) {
            throw EOutOfResources("Not enough timers available");
        }
    };
    driver->ShowActive(form);
    form.Close();
    EXPECT_TRUE(form.Visible());
    ASSERT_EQ(driver->ErrorBoxes().size(), 1u);
    EXPECT_EQ(driver->ErrorBoxes()[0].Text, "Not enough timers available.");
    form.Close();
    EXPECT_FALSE(form.Visible());
}

// While a form is shown modally, the other forms take no clicks; its own loop runs the timers;
// once it is closed the others take input again.
TEST_F(Contract, AModalFormBlocksTheOthersAndItsLoopRunsTheTimers) {
    TForm main;
    main.SetClientSize(300, 200);
    TButton button(&main);
    button.SetBounds(0, 0, 80, 25);
    driver->ShowActive(main);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    TForm notice;
    notice.SetClientSize(200, 100);
    TTimer inside(&main);
    inside.SetInterval(10);
    int ticks = 0;
    bool modalWhileOpen = false;
    bool mainTookInput = true;
    inside.OnTimer = [&] {
        if (++ticks == 3) {
            modalWhileOpen = Application->ModalForm() == &notice;
            mainTookInput = driver->Look(main).Enabled;
            driver->Click(button, 10, 10);
            notice.Close();
        }
    };
    inside.SetEnabled(true);
    notice.ShowModal();
    inside.SetEnabled(false);
    EXPECT_GE(ticks, 3);
    EXPECT_TRUE(modalWhileOpen);
    EXPECT_FALSE(mainTookInput);
    EXPECT_TRUE(driver->Look(main).Enabled);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Application->ModalForm(), nullptr);
    EXPECT_FALSE(notice.Visible());
    driver->WaitFor([&] { return false; }, 50);
    driver->Click(button, 10, 10);
    EXPECT_EQ(clicks, 1) << "the form takes input again once the modal one is closed";
}

// A form shown modally from another one's loop, and that other form closed meanwhile: each
// ShowModal returns once its own form is closed, the inner first.
TEST_F(Contract, AModalFormClosedUnderAnotherReturnsOnceThatOneIsClosed) {
    TForm first, second;
    std::vector<std::string> returned;
    TTimer open(&first), close(&second), guard(&first);
    open.SetInterval(10);
    open.OnTimer = [&] {
        open.SetEnabled(false);
        second.ShowModal();
        returned.push_back("second");
    };
    close.SetInterval(10);
    close.OnTimer = [&] {
        close.SetEnabled(false);
        first.Close();
        second.Close();
    };
    second.OnShow = [&] { close.SetEnabled(true); };
    bool rescued = false;
    guard.SetInterval(2000);
    guard.OnTimer = [&] {
        guard.SetEnabled(false);
        rescued = true;
        Application->Native().ExitLoop();
    };
    first.OnShow = [&] {
        open.SetEnabled(true);
        guard.SetEnabled(true);
    };
    first.ShowModal();
    returned.push_back("first");
    EXPECT_EQ(returned, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(rescued) << "the first form's loop went on after it was closed";
    EXPECT_FALSE(first.Visible() || second.Visible());
}

// A form shown modally while the main form is on screen is owned by it, as a dialog is: kept
// above it, with no taskbar entry of its own. Shown before the main form is, it stands alone.
// The main form stays the process's own from here on: each test runs in a process of its own.
TEST_F(Contract, AModalFormIsOwnedByTheMainFormWhileThatIsOnScreen) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm(), main);
    main->SetClientSize(300, 200);
    TForm notice;
    notice.SetClientSize(200, 100);
    TTimer close(&notice);
    close.SetInterval(10);
    std::vector<std::pair<bool, bool>> seen;  // (owned by none, owned by the main form)
    close.OnTimer = [&] {
        close.SetEnabled(false);
        seen.emplace_back(driver->OwnedBy(notice, nullptr), driver->OwnedBy(notice, main));
        notice.Close();
    };
    close.SetEnabled(true);
    notice.ShowModal();
    driver->ShowActive(*main);
    close.SetEnabled(true);
    notice.ShowModal();
    const std::vector<std::pair<bool, bool>> expected = {{true, false}, {false, true}};
    EXPECT_EQ(seen, expected);
}

// What a screen reader is told of each kind of control, where the back end tells the platform:
// what it is, its name and description, its state, and a radio button's group and place there.
TEST_F(Contract, ScreenReadersAreToldWhatEachControlIs) {
    using testing::Accessible;
    TForm form;
    form.SetCaption("Ablak");
    form.SetClientSize(400, 300);
    form.SetRadioGroupName("T\xE9mak\xF6r");
    TMemo memo(&form);
    memo.SetBounds(10, 10, 200, 40);
    memo.SetAccessibleName("K\xE9rd\xE9s");
    TLabel label(&form);
    label.SetBounds(220, 10, 20, 16);
    label.SetCaption("0");
    label.SetAccessibleDescription("K\xE9rd\xE9sek sz\xE1ma");
    TButton button(&form);
    button.SetBounds(250, 10, 75, 25);
    button.SetCaption("OK");
    TCheckBox tick(&form);
    tick.SetBounds(10, 60, 17, 17);
    tick.SetAccessibleName("a) v\xE1lasz megjel\xF6l\xE9se");
    TRadioButton first(&form), second(&form), third(&form);
    int top = 90;
    for (TRadioButton* radio : {&first, &second, &third}) {
        radio->SetBounds(10, top, 100, 17);
        top += 20;
    }
    first.SetCaption("M1.1");
    second.SetCaption("M1.2");
    third.SetCaption("mind");
    third.SetChecked(true);
    TPanel panel(&form);
    panel.SetBounds(200, 90, 100, 81);
    panel.SetRadioGroupName("Sorrend");
    TRadioButton random(&panel), inOrder(&panel);
    random.SetBounds(16, 48, 73, 17);
    random.SetCaption("V\xE9letlen");
    inOrder.SetBounds(16, 9, 65, 17);
    inOrder.SetCaption("Sorban");
    inOrder.SetChecked(true);
    driver->ShowActive(form);

    struct Row {
        TControl* Control;
        Accessible Told;
    };
    const Row rows[] = {
        {&form, {"window", "Ablak"}},
        {&memo, {"text", "K\xC3\xA9rd\xC3\xA9s"}},
        {&label, {"label", "0", "K\xC3\xA9rd\xC3\xA9sek sz\xC3\xA1ma"}},
        {&button, {"push button", "OK"}},
        {&tick, {"check box", "a) v\xC3\xA1lasz megjel\xC3\xB6l\xC3\xA9se"}},
        {&first, {"radio button", "M1.1", "", false, "T\xC3\xA9mak\xC3\xB6r", 1, 3}},
        {&third, {"radio button", "mind", "", true, "T\xC3\xA9mak\xC3\xB6r", 3, 3}},
        {&panel, {"grouping", "Sorrend"}},
        {&random, {"radio button", "V\xC3\xA9letlen", "", false, "Sorrend", 1, 2}},
        {&inOrder, {"radio button", "Sorban", "", true, "Sorrend", 2, 2}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(driver->Told(*row.Control), row.Told);
    }
    // A click moves the check, and what is told of it follows.
    driver->Click(first, 5, 8);
    EXPECT_TRUE(driver->Told(first).Checked);
    EXPECT_FALSE(driver->Told(third).Checked);
}

// A form shown modally is told as a dialog while it is open; its notifications reach the
// screen reader without the focus moving.
TEST_F(Contract, AModalFormIsADialogAndANotificationIsTold) {
    TForm main;
    main.SetClientSize(300, 200);
    TButton button(&main);
    button.SetBounds(0, 0, 80, 25);
    driver->ShowActive(main);
    TForm notice;
    notice.SetCaption("Notice");
    notice.SetClientSize(200, 100);
    std::string whileOpen;
    TTimer close(&notice);
    close.SetInterval(10);
    close.OnTimer = [&] {
        close.SetEnabled(false);
        whileOpen = driver->Told(notice).Role;
        notice.Close();
    };
    close.SetEnabled(true);
    notice.ShowModal();
    EXPECT_EQ(whileOpen, "dialog");
    EXPECT_EQ(driver->Told(notice).Role, "window");

    button.SetFocus();
    main.Announce("3 jel\xF6l\xE9s helyes, 1 hib\xE1s.");
    EXPECT_TRUE(driver->WaitFor(
        [&] {
            return driver->LastAnnouncement(main) ==
                   "3 jel\xC3\xB6l\xC3\xA9s helyes, 1 hib\xC3\xA1s.";
        },
        1000))
        << driver->LastAnnouncement(main);
    EXPECT_TRUE(button.Focused());
}

}  // namespace
}  // namespace ikt::forms
