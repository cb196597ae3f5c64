// bank-compile: checks the question bank's topic files and writes the C++ source that builds
// them into the program. Every fault is printed as "file:line: message"; any fault fails.
//
//   bank-compile --output question_content.cpp m1_1.txt ... m1_6.txt
//   bank-compile --check FILE...     (check only; also checks a single topic file, and prints
//                                     how often the stem-count rule guesses each file's counts)

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/bank_compile/bank_source.h"

namespace {

bool ReadFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return true;
}

// Replaces `path` only when the text differs, so that an unchanged bank rebuilds nothing.
bool WriteIfChanged(const std::string& path, const std::string& text) {
    std::string old;
    if (ReadFile(path, old) && old == text) {
        return true;
    }
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

// The share of a file's questions whose count of correct answers the stem-count rule guesses from
// the stem alone; the editors keep it low.
void PrintStemFigure(const ikt::banksource::TopicFile& file) {
    if (file.Questions.empty()) {
        return;
    }
    int guessed = 0;
    for (const ikt::banksource::SourceQuestion& q : file.Questions) {
        int correct = static_cast<int>(std::count(q.Flags.begin(), q.Flags.end(), true));
        guessed += ikt::banksource::StemRulePredicts(q.Question, correct);
    }
    auto count = file.Questions.size();
    char share[16];
    std::snprintf(share, sizeof share, "%.1f", 100.0 * guessed / static_cast<double>(count));
    std::cout << file.File << ": the stem-count rule guesses the count of " << guessed << " of "
              << count << " questions (" << share << " %)\n";
}

int Usage() {
    std::cerr << "usage: bank-compile --output OUT.cpp TOPICFILE...\n"
                 "       bank-compile --check TOPICFILE...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ikt::banksource;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        return Usage();
    }
    bool checkOnly = args[0] == "--check";
    std::string output;
    std::size_t first = 1;
    if (!checkOnly) {
        if (args[0] != "--output" || args.size() < 3) {
            return Usage();
        }
        output = args[1];
        first = 2;
    }

    std::vector<Diagnostic> diagnostics;
    std::vector<TopicFile> topics;
    for (std::size_t i = first; i < args.size(); ++i) {
        std::string contents;
        if (!ReadFile(args[i], contents)) {
            diagnostics.push_back({args[i], 0, "cannot be read"});
            continue;
        }
        topics.push_back(ParseTopicFile(args[i], contents, diagnostics));
    }
    if (checkOnly) {
        for (const TopicFile& file : topics) {
            PrintStemFigure(file);
        }
    } else {
        CheckWholeBank(topics, diagnostics);
    }
    for (const Diagnostic& d : diagnostics) {
        std::cerr << d.Text() << ": error\n";
    }
    if (!diagnostics.empty()) {
        std::cerr << "bank-compile: " << diagnostics.size() << " fault(s) in the question bank\n";
        return 1;
    }
    if (!checkOnly && !WriteIfChanged(output, GenerateContentSource(topics))) {
        std::cerr << output << ": cannot be written\n";
        return 1;
    }
    return 0;
}
