#include "app/startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "forms/form.h"
#include "tests/forms/driver.h"

namespace ikt {
namespace {

// The error boxes are answered by the back end's test driver, as a user would answer them.
class StartUp : public ::testing::Test {
protected:
    std::unique_ptr<testing::Driver> driver = testing::MakeDriver();
};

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
TEST_F(StartUp, AFormThatCannotBeBuiltShowsOneBoxAndEndsWithZero) {
    int result = RunProgram(*forms::Application, First, Second);
    EXPECT_EQ(result, 0);
    const std::vector<testing::ErrorBox>& boxes = driver->ErrorBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Resource TFORM2 not found.");
    EXPECT_EQ(boxes[0].Title, forms::Application->Title());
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

TEST_F(StartUp, AnythingElseThrownIsShownAsAnEmptyBox) {
    ThrowsSomethingElse* form = nullptr;
    EXPECT_EQ(RunProgram(*forms::Application, form), 0);
    const std::vector<testing::ErrorBox>& boxes = driver->ErrorBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "");
}

}  // namespace
}  // namespace ikt
