#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "forms/application.h"
#include "forms/timer.h"
#include "tests/forms/driver.h"
#include "ui/ZELK_IT.h"
#include "ui/main_window_layout.h"
#include "ui/reklam.h"

namespace ikt::testing {

// Both windows as the program creates them, on a quiz state as the program starts with; Start()
// shows the main window, which first shows the notice, and dismisses that notice with OK. Each
// test gets its own windows and quiz state, so that the tests run alone or together in one
// process alike. No test closes the main window: that would end the program's loops for good.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(forms::Application->MainForm(), nullptr) << "a main window is left over";
        StartProgramStateAfresh();
        forms::Application->CreateForm(Form1);
        forms::Application->CreateForm(Form2);
    }

    void TearDown() override {
        delete Form2;
        Form2 = nullptr;
        delete Form1;
        Form1 = nullptr;
    }

    void Start() {
        WhileNoticeIsOpen([] { Form2->Button1->Click(); }, [] { Form1->Show(); });
        driver->ShowActive(*Form1);
    }

    // Runs `open` (which shows the notice modally and returns when it is dismissed); `inside`
    // runs in the notice's own loop, with the notice active, and must dismiss it. A notice still
    // open after five seconds is closed by force and the test fails.
    void WhileNoticeIsOpen(
        const std::function<void()>& inside,
        const std::function<void()>& open = [] { Form1->Timer2Timer(); }) {
        bool ran = false;
        forms::TTimer first(nullptr);
        first.SetInterval(1);
        first.OnTimer = [&] {
            first.SetEnabled(false);
            ran = true;
            // Where the window system leaves the dialog's owner active, the keys of the test
            // still go where a user's would.
            driver->ShowActive(*Form2);
            inside();
        };
        forms::TTimer guard(nullptr);
        guard.SetInterval(5000);
        guard.OnTimer = [&] {
            guard.SetEnabled(false);
            ADD_FAILURE() << "the notice was not dismissed";
            Form2->OnClose = nullptr;
            Form2->Close();
        };
        first.SetEnabled(true);
        guard.SetEnabled(true);
        open();
        EXPECT_TRUE(ran);
    }

    // The control's point (x, y) in its window's client area, by where the back end shows it and
    // each panel it lies on.
    std::pair<int, int> InWindow(forms::TControl& control, int x, int y) {
        for (forms::TControl* part = &control; part != &part->Form(); part = part->Parent()) {
            const Seen seen = driver->Look(*part);
            x += seen.Left;
            y += seen.Top;
        }
        return {x, y};
    }

    // A click at a point of the control's rectangle lands on whatever lies there, as a real one
    // does. Returns what it landed on.
    forms::TControl* ClickAt(forms::TControl& control, int x, int y) {
        const auto [wx, wy] = InWindow(control, x, y);
        forms::TControl* hit = driver->At(control.Form(), wx, wy);
        if (hit != nullptr) {
            const auto [hx, hy] = InWindow(*hit, 0, 0);
            driver->Click(*hit, wx - hx, wy - hy);
        }
        return hit;
    }
    // A click in the middle of the control.
    void Click(forms::TControl& control) {
        driver->Click(control, control.Width() / 2, control.Height() / 2);
    }

    // Pressed from the keyboard, as Next is while Evaluate covers it.
    void Press(forms::TButton& button) {
        button.SetFocus();
        EXPECT_TRUE(driver->Look(button).Focused) << button.Name() << " did not take the focus";
        driver->Press(Key::Space);
    }

    std::string Shown(forms::TControl& control) { return driver->Look(control).Text; }
    int Number(forms::TControl& control) { return std::atoi(Shown(control).c_str()); }
    // The main window's control that has the focus as the back end shows it; empty if none.
    std::string FocusName() {
        for (const ControlLayout& row : MainWindowLayout()) {
            forms::TControl* control = Of(row);
            if (driver->Look(*control).Focused) {
                return control->Name();
            }
        }
        return "";
    }
    // One full round of Tab (or Shift+Tab) from the focused control, back to it.
    std::vector<std::string> Round(Key key) {
        std::vector<std::string> names = {FocusName()};
        for (int i = 0; i < 30; ++i) {
            driver->Press(key);
            if (FocusName() == names.front()) {
                break;
            }
            names.push_back(FocusName());
        }
        return names;
    }
    static forms::TControl* Of(const ControlLayout& row) {
        return std::visit([](auto member) -> forms::TControl* { return Form1->*member; },
                          row.Control);
    }

    std::unique_ptr<Driver> driver = MakeDriver();
};

}  // namespace ikt::testing
