#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "runtime/exceptions.h"
#include "tests/engine/quiz_fixture.h"
#include "tests/support/environment.h"

namespace ikt::testing {
namespace {

// A seeded random walk through the quiz as a user could take it (the buttons only when they can
// be pressed), with the order flipped, boxes ticked and the clock ticking at random, checking the
// state's invariants after every step. IKT_WALK_SEED and IKT_WALK_STEPS replay a walk.
class RandomWalk : public QuizFixture {
protected:
    RandomWalk() : QuizFixture({BuiltInQuestions().begin(), BuiltInQuestions().end()}) {}

    // The first step after which an invariant fails, with what failed; nullopt if none does.
    std::optional<std::pair<long, std::string>> Walk(unsigned seed, long steps) {
        std::mt19937 choose(seed);
        view.keepEffects = false;
        Create();
        for (long step = 1; step <= steps; ++step) {
            try {
                Step(choose);
            } catch (const std::exception& error) {
                return std::pair{step, std::string("unexpected error: ") + error.what()};
            }
            if (std::string broken = Broken(); !broken.empty()) {
                return std::pair{step, broken};
            }
        }
        return std::nullopt;
    }

public:
    // What the walk went through, so that a walk that never reaches the edges shows.
    long evaluations = 0, atLastSlot = 0, timedOut = 0;

private:
    // Weighted as a learner uses the window: mostly Next, Back, ticks and Értékel; now and
    // then START/Nulláz or another topic (each of which reloads the whole bank), and rarely a
    // long pause, long enough for the allowance to run out.
    void Step(std::mt19937& choose) {
        int pick = std::uniform_int_distribution<int>(0, 999)(choose);
        if (pick < 2) {
            quiz.SelectTopic(static_cast<TopicId>(choose() % 7));
        } else if (pick < 4) {
            quiz.StartOrReset();
        } else if (pick < 5) {
            ticks.Advance(std::uniform_int_distribution<int>(0, 3'000'000)(choose));
        } else if (pick < 300) {
            if (view.button(Button::Button2).Enabled) {
                quiz.NextQuestion();
            }
        } else if (pick < 450) {
            if (view.button(Button::Button3).Enabled) {
                quiz.PreviousQuestion();
            }
        } else if (pick < 650) {
            if (view.button(Button::Button1).Visible && view.button(Button::Button1).Enabled) {
                quiz.EvaluateAnswers();
                ++evaluations;
            }
        } else if (pick < 700) {
            view.randomOrder = !view.randomOrder;
        } else if (pick < 900) {
            view.checked[choose() % 4] ^= true;
        } else {
            ticks.Advance(std::uniform_int_distribution<int>(0, 20000)(choose));
        }
        atLastSlot += quiz.CurrentQuestion() == LastSlot;
        timedOut += clock.ElapsedMinutes() == 45;
    }

    std::string Broken() const {
        if (quiz.CurrentQuestion() < 0 || quiz.CurrentQuestion() > 630) {
            return "slot " + std::to_string(quiz.CurrentQuestion());
        }
        if (quiz.RangeFirst() < 1 || quiz.RangeFirst() + quiz.RangeCount() - 1 > 630) {
            return "range " + std::to_string(quiz.RangeFirst()) + "+" +
                   std::to_string(quiz.RangeCount());
        }
        if (quiz.CurrentQuestion() == 0 && view.button(Button::Button1).Visible) {
            return "Evaluate visible on slot 0";
        }
        if (quiz.AskedCount() < 0 || quiz.CorrectCount() < 0) {
            return "a negative count";
        }
        if (view.caption(Label::Label3) != std::to_string(quiz.CurrentQuestion()) ||
            view.caption(Label::Label4) != std::to_string(quiz.AskedCount())) {
            return "a counter shows what the state does not hold";
        }
        if (clock.ElapsedMinutes() < 0 || clock.ElapsedMinutes() > 45 ||
            clock.ElapsedSeconds() < 1 || clock.ElapsedSeconds() > 60) {
            return "clock at " + std::to_string(clock.ElapsedMinutes()) + ":" +
                   std::to_string(clock.ElapsedSeconds());
        }
        if (quiz.StartPending() != 0 && quiz.StartPending() != 1) {
            return "StartPending " + std::to_string(quiz.StartPending());
        }
        return "";
    }
};

TEST_F(RandomWalk, AMillionStepsKeepEveryInvariant) {
    auto seed = static_cast<unsigned>(FromEnvironment("IKT_WALK_SEED", 20261222));
    long steps = FromEnvironment("IKT_WALK_STEPS", 1'000'000);
    auto failure = Walk(seed, steps);
    // The invariants are checked after every step, so the failing step ends the shortest prefix.
    EXPECT_FALSE(failure) << "seed " << seed << " fails after " << failure->first
                          << " steps: " << failure->second << "\nreplay: IKT_WALK_SEED=" << seed
                          << " IKT_WALK_STEPS=" << failure->first;
    if (steps >= 1'000'000) {
        EXPECT_GT(evaluations, 0);
        EXPECT_GT(atLastSlot, 0) << "the walk never reached slot 630";
        EXPECT_GT(timedOut, 0) << "the walk never ran out of time";
    }
    RecordProperty("steps", std::to_string(steps));
    std::printf("%ld steps: %ld evaluations, %ld at slot 630, %ld after the time-out\n", steps,
                evaluations, atLastSlot, timedOut);
}

}  // namespace
}  // namespace ikt::testing
