/*
 * Runs the quiz as a cycle of reset, start, stepping through questions and marking answers.
 * StartPending_ decides what StartOrReset does: at 1 it starts, otherwise it resets, and
 * SelectTopic forces the reset. CurrentQuestion_ is a slot number that indexes the bank's texts,
 * answers and flags alike; stepping changes it before ShowCurrentQuestion reads it. ResetQuiz
 * loads the bank before it shows a question from it.
 */
#include "engine/quiz_flow.h"

#include "runtime/convert.h"
#include "runtime/cp1250.h"

namespace ikt {

namespace {

constexpr Memo AllMemos[] = {Memo::KerdesM, Memo::AvalaszM, Memo::BvalaszM, Memo::CvalaszM,
                             Memo::DvalaszM};

}  // namespace

void QuizState::UntickAll() {
    for (int column = 1; column <= 4; ++column) {
        view_.Uncheck(AnswerCheck(column));
    }
}

void QuizState::ColorAnswers(Color color) {
    for (int column = 1; column <= 4; ++column) {
        view_.SetColor(AnswerMemo(column), color);
    }
}

void QuizState::ShowCurrentQuestion() {
    for (Memo memo : AllMemos) {
        view_.ClearLines(memo);
    }
    auto slot = static_cast<std::size_t>(CurrentQuestion_);
    view_.AppendLine(Memo::KerdesM, bank_.QuestionText()[slot]);
    for (int column = 1; column <= 4; ++column) {
        view_.AppendLine(AnswerMemo(column),
                         bank_.AnswerText()[slot][static_cast<std::size_t>(column)]);
    }
}

void QuizState::ResetQuiz() {
    view_.ArmNoticeTimer();
    random_.Seed(time_.NowSeconds());
    clock_.ResetClock();
    CorrectCount_ = 0;
    AskedCount_ = 0;
    view_.SetCaption(Label::Label2, IntToStr(CorrectCount_));
    // The position outlives a reset: only SelectTopic sets it back to the start of a range.
    view_.SetCaption(Label::Label3, IntToStr(CurrentQuestion_));
    view_.SetCaption(Label::Label4, IntToStr(AskedCount_));
    StartPending_ = 1;
    view_.SetEnabled(Button::Button2, false);
    view_.SetEnabled(Button::Button3, false);
    view_.SetVisible(Button::Button1, false);
    ColorAnswers(Color::clWindow);
    UntickAll();
    bank_.LoadQuestionBank();
    ShowCurrentQuestion();
}

void QuizState::SelectTopic(TopicId topic) {
    const Topic& entry = TopicOf(topic);
    // One before the first slot, since NextQuestion steps before it shows: M1.2 begins at 157, so
    // 156 is stored and Start leads to 157 in sequential order.
    CurrentQuestion_ = entry.First - 1;
    RangeCount_ = entry.Count;
    RangeFirst_ = entry.First;
    StartPending_ = 0;
    StartOrReset();
}

void QuizState::StartOrReset() {
    if (StartPending_ == 1) {
        view_.SetVisible(Button::Button1, false);
        view_.SetEnabled(Button::Button2, true);
        view_.SetEnabled(Button::Button3, true);
        NextQuestion();
        view_.SetCaption(Button::Button4, "Nulláz"_w1250);
        StartPending_ = 0;
        clock_.StartClock();
    } else {
        ResetQuiz();
        view_.SetCaption(Button::Button4, "Start"_w1250);
        clock_.StopClock();
        StartPending_ = 1;
    }
}

void QuizState::NextQuestion() {
    // In sequential order the limit is the end of the bank, not of the topic; random order can
    // still draw at slot 630.
    if (CurrentQuestion_ >= LastSlot && !view_.IsRandomOrder()) {
        return;
    }
    view_.SetVisible(Button::Button1, true);
    view_.SetEnabled(Button::Button1, true);
    AskedCount_ += 1;
    view_.SetCaption(Label::Label4, IntToStr(AskedCount_));
    if (view_.IsRandomOrder()) {
        // A non-negative draw stays in the range: for M1.2, 157 plus a remainder of 0 to 83 gives
        // 157 to 240, repeats included.
        CurrentQuestion_ = RangeFirst_ + random_.Next() % RangeCount_;
    } else {
        CurrentQuestion_ += 1;
    }
    view_.SetCaption(Label::Label3, IntToStr(CurrentQuestion_));
    UntickAll();
    ColorAnswers(Color::clWindow);
    ShowCurrentQuestion();
}

void QuizState::PreviousQuestion() {
    if (CurrentQuestion_ <= 1) {
        return;
    }
    view_.SetVisible(Button::Button1, true);
    CurrentQuestion_ -= 1;
    view_.SetCaption(Label::Label3, IntToStr(CurrentQuestion_));
    UntickAll();
    ColorAnswers(Color::clWindow);
    ShowCurrentQuestion();
}

void QuizState::EvaluateAnswers() {
    AllCorrect_ = 1;
    ColorAnswers(Color::clWindow);
    auto slot = static_cast<std::size_t>(CurrentQuestion_);
    for (int column = 1; column <= 4; ++column) {
        bool flag = StrToBool(bank_.AnswerFlag()[slot][static_cast<std::size_t>(column)]);
        // A box left unticked on a false answer counts as right, so a correct question needs all
        // four columns to match.
        if (flag == view_.IsChecked(AnswerCheck(column))) {
            view_.SetColor(AnswerMemo(column), Color::clLime);
        } else {
            view_.SetColor(AnswerMemo(column), Color::clRed);
            AllCorrect_ = 0;
        }
    }
    if (AllCorrect_ == 1) {
        CorrectCount_ += 1;
        view_.SetCaption(Label::Label2, IntToStr(CorrectCount_));
    }
    // Stays hidden until NextQuestion or PreviousQuestion shows it again.
    view_.SetVisible(Button::Button1, false);
}

}  // namespace ikt
