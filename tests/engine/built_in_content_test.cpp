/*
 * Checks the built-in question bank as data: its slot numbers, the shape of its entries, three
 * rows byte for byte, the number of correct answers by topic and column, the characters and
 * lengths of the texts, and duplicates. The bank is loaded once for the suite and then only read,
 * so the tests do not depend on their order. Slots run from 1 to 630 and answer columns from 1 to
 * 4; index 0 of both is expected to stay empty. An intended change of the content has to be
 * matched in the exact figures here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/question_bank.h"

namespace ikt {
namespace {

// The built-in bank as the quiz loads it.
class BuiltInBank : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The unique_ptr gives up its object to the raw static pointer, so TearDownTestSuite has
        // to delete it.
        bank = std::make_unique<QuestionBank>(BuiltInQuestions()).release();
        bank->LoadQuestionBank();
    }
    static void TearDownTestSuite() { delete bank; }

    static const std::string& Question(int slot) {
        return bank->QuestionText()[static_cast<std::size_t>(slot)];
    }
    static const std::string& Answer(int slot, int column) {
        return bank->AnswerText()[static_cast<std::size_t>(slot)][static_cast<std::size_t>(column)];
    }
    static const std::string& Flag(int slot, int column) {
        return bank->AnswerFlag()[static_cast<std::size_t>(slot)][static_cast<std::size_t>(column)];
    }
    // Each comparison adds 0 or 1, so a flag counts only when it reads exactly "True".
    static int CorrectAnswers(int slot) {
        int count = 0;
        for (int c = 1; c <= 4; ++c) {
            count += Flag(slot, c) == "True";
        }
        return count;
    }
    // Moves columns 1 to 4 to indexes 0 to 3, in a form that std::set can order.
    static std::array<std::string, 4> Answers(int slot) {
        return {Answer(slot, 1), Answer(slot, 2), Answer(slot, 3), Answer(slot, 4)};
    }

    static QuestionBank* bank;
};

QuestionBank* BuiltInBank::bank = nullptr;

TEST_F(BuiltInBank, HoldsSlotsOneTo630InOrder) {
    auto content = BuiltInQuestions();
    ASSERT_EQ(content.size(), 630u);
    for (std::size_t i = 0; i < content.size(); ++i) {
        // Index 0 holds slot 1, so a missing, doubled or misplaced record shows at its own index.
        EXPECT_EQ(content[i].Slot, static_cast<int>(i) + 1);
    }
}

TEST_F(BuiltInBank, EverySlotHasAQuestionFourPrefixedAnswersAndFourFlags) {
    for (int slot = 1; slot <= LastSlot; ++slot) {
        EXPECT_FALSE(Question(slot).empty()) << slot;
        for (int c = 1; c <= 4; ++c) {
            // Column 3, for example, gives 'a' + 2, so the prefix is "c)".
            std::string prefix = {static_cast<char>('a' + c - 1), ')'};
            EXPECT_TRUE(Answer(slot, c).starts_with(prefix)) << slot << " " << Answer(slot, c);
            EXPECT_GT(Answer(slot, c).size(), 2u) << slot;
            EXPECT_TRUE(Flag(slot, c) == "True" || Flag(slot, c) == "False") << slot;
        }
        EXPECT_TRUE(Answer(slot, 0).empty() && Flag(slot, 0).empty()) << slot;
    }
    EXPECT_TRUE(Question(0).empty());
    for (int c = 0; c < ColumnCount; ++c) {
        EXPECT_TRUE(Answer(0, c).empty() && Flag(0, c).empty());
    }
}

TEST_F(BuiltInBank, TheThreeExampleRowsStandByteForByte) {
    struct Row {
        int Slot;
        std::string Question;
        std::array<std::string, 4> Answers;
        std::array<std::string, 4> Flags;
    };
    // The expected texts are Windows-1250 bytes written as escapes, so they do not depend on the
    // encoding of the source.
    const Row rows[] = {
        {136,
         "Melyik kimeneti eszk\xF6z?",
         {"a)Nyomtat\xF3", "b)Szkenner", "c)Eg\xE9r", "d)Mikrofon"},
         {"True", "False", "False", "False"}},
        {46,
         "Mely v\xE1laszok adj\xE1k a mondat helyes befejez\xE9s\xE9t? H\xE1l\xF3zati portra "
         "csatlakoztathatunk\x85",
         {"a)egeret.", "b)ADSL modemet.", "c)nyomtat\xF3t.", "d)botkorm\xE1nyt."},
         {"False", "True", "True", "False"}},
        {314,
         "Melyek mobil internettechnol\xF3gi\xE1k?",
         {"a)ADSL", "b)GPRS", "c)3G", "d)4G"},
         {"False", "True", "True", "True"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Question(row.Slot), row.Question);
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(Answer(row.Slot, c), row.Answers[static_cast<std::size_t>(c - 1)]);
            EXPECT_EQ(Flag(row.Slot, c), row.Flags[static_cast<std::size_t>(c - 1)]);
        }
    }
}

// Each row adds up to its topic's slot count, such as 86 + 29 + 30 + 11 = 156 for the first, so
// one more or one fewer correct answer in a question changes two figures.
TEST_F(BuiltInBank, CorrectAnswersPerQuestionByTopic) {
    // Questions with 1, 2, 3 and 4 correct answers.
    const std::array<std::array<int, 4>, 6> expected = {{
        {86, 29, 30, 11},
        {40, 8, 23, 13},
        {31, 16, 21, 18},
        {71, 21, 43, 45},
        {34, 6, 11, 19},
        {29, 10, 10, 5},
    }};
    for (std::size_t t = 0; t < 6; ++t) {
        const Topic& topic = TopicTable[t];
        std::array<int, 4> counts{};
        for (int slot = topic.First; slot <= topic.Last(); ++slot) {
            int correct = CorrectAnswers(slot);
            // Ends the test before a count of 0 would become index -1 below.
            ASSERT_GE(correct, 1) << "slot " << slot << " has no correct answer";
            ++counts[static_cast<std::size_t>(correct - 1)];
        }
        EXPECT_EQ(counts, expected[t]) << topic.Code;
    }
}

// The two totals make 2520, four flags for each of 630 slots, and the four columns add up to the
// 1329 true ones.
TEST_F(BuiltInBank, FlagTotalsAndCorrectAnswersByColumn) {
    int trueFlags = 0, falseFlags = 0;
    std::array<int, 4> byColumn{};
    for (int slot = 1; slot <= LastSlot; ++slot) {
        for (int c = 1; c <= 4; ++c) {
            bool correct = Flag(slot, c) == "True";
            (correct ? trueFlags : falseFlags) += 1;
            byColumn[static_cast<std::size_t>(c - 1)] += correct;
        }
    }
    EXPECT_EQ(trueFlags, 1329);
    EXPECT_EQ(falseFlags, 1191);
    EXPECT_EQ(byColumn, (std::array<int, 4>{354, 327, 336, 312}));
}

// Bytes of the bank's character set: printable ASCII but the quotation mark and the apostrophe,
// the Hungarian letters (no capital Ő or Ű), „ ” … and –.
bool AllowedByte(unsigned char b) {
    static const std::string extra =
        "\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB\xC1\xC9\xCD\xD3\xD6\xDA\xDC\x84\x94\x85\x96";
    if (b >= 0x20 && b < 0x7F) {
        return b != '"' && b != '\'';
    }
    // Control characters and 0x7F end up here too and are not found.
    return extra.find(static_cast<char>(b)) != std::string::npos;
}

TEST_F(BuiltInBank, TextsFollowTheConventions) {
    bool sawO = false, sawU = false;
    auto checkText = [&](int slot, const std::string& text) {
        for (char c : text) {
            // In a signed char the byte 0xF5 would be negative and never equal the 0xF5 compared
            // below.
            auto b = static_cast<unsigned char>(c);
            EXPECT_TRUE(AllowedByte(b)) << "slot " << slot << " byte " << int{b};
            // Gathered over all texts, since a single one need not hold either letter.
            sawO |= b == 0xF5;
            sawU |= b == 0xFB;
        }
        EXPECT_FALSE(text.starts_with(' ') || text.ends_with(' ')) << slot;
        EXPECT_EQ(text.find("  "), std::string::npos) << slot;
    };
    for (int slot = 1; slot <= LastSlot; ++slot) {
        const std::string& q = Question(slot);
        checkText(slot, q);
        EXPECT_GE(q.size(), 9u) << slot;
        EXPECT_LE(q.size(), 224u) << slot;
        EXPECT_NE(std::string("?!\x85).:").find(q.back()), std::string::npos) << slot;
        for (int c = 1; c <= 4; ++c) {
            checkText(slot, Answer(slot, c));
            EXPECT_GE(Answer(slot, c).size(), 3u) << slot;
            EXPECT_LE(Answer(slot, c).size(), 249u) << slot;
            // Index 2 is the first byte after the prefix: "b)Szkenner" passes, "b) Szkenner" would
            // not.
            EXPECT_NE(Answer(slot, c)[2], ' ') << slot;
        }
    }
    // ő and ű are there, as their Windows-1250 bytes.
    EXPECT_TRUE(sawO);
    EXPECT_TRUE(sawU);
}

TEST_F(BuiltInBank, AnswersDifferAndNoTwoSlotsShareQuestionAndAnswers) {
    std::set<std::pair<std::string, std::array<std::string, 4>>> seen;
    for (int slot = 1; slot <= LastSlot; ++slot) {
        auto answers = Answers(slot);
        std::set<std::string> bodies;
        for (const std::string& a : answers) {
            // Compared without the prefix; with it the four answers would differ by their letter
            // alone.
            bodies.insert(a.substr(2));
        }
        EXPECT_EQ(bodies.size(), 4u) << slot;
        // insert reports false for a pair that is already there. Two slots may share a question as
        // long as their answers, or the order of them, differ.
        EXPECT_TRUE(seen.insert({Question(slot), answers}).second) << slot;
    }
}

// Not exact figures: the character of the content, so that a change that drifts far from it shows.
TEST_F(BuiltInBank, KeepsTheCharacterOfTheContent) {
    std::size_t questionBytes = 0, answerBytes = 0, flagBytes = 0;
    int completions = 0, completionAnswersEndingInFullStop = 0;
    for (int slot = 1; slot <= LastSlot; ++slot) {
        questionBytes += Question(slot).size();
        bool completion = Question(slot).ends_with('\x85');
        completions += completion;
        for (int c = 1; c <= 4; ++c) {
            answerBytes += Answer(slot, c).size();
            flagBytes += Flag(slot, c).size();
            completionAnswersEndingInFullStop += completion && Answer(slot, c).ends_with('.');
        }
    }
    EXPECT_NEAR(completions, 29, 3);
    // Exact, unlike the figures around it: each answer to a completion ends the sentence, so 29
    // completions need 116 full stops.
    EXPECT_EQ(completionAnswersEndingInFullStop, completions * 4);
    // The tolerances are about a tenth of each figure; here a mean question length from 55.8 to
    // 68.2 bytes passes.
    EXPECT_NEAR(static_cast<double>(questionBytes) / 630, 62, 6.2);
    EXPECT_NEAR(static_cast<double>(answerBytes) / 2520, 53, 5.3);
    // By the totals checked above, the flags bring 1329 * 4 + 1191 * 5 = 11271 bytes into this
    // sum.
    EXPECT_NEAR(static_cast<double>(questionBytes + answerBytes + flagBytes), 183204, 18320);
}

}  // namespace
}  // namespace ikt
