#pragma once

#include "forms/button.h"
#include "forms/form.h"
#include "forms/memo.h"

namespace ikt {

// The notice window: a short yellow notice with two web addresses and an OK button, shown
// modally at start-up and again ten minutes after each dismissal.
class TForm2 : public forms::TForm {
public:
    TForm2();

    forms::TMemo* Memo1;
    forms::TButton* Button1;

    void Button1Click();
    void FormClose(forms::TCloseAction& action);
};

extern TForm2* Form2;

// Switches the notice timer off and shows the notice modally; returns once it is dismissed.
void ShowNotice();

}  // namespace ikt
