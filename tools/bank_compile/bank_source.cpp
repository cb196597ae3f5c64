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
