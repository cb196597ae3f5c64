#pragma once

// The question bank's source files: one UTF-8 file per topic, read and checked line by line so
// that every fault is reported with its file and line, and the whole bank turned into C++.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/topic.h"

namespace ikt::banksource {

struct Diagnostic {
    std::string File;
    int Line;
    std::string Message;

    std::string Text() const;  // "file:line: message", as compilers print it
};

// One question as read; texts already in Windows-1250.
struct SourceQuestion {
    int Slot = 0;
    int Line = 0;
    std::string Question;
    std::array<std::string, 4> Answers;
    std::array<bool, 4> Flags{};
};

struct TopicFile {
    std::string File;
    const Topic* Entry = nullptr;  // the topic named in the file; null if none is known
    std::vector<SourceQuestion> Questions;
};

// Reads one topic file. Every fault goes to `diagnostics`; what could be read is returned.
TopicFile ParseTopicFile(std::string_view fileName, std::string_view contents,
                         std::vector<Diagnostic>& diagnostics);

// Checks what no single file can: each of the six topics given exactly once, and no two slots
// with the same question and answers.
void CheckWholeBank(const std::vector<TopicFile>& topics, std::vector<Diagnostic>& diagnostics);

// The C++ source that defines BuiltInQuestions() from checked topics, in slot order.
std::string GenerateContentSource(const std::vector<TopicFile>& topics);

}  // namespace ikt::banksource
