#include "ui/spoken_results.h"

#include "runtime/convert.h"
#include "runtime/cp1250.h"
#include "ui/ZELK_IT.h"

namespace ikt {

namespace {

// The evaluation's result as the answer memos' colours show it; none until all four have one.
void TellEvaluation(TForm1& form) {
    int right = 0, wrong = 0;
    for (const forms::TMemo* memo : {form.AvalaszM, form.BvalaszM, form.CvalaszM, form.DvalaszM}) {
        right += memo->Color() == forms::clLime;
        wrong += memo->Color() == forms::clRed;
    }
    if (right + wrong == 4) {
        form.Announce(EvaluationSentence(right, wrong));
    }
}

// A question was brought up when one more was asked, or when another stands there with the
// count unchanged (Back); a reset counts nothing up and brings none.
void TellQuestion(TForm1& form, std::int32_t askedBefore, std::int32_t slotBefore) {
    const bool asked = Quiz.AskedCount() > askedBefore;
    const bool moved = Quiz.AskedCount() == askedBefore && Quiz.CurrentQuestion() != slotBefore;
    if (asked || moved) {
        std::string_view shown = form.KerdesM->Lines();
        if (shown.ends_with('\n')) {
            shown.remove_suffix(1);
        }
        form.Announce(QuestionSentence(Quiz.CurrentQuestion(), shown));
    }
}

}  // namespace

void RunAndTell(TForm1& form, void (TForm1::*handler)(), SpokenResult result) {
    const std::int32_t askedBefore = Quiz.AskedCount();
    const std::int32_t slotBefore = Quiz.CurrentQuestion();
    (form.*handler)();
    switch (result) {
        case SpokenResult::Evaluation:
            TellEvaluation(form);
            break;
        case SpokenResult::Question:
            TellQuestion(form, askedBefore, slotBefore);
            break;
        case SpokenResult::None:
            break;
    }
}

std::string EvaluationSentence(int right, int wrong) {
    return IntToStr(right) + std::string(" jelölés helyes, "_w1250) + IntToStr(wrong) +
           std::string(" hibás."_w1250);
}

std::string QuestionSentence(int slot, std::string_view question) {
    return IntToStr(slot) + std::string(". kérdés: "_w1250) + std::string(question);
}

}  // namespace ikt
