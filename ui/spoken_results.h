#pragma once

#include <string>
#include <string_view>

namespace ikt {

class TForm1;

// What a screen reader is told after a button's operation changes what the window shows while
// the focus stays where it is: the result of an evaluation, or the question brought up.
enum class SpokenResult { None, Evaluation, Question };

// Runs `handler` on the form, then tells assistive tools what it brought about, if anything.
void RunAndTell(TForm1& form, void (TForm1::*handler)(), SpokenResult result);

// The sentences told, Windows-1250.
std::string EvaluationSentence(int right, int wrong);
std::string QuestionSentence(int slot, std::string_view question);

}  // namespace ikt
