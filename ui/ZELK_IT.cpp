/*
 * Owns the program-wide question tables, clock and quiz state, and routes the main window's events
 * to them or to the notice. A click or tick enters through a TForm1 handler, and what the quiz and
 * the clock change on screen comes back through View. View dereferences Form1 on each call, so
 * Form1 must point at the window before any such effect runs.
 */
#include "ui/ZELK_IT.h"

#include <memory>

#include "engine/question_content.h"
#include "forms/fonts.h"
#include "runtime/cp1250.h"
#include "ui/form1_view.h"
#include "ui/main_window_layout.h"
#include "ui/reklam.h"

namespace ikt {

TForm1* Form1 = nullptr;

namespace {

SystemTime Calendar;
Random Generator;
Form1View View{Form1};

}  // namespace

// Objects in one file are constructed from top to bottom, so Bank and Clock exist before Quiz is
// given them.
QuestionBank Bank{BuiltInQuestions()};
QuizClock Clock{View, View};
QuizState Quiz{Bank, Clock, View, Calendar, Generator};

// Each is made again in its own place, so that what refers to one refers to the new one.
void StartProgramStateAfresh() {
    // Destroyed in reverse order of construction, Quiz before the Clock and Bank it was given.
    // View needs no renewal, as it looks Form1 up at each call.
    std::destroy_at(&Quiz);
    std::destroy_at(&Clock);
    std::destroy_at(&Bank);
    std::construct_at(&Bank, BuiltInQuestions());
    std::construct_at(&Clock, View, View);
    std::construct_at(&Quiz, Bank, Clock, View, Calendar, Generator);
}

TForm1::TForm1() {
    SetCaption("ZELK IKT alapismeretek"_w1250);
    SetDesignedPosition(110, 77);
    SetClientSize(853, 541);
    SetColor(forms::clSkyBlue);
    SetFont(forms::UiFont(11));
    BuildMainWindowLayout(*this);
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
}

void TForm1::FormCreate() { Quiz.ResetQuiz(); }
void TForm1::Button2Click() { Quiz.NextQuestion(); }
void TForm1::Button1Click() { Quiz.EvaluateAnswers(); }
void TForm1::Button3Click() { Quiz.PreviousQuestion(); }
void TForm1::Button4Click() { Quiz.StartOrReset(); }
void TForm1::RadioButton1Click() { Quiz.SelectTopic(TopicId::M1_1); }
void TForm1::RadioButton2Click() { Quiz.SelectTopic(TopicId::M1_2); }
void TForm1::RadioButton3Click() { Quiz.SelectTopic(TopicId::M1_3); }
void TForm1::RadioButton4Click() { Quiz.SelectTopic(TopicId::M1_4); }
void TForm1::RadioButton5Click() { Quiz.SelectTopic(TopicId::M1_5); }
void TForm1::RadioButton6Click() { Quiz.SelectTopic(TopicId::M1_6); }
void TForm1::RadioButton9Click() { Quiz.SelectTopic(TopicId::All); }
void TForm1::Timer1Timer() { Clock.ClockTick(); }
void TForm1::FormShow() { ShowNotice(); }
void TForm1::Timer2Timer() { ShowNotice(); }

}  // namespace ikt
