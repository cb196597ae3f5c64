#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/quiz_flow.h"
#include "tests/support/fake_time.h"
#include "tests/support/manual_tick_source.h"
#include "tests/support/recording_view.h"

namespace ikt::testing {

// A few slots on both sides of every topic boundary and at both ends of the bank. Each text
// names its slot ("Q157?", "a)157a"); flags are a) and c) true, b) and d) false.
inline std::vector<QuestionRecord> SmallBank(std::string_view thirdFlagOfSlot1 = "True") {
    static std::deque<std::string> texts;
    auto keep = [](std::string text) -> std::string_view { return texts.emplace_back(text); };
    std::vector<QuestionRecord> records;
    for (int slot : {1, 2, 3, 4, 156, 157, 158, 240, 241, 326, 327, 506, 507, 576, 577, 629, 630}) {
        std::string n = std::to_string(slot);
        records.push_back(
            {slot,
             keep("Q" + n + "?"),
             {keep("a)" + n + "a"), keep("b)" + n + "b"), keep("c)" + n + "c"),
              keep("d)" + n + "d")},
             {"True", "False", slot == 1 ? keep(std::string(thirdFlagOfSlot1)) : "True", "False"}});
    }
    return records;
}

// The engine as the program holds it: one bank, clock and quiz state over a recording view, a
// manual tick source driving the clock and a settable calendar. Create() is the reset that runs
// when the main window is created.
class QuizFixture : public ::testing::Test {
protected:
    explicit QuizFixture(std::vector<QuestionRecord> content = SmallBank())
        : content_(std::move(content)), bank_(std::make_unique<QuestionBank>(content_)) {
        ticks.onTick = [this] { clock.ClockTick(); };
    }

    void Create() { quiz.ResetQuiz(); }
    void Start() { quiz.StartOrReset(); }
    void Seconds(std::int64_t seconds) { ticks.Advance(seconds * 1000); }

    // Effects raised by `operation` alone.
    template <typename F>
    std::vector<Effect> EffectsOf(F operation) {
        std::size_t before = view.effects.size();
        operation();
        return {view.effects.begin() + static_cast<std::ptrdiff_t>(before), view.effects.end()};
    }

    std::vector<QuestionRecord> content_;
    std::unique_ptr<QuestionBank> bank_;

    RecordingView view;
    ManualTickSource ticks;
    FakeTime time;
    Random random;
    QuizClock clock{view, ticks};
    QuizState quiz{*bank_, clock, view, time, random};
};

}  // namespace ikt::testing
