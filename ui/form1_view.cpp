/*
 * Translates the engine's enum-named controls and colours into calls on the main window's real
 * controls. Each call reads the window pointer through form_ at that moment, so one view object
 * serves whichever window Form1 holds, but no method may run while that pointer is null. Enum
 * values serve as table indexes, so the order of the tables must follow the order of the
 * enumerators.
 */
#include "ui/form1_view.h"

#include "runtime/cp1250.h"
#include "ui/ZELK_IT.h"

namespace ikt {

namespace {

using forms::TButton;
using forms::TCheckBox;
using forms::TLabel;
using forms::TMemo;

// The engine names controls by enum; these tables give the window's member for each.
constexpr TMemo* TForm1::*Memos[] = {&TForm1::KerdesM, &TForm1::AvalaszM, &TForm1::BvalaszM,
                                     &TForm1::CvalaszM, &TForm1::DvalaszM};
constexpr TCheckBox* TForm1::*Checks[] = {&TForm1::CheckA, &TForm1::CheckB, &TForm1::CheckC,
                                          &TForm1::CheckD};
// The index is not the number in the name: value 2 gives Label4 and value 3 gives Label6.
constexpr TLabel* TForm1::*Labels[] = {&TForm1::Label2, &TForm1::Label3, &TForm1::Label4,
                                       &TForm1::Label6, &TForm1::Label8, &TForm1::Label10};
constexpr TButton* TForm1::*Buttons[] = {&TForm1::Button1, &TForm1::Button2, &TForm1::Button3,
                                         &TForm1::Button4};
// Shares its index with ColorMeanings, so a new colour needs an entry in both: value 1 is clLime
// with "helyes jelölés", value 2 is clRed with "hibás jelölés".
constexpr forms::TColor Colors[] = {forms::clWindow, forms::clLime, forms::clRed, forms::clSkyBlue};
// An answer's colour in words, so that colour is not the only sign of the result.
constexpr std::string_view ColorMeanings[] = {"", "helyes jelölés"_w1250, "hibás jelölés"_w1250,
                                              ""};

// Applies the member pointer found at id to the form. The index is not range-checked, so each
// enumerator needs an entry in its table.
template <typename Member, std::size_t N, typename E>
auto* Control(TForm1* form, Member (&table)[N], E id) {
    return form->*table[static_cast<std::size_t>(id)];
}

forms::TColor ToTColor(Color color) { return Colors[static_cast<std::size_t>(color)]; }

}  // namespace

void Form1View::ClearLines(Memo memo) { Control(form_, Memos, memo)->ClearLines(); }

void Form1View::AppendLine(Memo memo, std::string_view text) {
    Control(form_, Memos, memo)->AppendLine(text);
}

void Form1View::SetColor(Memo memo, Color color) {
    forms::TMemo* control = Control(form_, Memos, memo);
    control->SetColor(ToTColor(color));
    // Set on every colour change, even to an empty text, so that the wording of an earlier result
    // does not stay behind.
    control->SetAccessibleDescription(ColorMeanings[static_cast<std::size_t>(color)]);
}

void Form1View::Uncheck(Check box) { Control(form_, Checks, box)->SetChecked(false); }

bool Form1View::IsChecked(Check box) const { return Control(form_, Checks, box)->Checked(); }

// RadioButton7 is the "Véletlen" button; the layout starts with RadioButton8 checked, so the first
// answer is false unless the user has changed it.
bool Form1View::IsRandomOrder() const { return form_->RadioButton7->Checked(); }

void Form1View::SetCaption(Label label, std::string_view text) {
    Control(form_, Labels, label)->SetCaption(text);
}

void Form1View::SetCaption(Button button, std::string_view text) {
    Control(form_, Buttons, button)->SetCaption(text);
}

void Form1View::SetVisible(Button button, bool visible) {
    Control(form_, Buttons, button)->SetVisible(visible);
}

void Form1View::SetEnabled(Button button, bool enabled) {
    Control(form_, Buttons, button)->SetEnabled(enabled);
}

void Form1View::ArmNoticeTimer() { form_->Timer2->SetEnabled(true); }

void Form1View::SetColor(Label label, Color color) {
    Control(form_, Labels, label)->SetColor(ToTColor(color));
}

void Form1View::SwitchOn() { form_->Timer1->SetEnabled(true); }

void Form1View::SwitchOff() { form_->Timer1->SetEnabled(false); }

}  // namespace ikt
