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

// What engine/content/style.md asks of one question or answer text (Windows-1250; an answer
// without its "a)") that can be read off the letters: no term the bank does not use, numbers and
// units as the bank writes them, no first person plural. One UTF-8 message a fault. `slot` lets
// an example row keep its own wording.
std::vector<std::string> WordingFaults(int slot, std::string_view text);

// The stem-count rule, the yardstick for stems that tell how many answers are correct: a stem
// reads as plural when its asking sentence (the last one ending in ? or !; the whole stem if
// none does) begins with Mely, Melyek, Mik, Miket, Kik or Kiket, or with an imperative (a first
// word ending in -je, -ja, -jen, -jon: Jelölje, Írja) whose sentence holds a plural object
// (a word ending in -kat or -ket). Every other stem reads as singular. `question` is
// Windows-1250.
bool StemReadsPlural(std::string_view question);

// Whether the rule guesses the count right: several correct answers for a plural stem, one for
// a singular one. The bank keeps the share of questions it guesses low, so that a stem does not
// give the count away.
bool StemRulePredicts(std::string_view question, int correctAnswers);

}  // namespace ikt::banksource
