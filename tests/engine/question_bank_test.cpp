/*
 * Checks how a bank copies its records into the question, answer and flag arrays, and how the
 * topic table divides the slots. The bank tests use two records, so the expected entries can be
 * counted by hand, and each test gets a new bank that stays empty until it calls LoadQuestionBank.
 * The topic tests need no bank.
 */
#include "engine/question_bank.h"

#include <gtest/gtest.h>

#include <memory>

namespace ikt {
namespace {

using namespace std::string_view_literals;

// Two slots on either side of the first topic boundary.
constexpr QuestionRecord FixtureContent[] = {
    {156,
     "Q156?"sv,
     {"a)x"sv, "b)y"sv, "c)z"sv, "d)w"sv},
     {"True"sv, "False"sv, "False"sv, "False"sv}},
    {157,
     "Q157?"sv,
     {"a)1"sv, "b)2"sv, "c)3"sv, "d)4"sv},
     {"False"sv, "True"sv, "True"sv, "True"sv}},
};

class QuestionBankTest : public testing::Test {
protected:
    std::unique_ptr<QuestionBank> bank = std::make_unique<QuestionBank>(FixtureContent);

    // Looks at every entry, index 0 included, so a write to a wrong slot or column raises the
    // count.
    int NonEmptyEntries() const {
        int count = 0;
        for (std::size_t s = 0; s < SlotCount; ++s) {
            count += !bank->QuestionText()[s].empty();
            for (std::size_t c = 0; c < ColumnCount; ++c) {
                count += !bank->AnswerText()[s][c].empty();
                count += !bank->AnswerFlag()[s][c].empty();
            }
        }
        return count;
    }
};

TEST_F(QuestionBankTest, EveryEntryIsEmptyBeforeTheFirstLoad) {
    EXPECT_EQ(bank->QuestionText().size(), 631u);
    // 631 slots of 5 columns each, as slot 0 and column 0 exist although they hold no text.
    EXPECT_EQ(bank->AnswerText().size() * ColumnCount, 3155u);
    EXPECT_EQ(NonEmptyEntries(), 0);
}

TEST_F(QuestionBankTest, LoadWritesNineEntriesPerSlotAndNothingElse) {
    bank->LoadQuestionBank();
    // Two slots, each with one question, four answers and four flags: 2 * 9.
    EXPECT_EQ(NonEmptyEntries(), 18);
    EXPECT_EQ(bank->QuestionText()[156], "Q156?");
    EXPECT_EQ(bank->AnswerText()[156][1], "a)x");
    EXPECT_EQ(bank->AnswerText()[157][4], "d)4");
    EXPECT_EQ(bank->AnswerFlag()[156][1], "True");
    EXPECT_EQ(bank->AnswerFlag()[157][1], "False");
    EXPECT_TRUE(bank->AnswerText()[157][0].empty());
    EXPECT_TRUE(bank->AnswerFlag()[157][0].empty());
}

TEST_F(QuestionBankTest, EachEntryIsItsOwnCopy) {
    bank->LoadQuestionBank();
    // Different addresses show that the string holds its own bytes and not those of the record.
    EXPECT_NE(bank->QuestionText()[156].data(), FixtureContent[0].Question.data());
}

TEST_F(QuestionBankTest, LoadingTwiceGivesWhatLoadingOnceGives) {
    bank->LoadQuestionBank();
    // A copy taken between the loads; a second load that appended would give "Q156?Q156?" and
    // differ from it.
    auto once = std::make_unique<QuestionBank>(*bank);
    bank->LoadQuestionBank();
    EXPECT_EQ(bank->QuestionText(), once->QuestionText());
    EXPECT_EQ(bank->AnswerText(), once->AnswerText());
    EXPECT_EQ(bank->AnswerFlag(), once->AnswerFlag());
}

TEST(TopicTable, SixTopicsCoverTheBankInOrderAndMindSpansIt) {
    int next = 1;
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(TopicTable[i].First, next) << TopicTable[i].Code;
        // Runs through 157, 241, 327, 507, 577 and 631, so a gap or an overlap shows at the topic
        // after it.
        next = TopicTable[i].Last() + 1;
    }
    EXPECT_EQ(next, 631);
    EXPECT_EQ(TopicOf(TopicId::All).First, 1);
    EXPECT_EQ(TopicOf(TopicId::All).Count, 630);
}

TEST(TopicTable, BoundariesAndCaptions) {
    struct Row {
        TopicId Id;
        int First, Last;
        std::string_view Caption;
    };
    // The M1.3 caption is split after \xE1 because a hex escape takes in every hex digit that
    // follows, and the next letter, c, is one.
    const Row rows[] = {
        {TopicId::M1_1, 1, 156, "M1.1 Hardver"},
        {TopicId::M1_2, 157, 240, "M1.2 Szoftver"},
        {TopicId::M1_3, 241, 326,
         "M1.3 Inform\xE1"
         "ci\xF3s h\xE1l\xF3zatok"},
        {TopicId::M1_4, 327, 506, "M1.4 Az IKT a mindennapokban"},
        {TopicId::M1_5, 507, 576, "M1.5 Biztons\xE1g"},
        {TopicId::M1_6, 577, 630, "M1.6 A szerz\xF5i jog \xE9s a t\xF6rv\xE9ny"},
        {TopicId::All, 1, 630, "mind"},
    };
    for (const Row& row : rows) {
        const Topic& topic = TopicOf(row.Id);
        EXPECT_EQ(topic.First, row.First) << topic.Code;
        EXPECT_EQ(topic.Last(), row.Last) << topic.Code;
        EXPECT_EQ(topic.Caption, row.Caption) << topic.Code;
    }
}

}  // namespace
}  // namespace ikt
