#pragma once

#include "engine/question_bank.h"
#include "engine/quiz_clock.h"
#include "engine/quiz_flow.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/panel.h"
#include "forms/radio_button.h"
#include "forms/timer.h"

namespace ikt {

// The main window: the question and its four answers with their tick boxes, the counters, the
// clock, the topic and order selectors and the four buttons. It holds no quiz logic: each event
// handler runs one operation of the quiz or the clock.
class TForm1 : public forms::TForm {
public:
    TForm1();

    forms::TMemo* KerdesM;
    forms::TMemo* AvalaszM;
    forms::TMemo* BvalaszM;
    forms::TMemo* CvalaszM;
    forms::TMemo* DvalaszM;
    forms::TRadioButton* RadioButton1;
    forms::TRadioButton* RadioButton2;
    forms::TRadioButton* RadioButton3;
    forms::TRadioButton* RadioButton4;
    forms::TRadioButton* RadioButton5;
    forms::TRadioButton* RadioButton6;
    forms::TCheckBox* CheckA;
    forms::TCheckBox* CheckB;
    forms::TCheckBox* CheckC;
    forms::TCheckBox* CheckD;
    forms::TButton* Button1;
    forms::TButton* Button2;
    forms::TLabel* Label1;
    forms::TLabel* Label2;
    forms::TLabel* Label3;
    forms::TButton* Button3;
    forms::TButton* Button4;
    forms::TLabel* Label4;
    forms::TLabel* Label5;
    forms::TPanel* Panel1;
    forms::TRadioButton* RadioButton7;
    forms::TRadioButton* RadioButton8;
    forms::TRadioButton* RadioButton9;
    forms::TLabel* Label6;
    forms::TTimer* Timer1;
    forms::TLabel* Label7;
    forms::TLabel* Label8;
    forms::TLabel* Label9;
    forms::TLabel* Label10;
    forms::TTimer* Timer2;

    void FormCreate();
    void Button2Click();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton9Click();
    void Timer1Timer();
    void FormShow();
    void Timer2Timer();
};

extern TForm1* Form1;

// The program-wide question tables, quiz state and clock; they outlive both windows.
extern QuestionBank Bank;
extern QuizClock Clock;
extern QuizState Quiz;

// Puts the question tables, the clock and the quiz state back as the program starts with them,
// so that the windows can be built afresh in the same process. Call it while no window exists.
void StartProgramStateAfresh();

}  // namespace ikt
