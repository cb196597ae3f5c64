#pragma once

#include <cstdint>

#include "engine/question_bank.h"
#include "engine/quiz_clock.h"
#include "engine/quiz_view.h"
#include "engine/topic.h"
#include "runtime/random.h"
#include "runtime/time_source.h"

namespace ikt {

// The state of one run of the quiz and the operations the main window's events call. It acts on
// the window only through QuizView; ticks and the chosen order live in the window and are read
// when needed.
class QuizState {
public:
    QuizState(QuestionBank& bank, QuizClock& clock, QuizView& view, const TimeSource& time,
              Random& random)
        : bank_(bank), clock_(clock), view_(view), time_(time), random_(random) {}

    void ResetQuiz();
    void SelectTopic(TopicId topic);
    void StartOrReset();
    void NextQuestion();
    void PreviousQuestion();
    void EvaluateAnswers();
    void ShowCurrentQuestion();

    std::int32_t CurrentQuestion() const { return CurrentQuestion_; }
    std::int32_t RangeFirst() const { return RangeFirst_; }
    std::int32_t RangeCount() const { return RangeCount_; }
    std::int32_t AskedCount() const { return AskedCount_; }
    std::int32_t CorrectCount() const { return CorrectCount_; }
    std::int32_t AllCorrect() const { return AllCorrect_; }
    std::int32_t StartPending() const { return StartPending_; }

private:
    void UntickAll();
    void ColorAnswers(Color color);

    QuestionBank& bank_;
    QuizClock& clock_;
    QuizView& view_;
    const TimeSource& time_;
    Random& random_;

    // Start values are those of the all-topics selection, which the window opens with.
    std::int32_t CurrentQuestion_ = 0;
    std::int32_t RangeFirst_ = 1;
    std::int32_t RangeCount_ = LastSlot;
    std::int32_t AskedCount_ = 0;
    std::int32_t CorrectCount_ = 0;
    std::int32_t AllCorrect_ = 0;
    std::int32_t StartPending_ = 0;
};

}  // namespace ikt
