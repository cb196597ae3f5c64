#include "app/startup.h"

#include <gtest/gtest.h>

#include "forms/form.h"
#include "tests/support/message_boxes.h"

namespace ikt {
namespace {

using testing::MessageBoxes;

struct ProbeForm;
struct FailingForm;
ProbeForm* First = nullptr;
FailingForm* Second = nullptr;
bool firstSetWhileBuilding = false;
bool firstSetWhileCreating = false;
bool secondNullWhileCreating = false;

struct ProbeForm : forms::TForm {
    ProbeForm() {
        firstSetWhileBuilding = First == this;
        OnCreate = [this] {
            firstSetWhileCreating = First == this;
            secondNullWhileCreating = Second == nullptr;
        };
    }
};

// A form whose layout cannot be built.
struct FailingForm : forms::TForm {
    FailingForm() { throw Exception("Resource TFORM2 not found"); }
};

// An error outside every handler: the one box, no message loop, and 0.
TEST(StartUp, AFormThatCannotBeBuiltShowsOneBoxAndEndsWithZero) {
    MessageBoxes boxes;
    int result = RunProgram(*forms::Application, First, Second);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].Text, QStringLiteral("Resource TFORM2 not found."));
    EXPECT_EQ(boxes.shown[0].Title, forms::Application->Title());
    EXPECT_EQ(Second, nullptr);
    // The first form was built and became the main form, but the loop never showed it.
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(forms::Application->MainForm(), First);
    EXPECT_FALSE(First->Visible());
    EXPECT_TRUE(firstSetWhileBuilding);
    EXPECT_TRUE(firstSetWhileCreating);
    EXPECT_TRUE(secondNullWhileCreating);
}

struct ThrowsSomethingElse : forms::TForm {
    ThrowsSomethingElse() { throw 42; }
};

TEST(StartUp, AnythingElseThrownIsShownAsAnEmptyBox) {
    MessageBoxes boxes;
    ThrowsSomethingElse* form = nullptr;
    EXPECT_EQ(RunProgram(*forms::Application, form), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].Text.isEmpty());
}

}  // namespace
}  // namespace ikt
