// What the Win32 back end does beyond the shared cases.

#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/check_box.h"
#include "forms/form.h"
#include "forms/win32/native.h"

namespace ikt::forms {
namespace {

// The accessibility service is not started with the windows, only when a screen reader first asks
// for a control.
TEST(Win32BackEnd, TheAccessibilityServiceStartsWhenAScreenReaderFirstAsks) {
    ASSERT_NE(Application, nullptr);
    TForm form;
    TCheckBox tick(&form);
    tick.SetBounds(10, 10, 17, 17);
    tick.SetAccessibleName("a) v\xE1lasz megjel\xF6l\xE9se");
    form.Show();
    ASSERT_NE(Win32Window(&tick), nullptr);
    EXPECT_EQ(Application->Native().Accessibility(), nullptr);
    SendMessageW(Win32Window(&tick), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    EXPECT_NE(Application->Native().Accessibility(), nullptr);
}

}  // namespace
}  // namespace ikt::forms
