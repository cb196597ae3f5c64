/*
 * Checks the compiler of the question bank from its source text up to the C++ it generates. Topic
 * files, read from fixtures or written in the test, go through the parser, which adds its
 * diagnostics to a vector the caller passes in; the tests compare their order, line and exact
 * wording. The wording and stem rules are tried directly on single texts, which must first be
 * turned from UTF-8 into Windows-1250. The last tests skip the parser: they build topic files in
 * memory and hand them to the whole-bank check and the generator.
 */
#include "tools/bank_compile/bank_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/cp1250.h"

namespace ikt::banksource {
namespace {

// Binary mode hands the parser the file's bytes unchanged, line endings included. The path is
// relative, so the tests must run from the directory that holds fixtures. The check on the stream
// is an EXPECT because an ASSERT needs a function returning void; after a missing file the test
// goes on with an empty string.
std::string ReadFixture(const std::string& name) {
    std::ifstream in("fixtures/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Drops the parsed file and keeps only the diagnostics, in the order the parser added them. The
// name is used just for the text of the diagnostics; nothing is opened here.
std::vector<Diagnostic> Check(const std::string& name, std::string_view contents) {
    std::vector<Diagnostic> diagnostics;
    ParseTopicFile(name, contents, diagnostics);
    return diagnostics;
}

// One bad file per kind of fault; the first fault reported is the one the file was made for.
// (Each fixture holds a single question, so a count fault follows at the end.)
struct BadFile {
    // Serves twice: as the fixture to read and as the file name expected at the head of the
    // diagnostic.
    const char* File;
    // Counted from 1, with comments and blank lines included. A fault of a question as a whole,
    // such as three answers or none correct, is expected on the line of the question, not on that
    // of an answer.
    int Line;
    // The part after "file:line: ", compared in full, so a change of wording in the parser needs
    // the same change here.
    const char* Message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFile. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.File; }

class RejectsBadFile : public testing::TestWithParam<BadFile> {};

// Runs once for each row below. The row for bad_flag.txt expects a text that starts
// "bad_flag.txt:7: flag must be true or false".
TEST_P(RejectsBadFile, NamesFileLineAndFault) {
    const BadFile& bad = GetParam();
    auto diagnostics = Check(bad.File, ReadFixture(bad.File));
    // Stops the test here when nothing was reported, since front() on an empty vector is
    // undefined.
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_EQ(diagnostics.front().Text(),
              std::string(bad.File) + ":" + std::to_string(bad.Line) + ": " + bad.Message);
}

// A new fault needs a fixture file and a row here. Lengths are in bytes and include the prefix,
// because the parser keeps it in the answer: an answer with nothing after "a)" counts as 2 bytes
// and falls below the minimum of 3.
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
        BadFile{"unknown_topic.txt", 1, "unknown topic \"M1.7\"; expected M1.1 to M1.6"},
        BadFile{"banned_term.txt", 5, "answer: write \"szkenner\", not \"lapolvasóval\""},
        BadFile{"unit_spelling.txt", 6, "answer: write \"Mbit/s\", not \"Mbps\""},
        BadFile{"number_glued_to_unit.txt", 4,
                "answer: \"16GB\": a space goes between a number and its unit (\"16 GB\")"},
        BadFile{"decimal_point.txt", 4,
                "answer: \"2.4 GHz\": a decimal comma, not a point (\"2,4 GHz\")"},
        BadFile{"hyphen_range.txt", 4, "answer: \"50-70\": a range takes an en dash (\"50–70\")"},
        BadFile{"first_person_plural.txt", 3,
                "question: \"nevezünk\" is the first person plural: address the reader as Ön, or "
                "write impersonally"}),
    [](const testing::TestParamInfo<BadFile>& row) {
        // GoogleTest allows only letters, digits and underscores in these names, so the text is
        // cut at the first dot: "bad_flag.txt" becomes "bad_flag". The names must also be unique,
        // so two rows cannot use the same fixture.
        std::string name = row.param.File;
        return name.substr(0, name.find('.'));
    });

// The count can be judged only after the last question, so its fault is looked for at the back of
// the list, behind the flag fault of the same fixture. The 54 agrees with the slot range of M1.6:
// 577 to 630 inclusive.
TEST(TopicFile, CountsQuestionsAgainstTheTopic) {
    auto diagnostics = Check("short.txt", ReadFixture("bad_flag.txt"));
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_EQ(diagnostics.back().Message, "topic M1.6 has 1 questions; it needs 54");
}

// The source mixes what the parser must put up with: a comment, a blank line, indentation and CRLF
// line endings. The text goes in as UTF-8 and comes out as Windows-1250, one byte for each letter.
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
    // Both checks are ASSERTs because the lines below read the first question. The question is
    // kept although one of its answers has a fault.
    ASSERT_EQ(file.Entry, &TopicTable[1]);
    ASSERT_EQ(file.Questions.size(), 1u);
    const SourceQuestion& q = file.Questions[0];
    EXPECT_EQ(q.Slot, 157);
    // In Windows-1250 the letter ő is the single byte F5, the same byte that Latin-1 gives to õ.
    EXPECT_EQ(q.Question, "Melyik program \xF5?");
    // A hex escape runs on for as long as hex digits follow. Here "v" and the closing quote end
    // the two escapes; a text with a letter from a to f in that place would have to be split into
    // two literals.
    EXPECT_EQ(q.Answers[0], "a)Sz\xF6vegszerkeszt\xF5");
    // The doubled backslash is C++ escaping on both sides: the file holds one backslash, and the
    // parser passes it on as an ordinary character.
    EXPECT_EQ(q.Answers[3], "d)a\\b");
    EXPECT_EQ(q.Flags, (std::array<bool, 4>{false, true, true, false}));
    // "Ű" is held by the code page but kept out of the bank.
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(diagnostics[0].Text(),
              "ok.txt:7: answer: character U+0170 \"\xC5\xB0\" is not allowed in the bank");
    // The file holds one question of the topic's 84, so the count fault is expected as well, after
    // the one on the answer.
    EXPECT_EQ(diagnostics[1].Message, "topic M1.2 has 1 questions; it needs 84");
}

// Converts first because the wording rules read Windows-1250 bytes. A text that cannot be
// converted fails the test by itself, and the rules then get an empty string so that the remaining
// rows still run.
std::vector<std::string> Wording(int slot, const char* utf8) {
    auto text = Utf8ToCp1250(utf8);
    EXPECT_TRUE(text) << utf8;
    return WordingFaults(slot, text.value_or(""));
}

// Each text holds one or two faults of wording: the term or spelling it must be written in instead.
TEST(Wording, NamesWhatToWriteInstead) {
    // Ends just before the quoted words, so each row adds the offending phrase with both of its
    // quotes.
    const std::string power =
        "write \"elektromos hálózat\", \"konnektor\" or \"elektromos áram\" for mains power, not ";
    // Begins with the closing quote of the offending word, so a row puts only the opening quote
    // and the word in front of it.
    const std::string plural =
        "\" is the first person plural: address the reader as Ön, or "
        "write impersonally";
    struct Row {
        // Matters only for the example question in slot 46, which may keep "csatlakoztathatunk";
        // the same word in slot 45 is a fault.
        int Slot;
        const char* Text;
        // In the order the rules report them. The whole list is compared, so one fault too many
        // fails the row just as a missing one does.
        std::vector<std::string> Faults;
    };
    // Where a text has two faults, each message corrects its own and leaves the other in place.
    // For "2.4GHz" the first advises "2.4 GHz", still with the point, and the second "2,4GHz",
    // still without the space. In "8-16GB" the range fault quotes "8-16" and the unit fault
    // "16GB", so the 16 belongs to both.
    const Row rows[] = {
        {1, "Lapolvasó", {"write \"szkenner\", not \"Lapolvasó\""}},
        {1, "A törölt fájl a lomtárba kerül.", {"write \"Lomtár\", not \"lomtárba\""}},
        {1, "A hálózati áramról működik.", {power + "\"hálózati áramról\""}},
        {1, "Hálózati feszültség", {power + "\"Hálózati feszültség\""}},
        {1, "a hálózati váltakozó áramból", {power + "\"hálózati váltakozó áramból\""}},
        {1, "A tartománynév", {"write \"domainnév\", not \"tartománynév\""}},
        {1,
         "csevegőalkalmazásban",
         {"write \"üzenetküldő alkalmazás\", not \"csevegőalkalmazásban\""}},
        {1, "víruskeresőt", {"write \"vírusirtó\", not \"víruskeresőt\""}},
        {1, "kétfaktoros hitelesítés", {"write \"kétlépcsős azonosítás\", not \"kétfaktoros\""}},
        {1, "Emailt küld.", {"write \"e-mail\", not \"Emailt\""}},
        {1, "az e-mailcímét", {"write \"e-mail-cím\", not \"e-mailcímét\""}},
        {1, "Az e-mail címét", {"write \"e-mail-cím\", not \"e-mail címét\""}},
        {1, "E-mail címmel", {"write \"e-mail-cím\", not \"E-mail címmel\""}},
        {1, "az e-mail címhez", {"write \"e-mail-cím\", not \"e-mail címhez\""}},
        {1, "Küldjön egy E-mailt!", {"write \"e-mail\" inside a sentence, not \"E-mailt\""}},
        {1, "a web oldalon", {"write \"weboldal\", not \"web oldalon\""}},
        {1,
         "a hivatal honlapján",
         {"write \"webhely\" for a site, \"weboldal\" for one page, not \"honlapján\""}},
        {1, "Sok eszköz driverét", {"write \"eszközillesztő\", not \"driverét\""}},
        {1, "a touchpad", {"write \"érintőpad\", not \"touchpad\""}},
        {1, "licenszét", {"write \"licenc\", not \"licenszét\""}},
        {1, "a malware", {"write \"kártevő\" or \"kártékony program\", not \"malware\""}},
        {1, "backupot", {"write \"biztonsági mentés\", not \"backupot\""}},
        {1, "egy webböngészővel", {"write \"böngésző\", not \"webböngészővel\""}},
        {1, "64 kB", {"write \"KB\", not \"kB\""}},
        {1, "10 Mb/s", {"write \"Mbit/s\", not \"Mb/s\""}},
        {1, "1 MBit/s", {"write \"Mbit\", not \"MBit\""}},
        {1, "56 kBit/s", {"write \"kbit\", not \"kBit\""}},
        {1,
         "64kB",
         {"write \"KB\", not \"kB\"",
          "\"64kB\": a space goes between a number and its unit (\"64 kB\")"}},
        {1,
         "100Mbit/s",
         {"\"100Mbit/s\": a space goes between a number and its unit (\"100 Mbit/s\")"}},
        {1, "2,4GHz-es", {"\"2,4GHz\": a space goes between a number and its unit (\"2,4 GHz\")"}},
        {1,
         "2.4GHz",
         {"\"2.4GHz\": a space goes between a number and its unit (\"2.4 GHz\")",
          "\"2.4GHz\": a decimal comma, not a point (\"2,4GHz\")"}},
        {1, "3.5 mm-es", {"\"3.5 mm\": a decimal comma, not a point (\"3,5 mm\")"}},
        {1, "2-3 napig", {"\"2-3\": a range takes an en dash (\"2–3\")"}},
        {1, "1,5-2 méter", {"\"1,5-2\": a range takes an en dash (\"1,5–2\")"}},
        {1,
         "8-16GB",
         {"\"8-16\": a range takes an en dash (\"8–16\")",
          "\"16GB\": a space goes between a number and its unit (\"16 GB\")"}},
        {1, "Mire használhatjuk?", {"\"használhatjuk" + plural}},
        {1, "Ezt szeretnénk.", {"\"szeretnénk" + plural}},
        {1, "Megnézzük a fájlt.", {"\"Megnézzük" + plural}},
        {1, "a számítógépünk", {"\"számítógépünk" + plural}},
        // The example row keeps its own word, and no other; the word is not kept in another slot.
        {46, "Mit nevezünk hálózatnak?", {"\"nevezünk" + plural}},
        {45, "Hálózati portra csatlakoztathatunk…", {"\"csatlakoztathatunk" + plural}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Wording(row.Slot, row.Text), row.Faults) << row.Text;
    }
}

// Texts close to a fault that are right as they stand.
TEST(Wording, AcceptsWhatOnlyLooksLikeAFault) {
    // Many rows are the counterpart of a fault above and mark where a rule ends. "E-mailben" may
    // have its capital after "Igen." because it begins a sentence, while "egy E-mailt" may not.
    // "802.11ac" and an IP address hold points that are no decimal points, and the hyphens of a
    // date or of "3-2-1" make no range.
    const struct {
        int Slot;
        const char* Text;
    } rows[] = {
        {1, "Szkenner"},
        {1, "A törölt fájl a Lomtárba kerül."},
        {1, "domainnév"},
        {1, "az azonnali üzenetküldés"},
        {1, "vezeték nélküli hálózati adapter, hálózati kártya, hálózati kábel"},
        {1, "az elektromos hálózatról működő"},
        {1, "E-mail küldése"},
        {1, "Igen. E-mailben érkezik."},
        {1, "„E-mail” felirat"},
        {1, "az e-mail-címét, az e-mailt"},
        {1, "az e-mail címzettje"},
        {1, "Olyan zenét használ, amelynek licence ezt megengedi; a licencek"},
        {1, "weboldal, webhely"},
        {1, "eszközillesztő programra (driverre), érintőpadnak (touchpadnak)"},
        {1, "1 MB/s, 100 Mbit/s, 1 Gbit/s, 56 kbit/s, 64 KB"},
        {1, "802.11ac, IPv4, IPv6-cím, 192.168.1.10."},
        {1, "2,4 GHz, 3,5 mm-es, 0,5 TB, 3 000 KB"},
        {1, "8–16 GB, 50–70 cm, F1–F12"},
        {1, "1920 x 1080"},
        {1, "a 3-2-1 szabály, 2024-05-25"},
        {1, "RJ-45-ös csatlakozó, WPA3, 4G, 5G-s, 3D-s, MP3-fájl"},
        {1, "USB 3.0 5 Gbit/s sebességgel"},
        {1, "Kovacs1985, Hold7-Kave"},
        {1, "64 bites, 8 bit"},
        {1, "A bank. Punk zene."},
        // Nouns with "their" end as some first-person forms do.
        {1, "a céljuk, a magjuk, rájuk"},
        {46,
         "Mely válaszok adják a mondat helyes befejezését? Hálózati portra csatlakoztathatunk…"},
    };
    for (const auto& row : rows) {
        // An empty list is the only result that passes, so a rule that is widened too far shows up
        // here by the text it wrongly catches.
        EXPECT_EQ(Wording(row.Slot, row.Text), std::vector<std::string>{}) << row.Text;
    }
}

// The stem-count rule's reading of stems of each kind.
TEST(StemRule, ReadsTheAskingSentence) {
    // A stem is plural when its asking sentence leaves room for several answers. With several
    // questions in a stem the last decides: "Mely levelek gyanúsak? Egy levél érkezik. Mit
    // tegyen?" is singular. Without a space, "Mely eszközök?Mit tegyen?" is one sentence, which
    // begins with "Mely" and is plural.
    const struct {
        const char* Stem;
        bool Plural;
    } rows[] = {
        {"Mely állítások igazak a RAM-ra?", true},
        {"Melyek mobil internettechnológiák?", true},
        {"Kiket érint az adatvédelmi rendelet?", true},
        {"MELY ESZKÖZÖK BEMENETIEK?", true},
        {"Melyik állítás igaz a RAM-ra?", false},
        {"Mit jelent az IKT rövidítés?", false},
        {"Hány bit egy bájt?", false},
        {"Jelölje meg a helyes állításokat!", true},
        {"Írja be a hiányzó szavakat!", true},
        {"Jelölje meg a helyes állítást!", false},
        // Only an imperative in -je, -ja, -jen, -jon counts: not one in -za or -on.
        {"Válassza ki a bemeneti eszközöket!", false},
        {"Kattintson a fájlokat tartalmazó mappára!", false},
        // The asking sentence is the one before a completion's opening.
        {"Mely válaszok adják a mondat helyes befejezését? Hardvernek nevezzük…", true},
        {"Melyik válasz adja a mondat helyes befejezését? Hardvernek nevezzük…", false},
        // A scenario: the last sentence that asks.
        {"Egy levél érkezik a bankjától. Mit tegyen?", false},
        {"Mely levelek gyanúsak? Egy levél érkezik. Mit tegyen?", false},
        {"Egy kolléga két fájlt küldött. Mely fájlokat nyissa meg?", true},
        // An ellipsis ends no sentence, nor does a mark without white space after it.
        {"Egy levél … Mit tegyen?", false},
        {"Mely eszközök?Mit tegyen?", true},
        // No sentence asks: the whole stem is read.
        {"Mely eszközök bemenetiek.", true},
        {"…", false},
    };
    for (const auto& row : rows) {
        auto stem = Utf8ToCp1250(row.Stem);
        // An ASSERT, because the next line dereferences the optional; a stem that cannot be
        // converted ends the whole test.
        ASSERT_TRUE(stem) << row.Stem;
        EXPECT_EQ(StemReadsPlural(*stem), row.Plural) << row.Stem;
    }
}

// The index counts from 0 while topic numbers count from 1, so index 2 gives topic M1.3 in
// "t2.txt". The file points into the shared table and holds no copy of the entry.
TopicFile Topic(std::size_t index, std::vector<SourceQuestion> questions) {
    return {"t" + std::to_string(index) + ".txt", &TopicTable[index], std::move(questions)};
}

// The answers and flags are the same in each question made here, so two questions differ only by
// slot and text. The last answer holds a backslash, a quote and the byte F5, the characters the
// generator has to escape.
SourceQuestion Question(int slot, std::string text) {
    return {
        slot, 3, std::move(text), {"a)1", "b)2", "c)3", "d)\\\"\xF5"}, {true, false, false, true}};
}

// Indexes 0 to 4 go in once, 2 goes in again and 5 is left out, which gives one repeated and one
// missing topic. The topics hold no questions, and the count of two shows that this check does not
// object to that.
TEST(WholeBank, WantsEachTopicOnce) {
    std::vector<TopicFile> topics;
    for (std::size_t i = 0; i < 5; ++i) {
        topics.push_back(Topic(i, {}));
    }
    topics.push_back(Topic(2, {}));
    std::vector<Diagnostic> diagnostics;
    CheckWholeBank(topics, diagnostics);
    ASSERT_EQ(diagnostics.size(), 2u);
    // Both files are called "t2.txt" because the name is made from the index, so the same name
    // appears as the repeat and as the first holder.
    EXPECT_EQ(diagnostics[0].Text(),
              "t2.txt:1: topic M1.3 is given again; it stands already in t2.txt");
    EXPECT_EQ(diagnostics[1].Message, "no file holds topic M1.6");
}

// All six topics are present, so no missing topic adds a fault of its own.
TEST(WholeBank, RejectsTwoSlotsWithTheSameQuestionAndAnswers) {
    std::vector<TopicFile> topics;
    for (std::size_t i = 0; i < 6; ++i) {
        topics.push_back(Topic(i, {}));
    }
    // Slots 1 and 2 have the same answers but different questions, which is allowed. Slot 577
    // repeats both from slot 1, in another topic, so the comparison has to reach across files.
    topics[0].Questions = {Question(1, "Melyik?"), Question(2, "Mi ez?")};
    topics[5].Questions = {Question(577, "Melyik?")};
    std::vector<Diagnostic> diagnostics;
    CheckWholeBank(topics, diagnostics);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].Message, "slot 577 repeats the question and answers of slot 1");
}

TEST(Generate, EscapesBytesSoTheCompilerKeepsThem) {
    // The later topic is put first on purpose, so that output in file order would fail the first
    // check.
    std::vector<TopicFile> topics = {Topic(1, {Question(158, "Q2?")}),
                                     Topic(0, {Question(1, "Q1?")})};
    // The byte F5 is 365 in octal (3*64 + 6*8 + 5 = 245), which is how it must appear in the
    // generated literal.
    std::string source = GenerateContentSource(topics);
    // Slot order, whatever the order of the files.
    EXPECT_LT(source.find("{1,"), source.find("{158,"));
    // Octal escapes are never longer than three digits, so a following digit stays a digit.
    EXPECT_NE(source.find(R"("d)\\\"\365"sv)"), std::string::npos);
    // The flags come out as the words "True" and "False", not as C++ booleans.
    EXPECT_NE(source.find(R"({"True"sv, "False"sv, "False"sv, "True"sv})"), std::string::npos);
}

}  // namespace
}  // namespace ikt::banksource
