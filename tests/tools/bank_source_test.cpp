#include "tools/bank_compile/bank_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ikt::banksource {
namespace {

std::string ReadFixture(const std::string& name) {
    std::ifstream in("fixtures/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<Diagnostic> Check(const std::string& name, std::string_view contents) {
    std::vector<Diagnostic> diagnostics;
    ParseTopicFile(name, contents, diagnostics);
    return diagnostics;
}

// One bad file per kind of fault; the first fault reported is the one the file was made for.
// (Each fixture holds a single question, so a count fault follows at the end.)
struct BadFile {
    const char* File;
    int Line;
    const char* Message;
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.File; }

class RejectsBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(RejectsBadFile, NamesFileLineAndFault) {
    const BadFile& bad = GetParam();
    auto diagnostics = Check(bad.File, ReadFixture(bad.File));
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_EQ(diagnostics.front().Text(),
              std::string(bad.File) + ":" + std::to_string(bad.Line) + ": " + bad.Message);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RejectsBadFile,
    testing::Values(
        BadFile{"bad_flag.txt", 7, "flag must be true or false, not \"igen\""},
        BadFile{"not_in_cp1250.txt", 5,
                "answer: character U+2192 \"\xE2\x86\x92\" cannot be written in Windows-1250"},
        BadFile{"excluded_character.txt", 6,
                "answer: character U+0022 \"\"\" is not allowed in the bank"},
        BadFile{"latin1_lookalike.txt", 3,
                "question: character U+00F5 \"\xC3\xB5\" cannot be written in Windows-1250"},
        BadFile{"missing_prefix.txt", 6, "answer 3 must begin with \"c)\""},
        BadFile{"wrong_prefix.txt", 6, "answer 3 must begin with \"c)\""},
        BadFile{"space_after_prefix.txt", 4, "no space may follow the prefix \"a)\""},
        BadFile{"no_correct_answer.txt", 3, "slot 577 has no correct answer"},
        BadFile{"slot_out_of_range.txt", 3, "slot 576 lies outside topic M1.6 (slots 577 to 630)"},
        BadFile{"slot_out_of_order.txt", 9, "slot 579 out of order: expected slot 578"},
        BadFile{"empty_answer.txt", 5, "answer is 2 bytes; it must be 3 to 249"},
        BadFile{"empty_question.txt", 3, "question is empty"},
        BadFile{"overlong_answer.txt", 5, "answer is 267 bytes; it must be 3 to 249"},
        BadFile{"double_space.txt", 3, "question has two spaces in a row"},
        BadFile{"trailing_space.txt", 7, "answer has a leading or trailing space"},
        BadFile{"tab_character.txt", 3, "question: character U+0009 is not allowed in the bank"},
        BadFile{"question_ending.txt", 3, "question must end with ?, !, \xE2\x80\xA6, ), . or :"},
        BadFile{"three_answers.txt", 3, "slot 577 has 3 answers; it needs four"},
        BadFile{"two_answers_alike.txt", 3, "slot 577 has two answers alike"},
        BadFile{"no_topic_line.txt", 3, "question before the topic line"},
        BadFile{"unknown_topic.txt", 1, "unknown topic \"M1.7\"; expected M1.1 to M1.6"}),
    [](const testing::TestParamInfo<BadFile>& row) {
        std::string name = row.param.File;
        return name.substr(0, name.find('.'));
    });

TEST(TopicFile, CountsQuestionsAgainstTheTopic) {
    auto diagnostics = Check("short.txt", ReadFixture("bad_flag.txt"));
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_EQ(diagnostics.back().Message, "topic M1.6 has 1 questions; it needs 54");
}

TEST(TopicFile, ReadsTextsAsWindows1250AndFlags) {
    std::vector<Diagnostic> diagnostics;
    TopicFile file = ParseTopicFile("ok.txt",
                                    "# comment\r\n"
                                    "topic M1.2\r\n"
                                    "\r\n"
                                    "157 Melyik program ő?\r\n"
                                    "  false a)Szövegszerkesztő\r\n"
                                    "  true  b)Táblázatkezelő\r\n"
                                    "  true  c)Ű-betűs „név” – …\r\n"
                                    "  false d)a\\b\r\n",
                                    diagnostics);
    ASSERT_EQ(file.Entry, &TopicTable[1]);
    ASSERT_EQ(file.Questions.size(), 1u);
    const SourceQuestion& q = file.Questions[0];
    EXPECT_EQ(q.Slot, 157);
    EXPECT_EQ(q.Question, "Melyik program \xF5?");
    EXPECT_EQ(q.Answers[0], "a)Sz\xF6vegszerkeszt\xF5");
    EXPECT_EQ(q.Answers[3], "d)a\\b");
    EXPECT_EQ(q.Flags, (std::array<bool, 4>{false, true, true, false}));
    // "Ű" is held by the code page but kept out of the bank.
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(diagnostics[0].Text(),
              "ok.txt:7: answer: character U+0170 \"\xC5\xB0\" is not allowed in the bank");
    EXPECT_EQ(diagnostics[1].Message, "topic M1.2 has 1 questions; it needs 84");
}

TopicFile Topic(std::size_t index, std::vector<SourceQuestion> questions) {
    return {"t" + std::to_string(index) + ".txt", &TopicTable[index], std::move(questions)};
}

SourceQuestion Question(int slot, std::string text) {
    return {
        slot, 3, std::move(text), {"a)1", "b)2", "c)3", "d)\\\"\xF5"}, {true, false, false, true}};
}

TEST(WholeBank, WantsEachTopicOnce) {
    std::vector<TopicFile> topics;
    for (std::size_t i = 0; i < 5; ++i) {
        topics.push_back(Topic(i, {}));
    }
    topics.push_back(Topic(2, {}));
    std::vector<Diagnostic> diagnostics;
    CheckWholeBank(topics, diagnostics);
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(diagnostics[0].Text(),
              "t2.txt:1: topic M1.3 is given again; it stands already in t2.txt");
    EXPECT_EQ(diagnostics[1].Message, "no file holds topic M1.6");
}

TEST(WholeBank, RejectsTwoSlotsWithTheSameQuestionAndAnswers) {
    std::vector<TopicFile> topics;
    for (std::size_t i = 0; i < 6; ++i) {
        topics.push_back(Topic(i, {}));
    }
    topics[0].Questions = {Question(1, "Melyik?"), Question(2, "Mi ez?")};
    topics[5].Questions = {Question(577, "Melyik?")};
    std::vector<Diagnostic> diagnostics;
    CheckWholeBank(topics, diagnostics);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].Message, "slot 577 repeats the question and answers of slot 1");
}

TEST(Generate, EscapesBytesSoTheCompilerKeepsThem) {
    std::vector<TopicFile> topics = {Topic(1, {Question(158, "Q2?")}),
                                     Topic(0, {Question(1, "Q1?")})};
    std::string source = GenerateContentSource(topics);
    // Slot order, whatever the order of the files.
    EXPECT_LT(source.find("{1,"), source.find("{158,"));
    // Octal escapes are never longer than three digits, so a following digit stays a digit.
    EXPECT_NE(source.find(R"("d)\\\"\365"sv)"), std::string::npos);
    EXPECT_NE(source.find(R"({"True"sv, "False"sv, "False"sv, "True"sv})"), std::string::npos);
}

}  // namespace
}  // namespace ikt::banksource
