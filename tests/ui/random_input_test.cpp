#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/environment.h"
#include "tests/support/message_boxes.h"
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

    static std::string Broken() {
        bool isNumber = false;
        int slot = QtWidget(Form1->Label3)->text().toInt(&isNumber);
        if (!isNumber || slot < 0 || slot > 630) {
            return "Label3 reads " + QtWidget(Form1->Label3)->text().toStdString();
        }
        if (slot == 0 && QtWidget(Form1->Button1)->isVisible()) {
            return "Evaluate visible on slot 0";
        }
        for (forms::TLabel* counter : {Form1->Label2, Form1->Label4}) {
            if (QtWidget(counter)->text().toInt(&isNumber) < 0 || !isNumber) {
                return counter->Name() + " reads " + counter->Caption();
            }
        }
        if (QtWidget(Form1->Button1)->isVisible() && !QtWidget(Form1->Button1)->isEnabled()) {
            return "Evaluate visible but disabled";
        }
        return BrokenGroupRule();
    }
};

TEST_F(RandomInput, TwentyThousandEventsKeepWhatTheWindowShowsConsistent) {
    auto seed = static_cast<unsigned>(FromEnvironment("IKT_INPUT_SEED", 20261222));
    long events = FromEnvironment("IKT_INPUT_EVENTS", 20'000);
    std::mt19937 choose(seed);
    MessageBoxes boxes;
    forms::TControl* targets[] = {
        Form1->Button1,      Form1->Button2,      Form1->Button3,      Form1->Button4,
        Form1->CheckA,       Form1->CheckB,       Form1->CheckC,       Form1->CheckD,
        Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3, Form1->RadioButton4,
        Form1->RadioButton5, Form1->RadioButton6, Form1->RadioButton7, Form1->RadioButton8,
        Form1->RadioButton9, Form1->KerdesM,      Form1->AvalaszM,     Form1->Label3};
    const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Up,
                            Qt::Key_Down, Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Backtab};
    for (long event = 1; event <= events; ++event) {
        int pick = std::uniform_int_distribution<int>(0, 99)(choose);
        if (pick < 60) {
            QWidget* target = QtWidget(targets[choose() % std::size(targets)]);
            QWidget* window = QtWidget(Form1);
            // A click anywhere in the control's rectangle lands on whatever lies at that
            // point, as a real one would.
            QPoint inside(std::uniform_int_distribution<int>(0, target->width() - 1)(choose),
                          std::uniform_int_distribution<int>(0, target->height() - 1)(choose));
            QPoint point = target->mapTo(window, inside);
            if (QWidget* hit = window->childAt(point)) {
                QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, point));
            }
        } else if (pick < 95) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : QtWidget(Form1),
                            keys[choose() % std::size(keys)]);
        } else {
            Form1->Timer1Timer();
        }
        std::string broken = Broken();
        ASSERT_TRUE(broken.empty())
            << "seed " << seed << " fails after " << event << " events: " << broken
            << "\nreplay: IKT_INPUT_SEED=" << seed << " IKT_INPUT_EVENTS=" << event;
        ASSERT_TRUE(boxes.shown.empty()) << "seed " << seed << ", event " << event
                                         << ": an error box: " << boxes.shown[0].Text.toStdString();
    }
    std::printf("%ld events, last slot %s\n", events, qPrintable(QtWidget(Form1->Label3)->text()));
}

}  // namespace
}  // namespace ikt::testing
