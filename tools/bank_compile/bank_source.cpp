#include "tools/bank_compile/bank_source.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "runtime/cp1250.h"

namespace ikt::banksource {

namespace {

constexpr std::size_t MinQuestionBytes = 9;
constexpr std::size_t MaxQuestionBytes = 224;
constexpr std::size_t MinAnswerBytes = 3;
constexpr std::size_t MaxAnswerBytes = 249;

// Beyond printable ASCII (less the ASCII quotation mark and apostrophe) the bank uses only the
// Hungarian letters, the Hungarian quotation marks, the ellipsis and the en dash.
constexpr std::u32string_view ExtraLetters = U"áéíóöőúüűÁÉÍÓÖÚÜ„”…–";

bool IsAllowed(char32_t c) {
    if (c >= 0x20 && c < 0x7F) {
        return c != U'"' && c != U'\'';
    }
    return ExtraLetters.find(c) != std::u32string_view::npos;
}

std::string CodePointName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Letter case folded for comparing answers: ASCII and the accented capitals of the code page.
std::string Folded(std::string_view cp1250) {
    std::string out(cp1250);
    for (char& c : out) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 'A' && byte <= 'Z') {
            c = static_cast<char>(byte + 32);
        } else if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) {
            c = static_cast<char>(byte + 32);
        }
    }
    return out;
}

// Letters of Windows-1250: ASCII's and those of the upper half. A digit, a hyphen or a mark ends
// a word.
bool IsLetter(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
        return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    }
    if (b >= 0xC0) {
        return b != 0xD7 && b != 0xF7 && b != 0xFF;
    }
    return std::string_view(
               "\x8A\x8C\x8D\x8E\x8F\x9A\x9C\x9D\x9E\x9F\xA1\xA3\xA5\xAA\xAF\xB3\xB5"
               "\xB9\xBA\xBC\xBE\xBF")
               .find(c) != std::string_view::npos;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t WordEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsLetter(text[pos])) {
        ++pos;
    }
    return pos;
}

// The bank's terms: each variant it does not use, with what to write instead.
enum class Case {
    Any,    // the variant is written in lower case and matches either case
    Exact,  // case is the point: "lomtár" is wrong, "Lomtár" right; "kB" wrong, "KB" right
};

enum class Ending {
    Any,   // any letters may follow: a suffix, or the rest of a compound
    Noun,  // only a case or number ending: "e-mail címet" is wrong, "e-mail címzettje" is not
};

enum class Unless {
    Never,
    SentenceStart,  // "E-mail" is right where a sentence begins
    Gloss,  // an English word may gloss the bank's term in brackets: "eszközillesztő (driver)"
};

struct TermVariant {
    std::string_view Text;  // Windows-1250
    std::string_view Use;   // UTF-8, for the message
    Case Match = Case::Any;
    Ending After = Ending::Any;
    Unless Except = Unless::Never;
};

constexpr std::string_view MainsPower =
    "\"elektromos hálózat\", \"konnektor\" or \"elektromos áram\" for mains power";
constexpr std::string_view ChatApp = "\"üzenetküldő alkalmazás\"";

// At one place the first variant that fits is reported: a longer one stands before a shorter one
// that begins it.
constexpr TermVariant TermVariants[] = {
    {"lapolvasó"_w1250, "\"szkenner\""},
    {"hálózati áram"_w1250, MainsPower},
    {"hálózati feszültség"_w1250, MainsPower},
    {"hálózati váltakozó áram"_w1250, MainsPower},
    {"lomtár"_w1250, "\"Lomtár\"", Case::Exact},
    {"tartománynév"_w1250, "\"domainnév\""},
    {"csevegőprogram"_w1250, ChatApp},
    {"csevegőalkalmazás"_w1250, ChatApp},
    {"víruskereső"_w1250, "\"vírusirtó\""},
    {"kétfaktoros"_w1250, "\"kétlépcsős azonosítás\""},
    {"email", "\"e-mail\""},
    {"e-mailcím"_w1250, "\"e-mail-cím\""},
    {"e-mail cím"_w1250, "\"e-mail-cím\"", Case::Any, Ending::Noun},
    {"E-mail", "\"e-mail\" inside a sentence", Case::Exact, Ending::Any, Unless::SentenceStart},
    {"web oldal", "\"weboldal\""},
    {"honlap", "\"webhely\" for a site, \"weboldal\" for one page"},
    {"webböngésző"_w1250, "\"böngésző\""},
    {"driver", "\"eszközillesztő\"", Case::Any, Ending::Any, Unless::Gloss},
    {"touchpad", "\"érintőpad\"", Case::Any, Ending::Any, Unless::Gloss},
    {"licensz", "\"licenc\""},
    {"license", "\"licenc\""},
    {"malware", "\"kártevő\" or \"kártékony program\""},
    {"backup", "\"biztonsági mentés\""},
    {"bps", "\"bit/s\"", Case::Exact},
    {"kbps", "\"kbit/s\"", Case::Exact},
    {"Kbps", "\"kbit/s\"", Case::Exact},
    {"Mbps", "\"Mbit/s\"", Case::Exact},
    {"Gbps", "\"Gbit/s\"", Case::Exact},
    {"MBps", "\"MB/s\"", Case::Exact},
    {"kb/s", "\"kbit/s\"", Case::Exact},
    {"Kb/s", "\"kbit/s\"", Case::Exact},
    {"Mb/s", "\"Mbit/s\"", Case::Exact},
    {"Gb/s", "\"Gbit/s\"", Case::Exact},
    {"Kbit", "\"kbit\"", Case::Exact},
    {"KBit", "\"kbit\"", Case::Exact},
    {"kBit", "\"kbit\"", Case::Exact},
    {"MBit", "\"Mbit\"", Case::Exact},
    {"GBit", "\"Gbit\"", Case::Exact},
    {"kB", "\"KB\"", Case::Exact},
};

bool IsVowel(char c) {
    return std::string_view("aeiou\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB").find(c) !=
           std::string_view::npos;
}

// Whether the letters after a noun are one of its endings (címet, címmel, címhez) rather than the
// rest of another word (címzett, címsor, címke). `rest` is folded.
bool IsNounEnding(std::string_view rest, char lastLetter) {
    constexpr std::string_view endings[] = {"ba",     "be",     "r\xF3l", "r\xF5l", "ra",  "re",
                                            "hoz",    "hez",    "h\xF6z", "nak",    "nek", "n\xE1l",
                                            "n\xE9l", "t\xF3l", "t\xF5l", "k\xE9nt"};
    if (rest.empty() || IsVowel(rest[0])) {
        return true;
    }
    // The instrumental and translative double the last consonant: címmel, címmé.
    if (rest.size() >= 2 && rest[0] == lastLetter && IsVowel(rest[1])) {
        return true;
    }
    return std::any_of(std::begin(endings), std::end(endings),
                       [&](std::string_view e) { return rest.starts_with(e); });
}

bool BeginsSentence(std::string_view text, std::size_t pos) {
    if (pos > 0 && text[pos - 1] == '\x84') {  // an opening „
        --pos;
    }
    return pos == 0 || (pos >= 2 && text[pos - 1] == ' ' &&
                        std::string_view(".?!").find(text[pos - 2]) != std::string_view::npos);
}

void CheckTerms(std::string_view text, std::vector<std::string>& faults) {
    std::string folded = Folded(text);
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (pos > 0 && IsLetter(text[pos - 1])) {
            continue;
        }
        for (const TermVariant& v : TermVariants) {
            std::string_view here = v.Match == Case::Any ? std::string_view(folded) : text;
            if (!here.substr(pos).starts_with(v.Text)) {
                continue;
            }
            std::size_t end = pos + v.Text.size();
            std::size_t wordEnd = WordEnd(text, end);
            if (v.After == Ending::Noun &&
                !IsNounEnding(here.substr(end, wordEnd - end), v.Text.back())) {
                continue;
            }
            if ((v.Except == Unless::SentenceStart && BeginsSentence(text, pos)) ||
                (v.Except == Unless::Gloss && pos > 0 && text[pos - 1] == '(')) {
                continue;
            }
            faults.push_back("write " + std::string(v.Use) + ", not \"" +
                             Cp1250ToUtf8(text.substr(pos, wordEnd - pos)) + "\"");
            pos = wordEnd;
            break;
        }
    }
}

// Unit symbols a number stands before, with a space between; the wrong spellings among them too,
// so that "64kB" is told of both its faults.
constexpr std::string_view Units[] = {"KB",   "kB",   "MB",   "GB",   "TB",   "PB",   "bit", "kbit",
                                      "Kbit", "Mbit", "MBit", "Gbit", "GBit", "Tbit", "bps", "kbps",
                                      "Mbps", "Gbps", "Hz",   "kHz",  "MHz",  "GHz",  "mm",  "cm",
                                      "km",   "ms",   "mAh",  "Wh",   "kWh",  "W",    "V",   "dpi"};

// Whether a unit symbol, as a word of its own, begins `text`.
bool BeginsWithUnit(std::string_view text) {
    return std::any_of(std::begin(Units), std::end(Units), [&](std::string_view unit) {
        return text.starts_with(unit) &&
               (text.size() == unit.size() || !IsLetter(text[unit.size()]));
    });
}

// The end of the unit that begins at `pos`, a per-second one ("Mbit/s") included.
std::size_t UnitEnd(std::string_view text, std::size_t pos) {
    pos = WordEnd(text, pos);
    while (pos < text.size() && text[pos] == '/') {
        pos = WordEnd(text, pos + 1);
    }
    return pos;
}

// The end of the number that begins at `pos`: digits, with a comma or a point between digits.
std::size_t NumberEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() &&
           (IsDigit(text[pos]) || ((text[pos] == ',' || text[pos] == '.') &&
                                   pos + 1 < text.size() && IsDigit(text[pos + 1])))) {
        ++pos;
    }
    return pos;
}

// Numbers and units: "16 GB" with a space, "2,4 GHz" with a decimal comma, "8–16" with an en
// dash. A number joined to letters before it is part of a name (IPv4, WPA3), and one after a
// hyphen is the second of a range, a name's (RJ-45) or one of a chain (3-2-1, a date), so only
// its unit is looked at. Versions and addresses (802.11, 192.168.1.1) have more than one point
// or no unit.
void CheckNumbers(std::string_view text, std::vector<std::string>& faults) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!IsDigit(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t start = pos;
        std::size_t end = NumberEnd(text, pos);
        pos = end;
        char before = start > 0 ? text[start - 1] : ' ';
        if (IsLetter(before)) {
            continue;
        }
        std::string number = Cp1250ToUtf8(text.substr(start, end - start));
        std::string_view after = text.substr(end);
        if (BeginsWithUnit(after)) {
            std::string unit = Cp1250ToUtf8(text.substr(end, UnitEnd(text, end) - end));
            faults.push_back("\"" + number + unit +
                             "\": a space goes between a number and its unit (\"" + number + " " +
                             unit + "\")");
        }
        std::size_t spaced = after.starts_with(' ') ? end + 1 : end;
        if (std::count(number.begin(), number.end(), '.') == 1 &&
            number.find(',') == std::string::npos && BeginsWithUnit(text.substr(spaced))) {
            std::string shown = Cp1250ToUtf8(text.substr(start, UnitEnd(text, spaced) - start));
            std::string fixed = shown;
            fixed[number.find('.')] = ',';
            faults.push_back("\"" + shown + "\": a decimal comma, not a point (\"" + fixed + "\")");
        }
        if (before != '-' && after.size() >= 2 && after[0] == '-' && IsDigit(after[1])) {
            std::size_t secondEnd = NumberEnd(text, end + 1);
            bool chain = secondEnd + 1 < text.size() && text[secondEnd] == '-' &&
                         IsDigit(text[secondEnd + 1]);
            if (!chain) {
                std::string second = Cp1250ToUtf8(text.substr(end + 1, secondEnd - end - 1));
                faults.push_back("\"" + number + "-" + second + "\": a range takes an en dash (\"" +
                                 number + "\xE2\x80\x93" + second + "\")");
            }
        }
    }
}

// Endings that only the first person plural has: -unk/-ünk (nevezünk, and "our" on a noun: a
// gépünk), -hatjuk/-hetjük, -nánk/-nénk and -zzuk/-zzük. Its other definite forms (hagyjuk) end
// as nouns with "their" do (céljuk), so the style sheet alone asks for those.
constexpr std::string_view FirstPersonPlural[] = {"unk",     "\xFCnk",  "hatjuk", "hetj\xFCk",
                                                  "n\xE1nk", "n\xE9nk", "zzuk",   "zz\xFCk"};

// The example row that keeps its own wording.
struct KeptWord {
    int Slot;
    std::string_view Word;
};
constexpr KeptWord KeptFirstPersonPlural[] = {{46, "csatlakoztathatunk"}};

void CheckFirstPerson(int slot, std::string_view text, std::vector<std::string>& faults) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!IsLetter(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = WordEnd(text, pos);
        std::string_view word = text.substr(pos, end - pos);
        pos = end;
        // No such form is shorter than five letters ("adunk"); English "punk" and "junk" are.
        std::string folded = Folded(word);
        if (word.size() < 5 ||
            std::none_of(std::begin(FirstPersonPlural), std::end(FirstPersonPlural),
                         [&](std::string_view e) { return folded.ends_with(e); })) {
            continue;
        }
        if (std::any_of(std::begin(KeptFirstPersonPlural), std::end(KeptFirstPersonPlural),
                        [&](const KeptWord& k) { return k.Slot == slot && k.Word == word; })) {
            continue;
        }
        faults.push_back("\"" + Cp1250ToUtf8(word) +
                         "\" is the first person plural: address the reader as \xC3\x96n, or "
                         "write impersonally");
    }
}

// Words and sentences as the stem-count rule reads them: a word is a run of letters, digits, "_"
// and "-"; white space is that of Windows-1250 (ASCII's and the no-break space).
bool IsStemWordByte(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; }

bool IsWhiteSpace(char c) {
    auto b = static_cast<unsigned char>(c);
    return (b >= 0x09 && b <= 0x0D) || (b >= 0x1C && b <= 0x20) || b == 0xA0;
}

// The sentence that asks: the last one that ends in ? or !. A sentence ends at ., ? or ! before
// white space, so a completion's opening ("Hardvernek nevezzük…") is not one.
std::string_view AskingSentence(std::string_view q) {
    std::optional<std::string_view> asking;
    auto take = [&](std::string_view sentence) {
        if (sentence.ends_with('?') || sentence.ends_with('!')) {
            asking = sentence;
        }
    };
    std::size_t begin = 0;
    for (std::size_t i = 1; i < q.size();) {
        if (IsWhiteSpace(q[i]) &&
            std::string_view(".?!").find(q[i - 1]) != std::string_view::npos) {
            take(q.substr(begin, i - begin));
            while (i < q.size() && IsWhiteSpace(q[i])) {
                ++i;
            }
            begin = i;
        } else {
            ++i;
        }
    }
    take(q.substr(std::min(begin, q.size())));
    return asking.value_or(q);
}

class Reader {
public:
    Reader(std::string_view fileName, std::vector<Diagnostic>& diagnostics)
        : file_(fileName), diagnostics_(diagnostics) {}

    TopicFile Read(std::string_view contents);

private:
    void Fault(int line, std::string message) {
        diagnostics_.push_back({file_, line, std::move(message)});
    }
    std::optional<std::string> Text(int line, std::string_view utf8, const char* what);
    void ReportWording(int line, int slot, std::string_view text, const char* what) {
        for (std::string& fault : WordingFaults(slot, text)) {
            Fault(line, std::string(what) + ": " + fault);
        }
    }
    void ReadTopicLine(int line, std::string_view code);
    void ReadQuestionLine(int line, std::string_view slotText, std::string_view text);
    void ReadAnswerLine(int line, std::string_view rest);
    void FinishQuestion();
    void FinishFile(int lastLine);

    std::string file_;
    std::vector<Diagnostic>& diagnostics_;
    TopicFile result_;
    bool sawTopicLine_ = false;
    std::optional<SourceQuestion> open_;  // the question whose answers are being read
    int answersRead_ = 0;
    int expectedSlot_ = 0;
};

// Checks one text and turns it into Windows-1250; nullopt when it cannot be stored.
std::optional<std::string> Reader::Text(int line, std::string_view utf8, const char* what) {
    bool fine = true;
    for (std::size_t pos = 0; pos < utf8.size();) {
        auto step = NextUtf8(utf8, pos);
        if (!step) {
            Fault(line, std::string(what) + ": malformed UTF-8 at byte " + std::to_string(pos));
            return std::nullopt;
        }
        char32_t c = step->CodePoint;
        if (!EncodeCp1250(c)) {
            Fault(line, std::string(what) + ": character " + CodePointName(c) + " \"" +
                            std::string(utf8.substr(pos, step->Length)) +
                            "\" cannot be written in Windows-1250");
            fine = false;
        } else if (!IsAllowed(c)) {
            std::string shown =
                c < 0x20 ? "" : " \"" + std::string(utf8.substr(pos, step->Length)) + "\"";
            Fault(line, std::string(what) + ": character " + CodePointName(c) + shown +
                            " is not allowed in the bank");
            fine = false;
        }
        pos += step->Length;
    }
    if (utf8.empty()) {
        Fault(line, std::string(what) + " is empty");
        return std::nullopt;
    }
    if (utf8.front() == ' ' || utf8.back() == ' ') {
        Fault(line, std::string(what) + " has a leading or trailing space");
        fine = false;
    }
    if (utf8.find("  ") != std::string_view::npos) {
        Fault(line, std::string(what) + " has two spaces in a row");
        fine = false;
    }
    if (!fine) {
        return std::nullopt;
    }
    return Utf8ToCp1250(utf8);
}

void Reader::ReadTopicLine(int line, std::string_view code) {
    if (sawTopicLine_) {
        Fault(line, "a second topic line; one file holds one topic");
        return;
    }
    sawTopicLine_ = true;
    auto it = std::find_if(TopicTable.begin(), TopicTable.end() - 1,
                           [&](const Topic& t) { return t.Code == code; });
    if (it == TopicTable.end() - 1) {
        Fault(line, "unknown topic \"" + std::string(code) + "\"; expected M1.1 to M1.6");
        return;
    }
    result_.Entry = &*it;
    expectedSlot_ = it->First;
}

void Reader::ReadQuestionLine(int line, std::string_view slotText, std::string_view text) {
    FinishQuestion();
    int slot = 0;
    auto [end, error] = std::from_chars(slotText.data(), slotText.data() + slotText.size(), slot);
    if (error != std::errc() || end != slotText.data() + slotText.size()) {
        Fault(line, "slot number \"" + std::string(slotText) + "\" is not a number");
        return;
    }
    if (!sawTopicLine_) {
        Fault(line, "question before the topic line");
    } else if (const Topic* topic = result_.Entry) {
        if (slot < topic->First || slot > topic->Last()) {
            Fault(line, "slot " + std::to_string(slot) + " lies outside topic " +
                            std::string(topic->Code) + " (slots " + std::to_string(topic->First) +
                            " to " + std::to_string(topic->Last()) + ")");
        } else if (slot != expectedSlot_) {
            Fault(line, "slot " + std::to_string(slot) + " out of order: expected slot " +
                            std::to_string(expectedSlot_));
        }
        expectedSlot_ = std::max(expectedSlot_, slot + 1);
    }
    open_ = SourceQuestion{};
    open_->Slot = slot;
    open_->Line = line;
    answersRead_ = 0;
    auto converted = Text(line, text, "question");
    if (!converted) {
        return;
    }
    open_->Question = *converted;
    ReportWording(line, open_->Slot, *converted, "question");
    std::size_t bytes = converted->size();
    if (bytes < MinQuestionBytes || bytes > MaxQuestionBytes) {
        Fault(line, "question is " + std::to_string(bytes) + " bytes; it must be " +
                        std::to_string(MinQuestionBytes) + " to " +
                        std::to_string(MaxQuestionBytes));
    }
    constexpr std::string_view endings[] = {"?", "!", "\x85", ")", ".", ":"};
    if (std::none_of(std::begin(endings), std::end(endings),
                     [&](std::string_view e) { return converted->ends_with(e); })) {
        Fault(line, "question must end with ?, !, \xE2\x80\xA6, ), . or :");
    }
}

void Reader::ReadAnswerLine(int line, std::string_view rest) {
    if (!open_) {
        Fault(line, "answer line without a question before it");
        return;
    }
    if (answersRead_ == 4) {
        Fault(line, "a fifth answer; a question has exactly four");
        return;
    }
    auto column = static_cast<std::size_t>(answersRead_++);
    std::size_t gap = rest.find(' ');
    std::string_view flag = rest.substr(0, gap);
    std::string_view text = gap == std::string_view::npos ? std::string_view{} : rest.substr(gap);
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (flag == "true" || flag == "false") {
        open_->Flags[column] = flag == "true";
    } else {
        Fault(line, "flag must be true or false, not \"" + std::string(flag) + "\"");
    }
    auto converted = Text(line, text, "answer");
    if (!converted) {
        return;
    }
    std::string prefix = {static_cast<char>('a' + column), ')'};
    if (!converted->starts_with(prefix)) {
        Fault(line, "answer " + std::to_string(column + 1) + " must begin with \"" + prefix + "\"");
    } else if (converted->size() > 2 && (*converted)[2] == ' ') {
        Fault(line, "no space may follow the prefix \"" + prefix + "\"");
    } else {
        ReportWording(line, open_->Slot, std::string_view(*converted).substr(2), "answer");
    }
    std::size_t bytes = converted->size();
    if (bytes < MinAnswerBytes || bytes > MaxAnswerBytes) {
        Fault(line, "answer is " + std::to_string(bytes) + " bytes; it must be " +
                        std::to_string(MinAnswerBytes) + " to " + std::to_string(MaxAnswerBytes));
    }
    open_->Answers[column] = *converted;
}

void Reader::FinishQuestion() {
    if (!open_) {
        return;
    }
    SourceQuestion& q = *open_;
    if (answersRead_ < 4) {
        Fault(q.Line, "slot " + std::to_string(q.Slot) + " has " + std::to_string(answersRead_) +
                          " answers; it needs four");
    } else {
        if (std::none_of(q.Flags.begin(), q.Flags.end(), [](bool f) { return f; })) {
            Fault(q.Line, "slot " + std::to_string(q.Slot) + " has no correct answer");
        }
        std::set<std::string> distinct;
        for (const std::string& answer : q.Answers) {
            std::string body = Folded(answer.size() > 2 ? answer.substr(2) : answer);
            while (!body.empty() &&
                   std::string_view(".!?").find(body.back()) != std::string_view::npos) {
                body.pop_back();
            }
            distinct.insert(body);
        }
        if (distinct.size() < 4) {
            Fault(q.Line, "slot " + std::to_string(q.Slot) + " has two answers alike");
        }
    }
    result_.Questions.push_back(std::move(q));
    open_.reset();
}

void Reader::FinishFile(int lastLine) {
    FinishQuestion();
    if (!sawTopicLine_) {
        Fault(1, "no topic line (\"topic M1.1\" to \"topic M1.6\")");
        return;
    }
    if (const Topic* topic = result_.Entry) {
        auto count = static_cast<int>(result_.Questions.size());
        if (count != topic->Count) {
            Fault(lastLine, "topic " + std::string(topic->Code) + " has " + std::to_string(count) +
                                " questions; it needs " + std::to_string(topic->Count));
        }
    }
}

TopicFile Reader::Read(std::string_view contents) {
    result_.File = file_;
    if (contents.starts_with("\xEF\xBB\xBF")) {
        contents.remove_prefix(3);
    }
    int line = 0;
    while (!contents.empty()) {
        std::size_t end = contents.find('\n');
        std::string_view raw = contents.substr(0, end);
        contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
        ++line;
        if (raw.ends_with('\r')) {
            raw.remove_suffix(1);
        }
        if (raw.empty() || raw.starts_with('#')) {
            continue;
        }
        if (raw.starts_with("topic ")) {
            ReadTopicLine(line, raw.substr(6));
        } else if (raw.starts_with("  ") && raw.size() > 2 && raw[2] != ' ') {
            ReadAnswerLine(line, raw.substr(2));
        } else if (std::size_t space = raw.find(' ');
                   space != std::string_view::npos && space > 0 && raw[0] >= '0' && raw[0] <= '9') {
            ReadQuestionLine(line, raw.substr(0, space), raw.substr(space + 1));
        } else {
            Fault(line,
                  "not a question line (slot, space, text) nor an answer line (two spaces, flag, "
                  "text)");
        }
    }
    FinishFile(std::max(line, 1));
    return std::move(result_);
}

void AppendEscaped(std::string& out, std::string_view cp1250) {
    out += '"';
    for (char c : cp1250) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\%03o", byte);
            out += buffer;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    out += "\"sv";
}

}  // namespace

std::string Diagnostic::Text() const { return File + ":" + std::to_string(Line) + ": " + Message; }

TopicFile ParseTopicFile(std::string_view fileName, std::string_view contents,
                         std::vector<Diagnostic>& diagnostics) {
    return Reader(fileName, diagnostics).Read(contents);
}

void CheckWholeBank(const std::vector<TopicFile>& topics, std::vector<Diagnostic>& diagnostics) {
    std::map<const Topic*, const TopicFile*> byTopic;
    for (const TopicFile& file : topics) {
        if (file.Entry == nullptr) {
            continue;
        }
        auto [it, fresh] = byTopic.emplace(file.Entry, &file);
        if (!fresh) {
            diagnostics.push_back({file.File, 1,
                                   "topic " + std::string(file.Entry->Code) +
                                       " is given again; it stands already in " +
                                       it->second->File});
        }
    }
    for (auto topic = TopicTable.begin(); topic != TopicTable.end() - 1; ++topic) {
        if (!byTopic.contains(&*topic)) {
            diagnostics.push_back({"bank", 0, "no file holds topic " + std::string(topic->Code)});
        }
    }
    std::map<std::string, const SourceQuestion*> seen;
    for (const TopicFile& file : topics) {
        for (const SourceQuestion& q : file.Questions) {
            std::string key = q.Question;
            for (const std::string& answer : q.Answers) {
                key += '\n' + answer;
            }
            auto [it, fresh] = seen.emplace(key, &q);
            if (!fresh) {
                diagnostics.push_back({file.File, q.Line,
                                       "slot " + std::to_string(q.Slot) +
                                           " repeats the question and answers of slot " +
                                           std::to_string(it->second->Slot)});
            }
        }
    }
}

std::vector<std::string> WordingFaults(int slot, std::string_view text) {
    std::vector<std::string> faults;
    CheckTerms(text, faults);
    CheckNumbers(text, faults);
    CheckFirstPerson(slot, text, faults);
    return faults;
}

bool StemReadsPlural(std::string_view question) {
    std::string_view asking = AskingSentence(question);
    std::vector<std::string> words;
    for (std::size_t pos = 0; pos < asking.size();) {
        std::size_t end = pos;
        while (end < asking.size() && IsStemWordByte(asking[end])) {
            ++end;
        }
        if (end > pos) {
            words.push_back(Folded(asking.substr(pos, end - pos)));
        }
        pos = end + 1;
    }
    if (words.empty()) {
        return false;
    }
    constexpr std::string_view pluralFirst[] = {"mely", "melyek", "mik", "miket", "kik", "kiket"};
    const std::string& first = words.front();
    if (std::find(std::begin(pluralFirst), std::end(pluralFirst), first) != std::end(pluralFirst)) {
        return true;
    }
    constexpr std::string_view imperative[] = {"je", "ja", "jen", "jon"};
    if (std::none_of(std::begin(imperative), std::end(imperative),
                     [&](std::string_view e) { return first.ends_with(e); })) {
        return false;
    }
    // A plural object: -kat, -ket (-öket ends so too).
    return std::any_of(words.begin() + 1, words.end(), [](const std::string& w) {
        return w.ends_with("kat") || w.ends_with("ket");
    });
}

bool StemRulePredicts(std::string_view question, int correctAnswers) {
    return StemReadsPlural(question) == (correctAnswers >= 2);
}

std::string GenerateContentSource(const std::vector<TopicFile>& topics) {
    std::vector<const SourceQuestion*> questions;
    for (const TopicFile& file : topics) {
        for (const SourceQuestion& q : file.Questions) {
            questions.push_back(&q);
        }
    }
    std::sort(questions.begin(), questions.end(),
              [](const SourceQuestion* a, const SourceQuestion* b) { return a->Slot < b->Slot; });

    std::string out =
        "// Generated by bank-compile from the topic files of engine/content: do not edit.\n"
        "#include \"engine/question_content.h\"\n\n"
        "namespace ikt {\n\nnamespace {\n\nusing namespace std::string_view_literals;\n\n"
        "constexpr QuestionRecord Content[] = {\n";
    for (const SourceQuestion* q : questions) {
        out += "    {" + std::to_string(q->Slot) + ",\n     ";
        AppendEscaped(out, q->Question);
        out += ",\n     {";
        for (std::size_t c = 0; c < 4; ++c) {
            out += c == 0 ? "" : ",\n      ";
            AppendEscaped(out, q->Answers[c]);
        }
        out += "},\n     {";
        for (std::size_t c = 0; c < 4; ++c) {
            out += c == 0 ? "" : ", ";
            out += q->Flags[c] ? "\"True\"sv" : "\"False\"sv";
        }
        out += "}},\n";
    }
    out +=
        "};\n\n}  // namespace\n\n"
        "std::span<const QuestionRecord> BuiltInQuestions() { return Content; }\n\n"
        "}  // namespace ikt\n";
    return out;
}

}  // namespace ikt::banksource
