// What the Win32 back end does beyond the shared cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "forms/application.h"
#include "forms/check_box.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/radio_button.h"
#include "forms/win32/native.h"

namespace ikt::forms {
namespace {

native::Backend& Backend() { return static_cast<native::Backend&>(Application->Native()); }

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
    EXPECT_EQ(Backend().Accessibility(), nullptr);
    SendMessageW(Win32Window(&tick), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    EXPECT_NE(Backend().Accessibility(), nullptr);
}

// Left, top, right and bottom on the screen: where a window stands, and where a control should
// stand, at its bounds in the form's client area.
using Corners = std::array<LONG, 4>;

Corners OnScreen(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

Corners Designed(TForm& form, const TControl& control) {
    const native::Part& part = Win32Part(&control);
    POINT corner{part.Scale(control.Left()), part.Scale(control.Top())};
    ClientToScreen(Win32Window(&form), &corner);
    return {corner.x, corner.y, corner.x + part.Scale(control.Width()),
            corner.y + part.Scale(control.Height())};
}

Corners Around(const Corners& a, const Corners& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}

// A form's named radio group is a window of its own around the buttons shown, in which each
// button stands where it would on the form, while they move, hide and come later, and which
// starts the accessibility service when asked, as every window does; a form without the name
// holds its buttons itself.
TEST(Win32BackEnd, AFormsNamedRadioGroupIsAWindowJustAroundItsButtons) {
    TForm form;
    form.SetClientSize(400, 300);
    form.SetRadioGroupName("T\xE9mak\xF6r");
    TLabel label(&form);
    label.SetBounds(10, 10, 50, 16);
    TRadioButton first(&form), second(&form);
    first.SetBounds(102, 141, 113, 17);
    second.SetBounds(352, 173, 113, 17);
    form.Show();
    HWND group = GetParent(Win32Window(&first));
    ASSERT_NE(group, Win32Window(&form));
    EXPECT_EQ(GetParent(Win32Window(&second)), group);
    EXPECT_EQ(GetParent(Win32Window(&label)), Win32Window(&form));
    auto expectPlaces = [&](const char* when, const Corners& around) {
        for (TRadioButton* radio : {&first, &second}) {
            EXPECT_EQ(OnScreen(Win32Window(radio)), Designed(form, *radio)) << when;
        }
        EXPECT_EQ(OnScreen(group), around) << when;
    };
    expectPlaces("shown", Around(Designed(form, first), Designed(form, second)));
    second.SetBounds(20, 250, 113, 17);
    expectPlaces("moved", Around(Designed(form, first), Designed(form, second)));
    second.SetVisible(false);
    expectPlaces("hidden", Designed(form, first));
    first.SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(group));
    first.SetVisible(true);
    second.SetVisible(true);

    TRadioButton later(&form);
    later.SetBounds(300, 20, 82, 17);
    EXPECT_EQ(GetParent(Win32Window(&later)), group);
    EXPECT_EQ(OnScreen(Win32Window(&later)), Designed(form, later));

    // A screen reader asking the group's window first starts the service, which is told of it.
    ASSERT_EQ(Backend().Accessibility(), nullptr);
    SendMessageW(group, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    EXPECT_NE(Backend().Accessibility(), nullptr);

    TForm plain;
    TRadioButton own(&plain);
    own.SetBounds(10, 10, 82, 17);
    plain.Show();
    EXPECT_EQ(GetParent(Win32Window(&own)), Win32Window(&plain));
}

}  // namespace
}  // namespace ikt::forms
