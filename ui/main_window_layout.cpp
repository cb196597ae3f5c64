/*
 * Builds the main window from constant tables. One pass creates a control for each layout row and
 * stores it in the form's member, a second sets the screen-reader texts, and a third connects
 * clicks to the form's handlers; the group names and the two timers come last. The later passes
 * dereference members that the first one sets, so they cannot run before it. Member pointers held
 * in variants let one loop body serve all the control types, with overloads of SetText and
 * SetChecked covering what differs.
 */
#include "ui/main_window_layout.h"

#include "forms/fonts.h"
#include "runtime/cp1250.h"
#include "ui/ZELK_IT.h"
#include "ui/spoken_results.h"

namespace ikt {

namespace {

using F = TForm1;
constexpr int None = ControlLayout::NoTabStop;

// The topic selectors are captioned as the topic table names the topics.
constexpr std::string_view Caption(TopicId topic) { return TopicOf(topic).Caption; }

// Row order matters twice. Panel1 stands before RadioButton7 and RadioButton8, which take it as
// their parent, and Button1 follows Button2 because both have the bounds 765, 503, 75, 25 and the
// later one lies on top. Tab orders 0 and 1 occur twice, on the window and on the panel, so they
// are unique only within one parent. One radio button per parent starts checked: RadioButton8 on
// the panel, RadioButton9 on the window.
constexpr ControlLayout Layout[] = {
    // member, name, on the panel, left, top, width, height, text, font pixels, bold, tab order,
    // checked, enabled
    {&F::Label1, "Label1", false, 696, 26, 151, 16, "Kérdések/Helyes válaszok:"_w1250, 13, false,
     None, false, true},
    {&F::Label2, "Label2", false, 779, 48, 42, 16, "Label2", 13, true, None, false, true},
    {&F::Label3, "Label3", false, 19, 24, 54, 19, "Label3", 16, true, None, false, true},
    {&F::Label4, "Label4", false, 736, 48, 23, 16, "Label4", 13, true, None, false, true},
    {&F::Label5, "Label5", false, 765, 48, 8, 16, "/", 13, true, None, false, true},
    {&F::Label6, "Label6", false, 715, 256, 10, 19, "0", 16, true, None, false, true},
    {&F::Label7, "Label7", false, 738, 256, 88, 19, "másodperc"_w1250, 16, true, None, false, true},
    {&F::Label8, "Label8", false, 708, 199, 80, 19, "Eltelt idő:"_w1250, 16, true, None, false,
     true},
    {&F::Label9, "Label9", false, 738, 231, 35, 19, "perc", 16, true, None, false, true},
    {&F::Label10, "Label10", false, 715, 231, 10, 19, "0", 16, true, None, false, true},
    {&F::KerdesM, "KerdesM", false, 57, 8, 608, 105, "KerdesM", 13, false, 0, false, true},
    {&F::AvalaszM, "AvalaszM", false, 57, 119, 608, 75, "AvalaszM", 13, false, 1, false, true},
    {&F::BvalaszM, "BvalaszM", false, 57, 200, 608, 75, "BvalaszM", 13, false, 2, false, true},
    {&F::CvalaszM, "CvalaszM", false, 57, 281, 608, 75, "CvalaszM", 13, false, 3, false, true},
    {&F::DvalaszM, "DvalaszM", false, 57, 363, 608, 75, "DvalaszM", 13, false, 4, false, true},
    {&F::RadioButton1, "RadioButton1", false, 102, 441, 113, 17, Caption(TopicId::M1_1), 13, false,
     5, false, true},
    {&F::RadioButton2, "RadioButton2", false, 102, 473, 113, 17, Caption(TopicId::M1_2), 13, false,
     6, false, true},
    {&F::RadioButton3, "RadioButton3", false, 102, 511, 180, 17, Caption(TopicId::M1_3), 13, false,
     7, false, true},
    {&F::RadioButton4, "RadioButton4", false, 352, 441, 209, 17, Caption(TopicId::M1_4), 13, false,
     8, false, true},
    {&F::RadioButton5, "RadioButton5", false, 352, 473, 113, 17, Caption(TopicId::M1_5), 13, false,
     9, false, true},
    {&F::RadioButton6, "RadioButton6", false, 352, 512, 210, 17, Caption(TopicId::M1_6), 13, false,
     10, false, true},
    {&F::CheckA, "CheckA", false, 19, 143, 21, 10, "", 13, false, 11, false, true},
    {&F::CheckB, "CheckB", false, 19, 218, 17, 17, "", 13, false, 12, false, true},
    {&F::CheckC, "CheckC", false, 19, 302, 17, 17, "", 13, false, 13, false, true},
    {&F::CheckD, "CheckD", false, 20, 380, 17, 17, "", 13, false, 14, false, true},
    {&F::Button3, "Button3", false, 684, 503, 75, 25, "Vissza", 13, false, 17, false, false},
    {&F::Button2, "Button2", false, 765, 503, 75, 25, "Következő"_w1250, 13, false, 16, false,
     true},
    {&F::Button1, "Button1", false, 765, 503, 75, 25, "Értékel"_w1250, 13, false, 15, false, false},
    {&F::Button4, "Button4", false, 715, 102, 100, 55, "START", 16, true, 18, false, true},
    {&F::Panel1, "Panel1", false, 715, 380, 100, 81, "", 13, false, 19, false, true},
    {&F::RadioButton7, "RadioButton7", true, 16, 48, 73, 17, "Véletlen"_w1250, 13, false, 0, false,
     true},
    {&F::RadioButton8, "RadioButton8", true, 16, 9, 65, 17, "Sorban", 13, false, 1, true, true},
    {&F::RadioButton9, "RadioButton9", false, 530, 473, 82, 17, Caption(TopicId::All), 13, false,
     20, true, true},
};

void SetText(forms::TLabel& label, std::string_view text) { label.SetCaption(text); }
// Adds a line instead of replacing the text, so a second call on the same memo would leave both
// lines.
void SetText(forms::TMemo& memo, std::string_view text) { memo.AppendLine(text); }
void SetText(forms::TRadioButton& radio, std::string_view text) { radio.SetCaption(text); }
void SetText(forms::TButton& button, std::string_view text) { button.SetCaption(text); }
// The overloads for check boxes and the panel drop the text, so one entered in their rows would
// not appear. They must exist all the same, because the visitor is compiled for each type a row
// can hold.
void SetText(forms::TCheckBox&, std::string_view) {}
void SetText(forms::TPanel&, std::string_view) {}

void SetChecked(forms::TRadioButton& radio, bool checked) { radio.SetChecked(checked); }
// Takes control types without an overload of their own through the base class, so the Checked
// column of a label, for example, has no effect.
void SetChecked(forms::TControl&, bool) {}

// What a screen reader announces where the visible text does not say it: a name for controls
// without a caption, and what a value label's number means. Controls with a caption keep it as
// their name, so that what is shown is what is announced.
struct AccessibleText {
    ControlLayout::Member Control;
    std::string_view Name;
    std::string_view Description;
};

constexpr AccessibleText Accessible[] = {
    {&F::KerdesM, "Kérdés"_w1250, ""},
    {&F::AvalaszM, "a) válasz"_w1250, ""},
    {&F::BvalaszM, "b) válasz"_w1250, ""},
    {&F::CvalaszM, "c) válasz"_w1250, ""},
    {&F::DvalaszM, "d) válasz"_w1250, ""},
    {&F::CheckA, "a) válasz megjelölése"_w1250, ""},
    {&F::CheckB, "b) válasz megjelölése"_w1250, ""},
    {&F::CheckC, "c) válasz megjelölése"_w1250, ""},
    {&F::CheckD, "d) válasz megjelölése"_w1250, ""},
    {&F::Label4, "", "Kérdések száma"_w1250},
    {&F::Label2, "", "Helyes válaszok száma"_w1250},
    {&F::Label3, "", "A kérdés sorszáma"_w1250},
    {&F::Label10, "", "Eltelt perc"},
    {&F::Label6, "", "Eltelt másodperc"_w1250},
};

// Which handler each control's OnClick runs, and what a screen reader is told afterwards of
// what it changed away from the focus.
struct Binding {
    // Lists only the two control types whose clicks are bound; a further type needs an alternative
    // here and an OnClick to assign to.
    std::variant<forms::TButton * F::*, forms::TRadioButton * F::*> Control;
    void (F::*Handler)();
    SpokenResult Told;
};

// RadioButton7 and RadioButton8 have no row: the choice of order is not acted on at the click but
// read when Form1View::IsRandomOrder is called.
constexpr Binding Bindings[] = {
    {&F::Button1, &F::Button1Click, SpokenResult::Evaluation},
    {&F::Button2, &F::Button2Click, SpokenResult::Question},
    {&F::Button3, &F::Button3Click, SpokenResult::Question},
    {&F::Button4, &F::Button4Click, SpokenResult::Question},
    {&F::RadioButton1, &F::RadioButton1Click, SpokenResult::None},
    {&F::RadioButton2, &F::RadioButton2Click, SpokenResult::None},
    {&F::RadioButton3, &F::RadioButton3Click, SpokenResult::None},
    {&F::RadioButton4, &F::RadioButton4Click, SpokenResult::None},
    {&F::RadioButton5, &F::RadioButton5Click, SpokenResult::None},
    {&F::RadioButton6, &F::RadioButton6Click, SpokenResult::None},
    {&F::RadioButton9, &F::RadioButton9Click, SpokenResult::None},
};

// The names screen readers give the two radio groups; nothing on screen shows them.
constexpr std::string_view TopicGroupName = "Témakör"_w1250;
constexpr std::string_view OrderGroupName = "Sorrend";

}  // namespace

std::span<const ControlLayout> MainWindowLayout() { return Layout; }

void BuildMainWindowLayout(TForm1& form) {
    for (const ControlLayout& row : Layout) {
        // The cast is needed because a TPanel pointer and a TForm1 pointer have no common type by
        // themselves.
        forms::TWinControl* parent =
            row.OnPanel ? static_cast<forms::TWinControl*>(form.Panel1) : &form;
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
                // Control is the type the member points to, such as TMemo for KerdesM, so each row
                // creates exactly the class its member expects.
                auto* control = new Control(parent);
                form.*member = control;
                control->SetName(row.Name);
                control->SetBounds(row.Left, row.Top, row.Width, row.Height);
                control->SetFont(forms::UiFont(row.FontPixels, row.Bold));
                SetText(*control, row.Text);
                // No OnClick is set yet, so checking RadioButton9 here cannot run
                // RadioButton9Click and reach the quiz while the window is half built.
                SetChecked(*control, row.Checked);
                control->SetEnabled(row.Enabled);
                control->SetTabOrder(row.TabOrder);
            },
            row.Control);
    }
    for (const AccessibleText& text : Accessible) {
        std::visit(
            [&](auto member) {
                // An empty name is skipped so that Label4, for example, keeps its own and only
                // gains a description. The description is passed on even when empty; for a memo,
                // Form1View::SetColor replaces it later.
                if (!text.Name.empty()) {
                    (form.*member)->SetAccessibleName(text.Name);
                }
                (form.*member)->SetAccessibleDescription(text.Description);
            },
            text.Control);
    }
    // Each OnClick keeps its own copy of the row but only a reference to the form, so the form
    // must outlive any click on its controls.
    for (const Binding& binding : Bindings) {
        std::visit(
            [&](auto member) {
                (form.*member)->OnClick = [&form, binding] {
                    RunAndTell(form, binding.Handler, binding.Told);
                };
            },
            binding.Control);
    }
    form.SetRadioGroupName(TopicGroupName);
    form.Panel1->SetRadioGroupName(OrderGroupName);
    // Neither timer is switched on or off here: Form1View does that for Timer1, while Timer2 is
    // switched by ArmNoticeTimer, ShowNotice and TForm2::FormClose.
    form.Timer1 = new forms::TTimer(&form);
    form.Timer1->SetInterval(1000);
    form.Timer1->OnTimer = [&form] { form.Timer1Timer(); };
    form.Timer2 = new forms::TTimer(&form);
    // 600000 milliseconds are 600 seconds, the ten minutes between a dismissal and the next
    // notice.
    form.Timer2->SetInterval(600000);
    form.Timer2->OnTimer = [&form] { form.Timer2Timer(); };
}

}  // namespace ikt
