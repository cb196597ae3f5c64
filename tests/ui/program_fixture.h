#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "forms/application.h"
#include "forms/qt/native.h"
#include "ui/ZELK_IT.h"
#include "ui/reklam.h"

namespace ikt {

// The tests drive the Qt widgets behind the controls.
using forms::QtWidget;

}  // namespace ikt

namespace ikt::testing {

// Both windows as the program creates them; Start() shows the main window, which first shows
// the notice, and dismisses that notice with OK. The program-wide quiz state lives as long as
// the process, so each test runs in a process of its own (ctest runs them so).
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        forms::Application->CreateForm(Form1);
        forms::Application->CreateForm(Form2);
    }

    void Start() {
        WhileNoticeIsOpen([] { Form2->Button1->Click(); }, [] { Form1->Show(); });
        QApplication::setActiveWindow(QtWidget(Form1));
        ASSERT_TRUE(QTest::qWaitForWindowActive(QtWidget(Form1)));
    }

    // Runs `open` (which shows the notice modally and returns when it is dismissed); `inside`
    // runs in the notice's own loop and must dismiss it. A notice still open after five seconds
    // is closed by force and the test fails.
    static void WhileNoticeIsOpen(
        std::function<void()> inside, std::function<void()> open = [] { Form1->Timer2Timer(); }) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            // The offscreen platform leaves a dialog's owner active where a window system
            // activates the dialog; the keys of the test go where a user's would.
            QApplication::setActiveWindow(QtWidget(Form2));
            inside();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            ADD_FAILURE() << "the notice was not dismissed";
            Form2->OnClose = nullptr;
            Form2->Close();
        });
        guard.start(5000);
        open();
        EXPECT_TRUE(ran);
    }
};

}  // namespace ikt::testing
