/*
 * Sends the main window a seeded stream of clicks, key presses and clock ticks, and after each one
 * has Broken() compare what the controls show with rules that must hold in any state. The first
 * broken rule or error box ends the run, with the seed in the message.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "tests/support/environment.h"
#include "tests/ui/program_fixture.h"
#include "tests/ui/window_rules.h"

namespace ikt::testing {
namespace {

// Real input events at random on the live window: clicks on its controls, keys and Tab, with
// now and then a clock tick, checking after every event what the controls show.
// IKT_INPUT_SEED and IKT_INPUT_EVENTS replay a run.
class RandomInput : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Start();
    }

    // Returns the first broken rule in words, or an empty string when all hold.
    std::string Broken() {
        const std::string label3 = Shown(*Form1->Label3);
        const int slot = Number(*Form1->Label3);
        // The number is turned back into text because atoi forgives too much: "07" or "7x" would
        // both read as 7.
        if (label3.empty() || label3 != std::to_string(slot) || slot < 0 || slot > 630) {
            return "Label3 reads " + label3;
        }
        const Seen evaluate = driver->Look(*Form1->Button1);
        if (slot == 0 && evaluate.Visible) {
            return "Evaluate visible on slot 0";
        }
        for (forms::TLabel* counter : {Form1->Label2, Form1->Label4}) {
            const std::string shown = Shown(*counter);
            // "-1" survives the trip to a number and back, so negatives need a test of their own.
            if (shown != std::to_string(Number(*counter)) || Number(*counter) < 0) {
                return counter->Name() + " reads " + shown;
            }
        }
        if (evaluate.Visible && !evaluate.Enabled) {
            return "Evaluate visible but disabled";
        }
        return BrokenGroupRule(*driver);
    }
};

TEST_F(RandomInput, TwentyThousandEventsKeepWhatTheWindowShowsConsistent) {
    auto seed = static_cast<unsigned>(FromEnvironment("IKT_INPUT_SEED", 20261222));
    long events = FromEnvironment("IKT_INPUT_EVENTS", 20'000);
    // Every choice draws from this one generator, so an added draw or a reordered table changes
    // what a seed replays.
    std::mt19937 choose(seed);
    forms::TControl* targets[] = {
        Form1->Button1,      Form1->Button2,      Form1->Button3,      Form1->Button4,
        Form1->CheckA,       Form1->CheckB,       Form1->CheckC,       Form1->CheckD,
        Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3, Form1->RadioButton4,
        Form1->RadioButton5, Form1->RadioButton6, Form1->RadioButton7, Form1->RadioButton8,
        Form1->RadioButton9, Form1->KerdesM,      Form1->AvalaszM,     Form1->Label3};
    const Key keys[] = {Key::Tab,  Key::Space, Key::Enter, Key::KeypadEnter, Key::Up,
                        Key::Down, Key::Left,  Key::Right, Key::BackTab};
    for (long event = 1; event <= events; ++event) {
        // 0 to 59 clicks, 60 to 94 presses a key, 95 to 99 ticks the clock: 60, 35 and 5 percent.
        int pick = std::uniform_int_distribution<int>(0, 99)(choose);
        if (pick < 60) {
            // A click anywhere in the control's rectangle lands on whatever lies at that
            // point, as a real one would.
            forms::TControl* target = targets[choose() % std::size(targets)];
            const Seen seen = driver->Look(*target);
            // Both bounds are inclusive, hence the minus one; a target must be at least one pixel
            // each way.
            ClickAt(*target, std::uniform_int_distribution<int>(0, seen.Width - 1)(choose),
                    std::uniform_int_distribution<int>(0, seen.Height - 1)(choose));
        } else if (pick < 95) {
            driver->Press(keys[choose() % std::size(keys)]);
        } else {
            // Calls the handler directly, so ticks fall at seeded points in the stream.
            Form1->Timer1Timer();
        }
        std::string broken = Broken();
        // The event number doubles as the replay's length: a failure after 37 events replays
        // exactly 37.
        ASSERT_TRUE(broken.empty())
            << "seed " << seed << " fails after " << event << " events: " << broken
            << "\nreplay: IKT_INPUT_SEED=" << seed << " IKT_INPUT_EVENTS=" << event;
        // The message is built only on failure, when there is a first box to read.
        ASSERT_TRUE(driver->ErrorBoxes().empty())
            << "seed " << seed << ", event " << event
            << ": an error box: " << driver->ErrorBoxes()[0].Text;
    }
    std::printf("%ld events, last slot %s\n", events, Shown(*Form1->Label3).c_str());
}

}  // namespace
}  // namespace ikt::testing
