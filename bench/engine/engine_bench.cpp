// The engine's operations against a view that does nothing, and the bank's memory after a load.

#include <benchmark/benchmark.h>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/quiz_flow.h"

namespace ikt {
namespace {

// One object plays all three roles the engine needs, so Engine can hand the same view to the quiz
// and, twice, to the clock.
class NullView : public QuizView, public ClockView, public TickSource {
public:
    void ClearLines(Memo) override {}
    // DoNotOptimize makes the text count as used, so the compiler cannot drop the work that
    // produced it.
    void AppendLine(Memo, std::string_view text) override { benchmark::DoNotOptimize(text); }
    void SetColor(Memo, Color) override {}
    void Uncheck(Check) override {}
    // No box is ever ticked, so evaluation always runs on an empty answer.
    bool IsChecked(Check) const override { return false; }
    bool IsRandomOrder() const override { return random; }
    void SetCaption(Label, std::string_view text) override { benchmark::DoNotOptimize(text); }
    void SetCaption(Button, std::string_view) override {}
    void SetVisible(Button, bool) override {}
    void SetEnabled(Button, bool) override {}
    void ArmNoticeTimer() override {}
    void SetColor(Label, Color) override {}
    void SwitchOn() override {}
    void SwitchOff() override {}

    bool random = false;
};

// A constant instant keeps system clock calls out of the timings and gives each run the same time.
class FixedTime : public TimeSource {
public:
    std::int64_t NowSeconds() const override { return 1'766'400'000; }
};

// The engine as the program holds it, created and reset as at start-up.
struct Engine {
    // The body runs after all the members below are constructed, so the reset already has its
    // bank, clock and view.
    Engine() { quiz.ResetQuiz(); }

    NullView view;
    FixedTime time;
    Random random;
    // Members are built in declaration order: the bank and the clock must stay above quiz, which
    // is constructed from both.
    std::unique_ptr<QuestionBank> bank = std::make_unique<QuestionBank>(BuiltInQuestions());
    QuizClock clock{view, view};
    QuizState quiz{*bank, clock, view, time, random};
};

void LoadQuestionBank(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        // After the first pass the strings already have room for their texts, so this times
        // copying, not allocation.
        engine.bank->LoadQuestionBank();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(LoadQuestionBank);

void ResetQuiz(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        engine.quiz.ResetQuiz();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ResetQuiz);

// A topic change is a reset by design: it reloads the whole bank.
void SelectTopic(benchmark::State& state) {
    Engine engine;
    int topic = 0;
    for (auto _ : state) {
        engine.quiz.SelectTopic(static_cast<TopicId>(topic));
        // Runs through 0 to 6 and back to 0, so consecutive iterations pick different topics.
        topic = (topic + 1) % 7;
    }
}
BENCHMARK(SelectTopic);

void NextQuestion(benchmark::State& state) {
    Engine engine;
    // Argument 0 steps in order, 1 in random order.
    engine.view.random = state.range(0) == 1;
    engine.quiz.StartOrReset();
    for (auto _ : state) {
        engine.quiz.NextQuestion();
        // Only the sequential walk runs out of questions; at the last slot it starts again with
        // the timer paused, so the restart is not measured.
        if (engine.quiz.CurrentQuestion() == LastSlot && !engine.view.random) {
            state.PauseTiming();
            engine.quiz.SelectTopic(TopicId::All);
            engine.quiz.StartOrReset();
            state.ResumeTiming();
        }
    }
    state.SetLabel(engine.view.random ? "random" : "sequential");
}
BENCHMARK(NextQuestion)->Arg(0)->Arg(1);

void PreviousQuestion(benchmark::State& state) {
    Engine engine;
    engine.quiz.SelectTopic(TopicId::M1_6);
    engine.quiz.StartOrReset();
    for (auto _ : state) {
        // Tested before the step, so a walk that has come down to question 1 is restarted,
        // untimed, instead of stepping back from there.
        if (engine.quiz.CurrentQuestion() <= 1) {
            state.PauseTiming();
            engine.quiz.SelectTopic(TopicId::M1_6);
            engine.quiz.StartOrReset();
            state.ResumeTiming();
        }
        engine.quiz.PreviousQuestion();
    }
}
BENCHMARK(PreviousQuestion);

void EvaluateAnswers(benchmark::State& state) {
    Engine engine;
    engine.quiz.StartOrReset();
    for (auto _ : state) {
        // The quiz never moves on, so the same question is evaluated each time.
        engine.quiz.EvaluateAnswers();
    }
}
BENCHMARK(EvaluateAnswers);

void ClockTick(benchmark::State& state) {
    Engine engine;
    int ticks = 0;
    for (auto _ : state) {
        engine.clock.ClockTick();
        // The reset keeps the count bounded; it is timed too, but its cost is spread over 2700
        // ticks.
        if (++ticks == 2700) {
            engine.clock.ResetClock();
            ticks = 0;
        }
    }
}
BENCHMARK(ClockTick);

// Bytes the three tables hold after a load, against the bytes of the texts they hold.
void BankMemory(benchmark::State& state) {
    std::size_t textBytes = 0;
    for (const QuestionRecord& r : BuiltInQuestions()) {
        textBytes += r.Question.size();
        for (std::size_t c = 0; c < 4; ++c) {
            textBytes += r.Answers[c].size() + r.Flags[c].size();
        }
    }
    std::size_t held = 0;
    std::size_t heapByCapacity = 0;
    for (auto _ : state) {
#if defined(__GLIBC__)
        // Taken before the bank exists, so the difference covers the object, its strings' buffers
        // and the allocator's overhead.
        std::size_t before = mallinfo2().uordblks;
#endif
        auto bank = std::make_unique<QuestionBank>(BuiltInQuestions());
        bank->LoadQuestionBank();
#if defined(__GLIBC__)
        held = mallinfo2().uordblks - before;
#endif
        heapByCapacity = 0;
        auto add = [&](const std::string& s) {
            // A short string keeps its characters inside its own object, which sizeof already
            // counts; only a pointer outside that range means a separate buffer. A capacity of 40
            // then adds 41 bytes, with the terminator.
            bool onHeap = s.data() < reinterpret_cast<const char*>(&s) ||
                          s.data() >= reinterpret_cast<const char*>(&s + 1);
            heapByCapacity += onHeap ? s.capacity() + 1 : 0;
        };
        for (std::size_t s = 0; s < SlotCount; ++s) {
            add(bank->QuestionText()[s]);
            for (std::size_t c = 0; c < ColumnCount; ++c) {
                add(bank->AnswerText()[s][c]);
                add(bank->AnswerFlag()[s][c]);
            }
        }
        // Without glibc's figures held is still 0, so it is estimated from the object's size and
        // the buffers.
        if (held == 0) {
            held = sizeof(QuestionBank) + heapByCapacity;
        }
    }
    state.counters["text_bytes"] = static_cast<double>(textBytes);
    state.counters["table_bytes"] = static_cast<double>(held);
    state.counters["tables_per_text_byte"] =
        static_cast<double>(held) / static_cast<double>(textBytes);
    state.counters["fixed_bytes"] = static_cast<double>(sizeof(QuestionBank));
    state.counters["heap_by_capacity"] = static_cast<double>(heapByCapacity);
}
// The results are byte counts, not times, so a few passes are enough.
BENCHMARK(BankMemory)->Iterations(3);

}  // namespace
}  // namespace ikt

BENCHMARK_MAIN();
