/*
 * Builds the notice window and keeps its cycle going with the main window's Timer2. ShowNotice
 * opens the window modally, the OK button closes it, FormClose switches the timer on, and the next
 * tick leads back to ShowNotice. Form1 and Form2 must both be set before ShowNotice runs.
 */
#include "ui/reklam.h"

#include <string>

#include "forms/fonts.h"
#include "runtime/cp1250.h"
#include "ui/ZELK_IT.h"
#include "ui/notice_texts.h"

namespace ikt {

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    SetCaption(NoticeCaption);
    SetDesignedPosition(293, 269);
    SetClientSize(440, 144);
    SetColor(forms::clYellow);
    SetFont(forms::UiFont(11));

    Memo1 = new forms::TMemo(this);
    Memo1->SetName("Memo1");
    Memo1->SetBounds(8, 8, 417, 89);
    Memo1->SetFont(forms::TFont{21, false, forms::clBlue});
    Memo1->SetColor(forms::clYellow);
    Memo1->SetTabOrder(0);
    Memo1->AppendLine(std::string("Látogass el a "_w1250) + std::string(NoticeAddress1) + " -ra");
    Memo1->AppendLine("");
    Memo1->AppendLine(std::string("Nézz be a "_w1250) + std::string(NoticeAddress2) + " -ra");

    Button1 = new forms::TButton(this);
    Button1->SetName("Button1");
    Button1->SetBounds(136, 112, 137, 25);
    Button1->SetFont(forms::UiFont(16));
    Button1->SetCaption("OK");
    Button1->SetTabOrder(1);
    Button1->OnClick = [this] { Button1Click(); };

    OnClose = [this](forms::TCloseAction& action) { FormClose(action); };
}

void TForm2::Button1Click() { Close(); }

// The close action stays at hiding the window.
void TForm2::FormClose(forms::TCloseAction&) { Form1->Timer2->SetEnabled(true); }

void ShowNotice() {
    // Must come before the modal call: FormClose switches the timer on during it, so switching off
    // afterwards would end the cycle.
    Form1->Timer2->SetEnabled(false);
    Form2->ShowModal();
}

}  // namespace ikt
