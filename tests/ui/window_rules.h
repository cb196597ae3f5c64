#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/topic.h"
#include "tests/forms/driver.h"
#include "ui/ZELK_IT.h"

namespace ikt::testing {

// Which topic each selector of the main window stands for.
struct Selector {
    forms::TRadioButton* TForm1::*Button;
    TopicId Topic;
};

inline constexpr std::array<Selector, 7> TopicSelectors = {{
    {&TForm1::RadioButton1, TopicId::M1_1},
    {&TForm1::RadioButton2, TopicId::M1_2},
    {&TForm1::RadioButton3, TopicId::M1_3},
    {&TForm1::RadioButton4, TopicId::M1_4},
    {&TForm1::RadioButton5, TopicId::M1_5},
    {&TForm1::RadioButton6, TopicId::M1_6},
    {&TForm1::RadioButton9, TopicId::All},
}};

inline std::string NameOf(const forms::TControl* control) { return control->Name(); }

// The rules of the two radio groups on the live window, as the back end shows it: exactly one
// button of each checked, the quiz on the checked topic's slots, and exactly the checked buttons
// tab stops. Empty when they hold; otherwise what is broken.
inline std::string BrokenGroupRule(Driver& driver) {
    auto checked = [&](forms::TRadioButton* button) { return driver.Look(*button).Checked; };
    int topicsChecked = 0;
    for (const Selector& selector : TopicSelectors) {
        forms::TRadioButton* button = Form1->*selector.Button;
        if (checked(button)) {
            ++topicsChecked;
            const Topic& topic = TopicOf(selector.Topic);
            if (Quiz.RangeFirst() != topic.First || Quiz.RangeCount() != topic.Count) {
                return NameOf(button) + " is checked but the quiz runs over slots " +
                       std::to_string(Quiz.RangeFirst()) + " to " +
                       std::to_string(Quiz.RangeFirst() + Quiz.RangeCount() - 1);
            }
        }
    }
    if (topicsChecked != 1) {
        return std::to_string(topicsChecked) + " topic selectors checked";
    }
    if (checked(Form1->RadioButton7) == checked(Form1->RadioButton8)) {
        return "both or neither order selector checked";
    }
    std::vector<forms::TRadioButton*> all = {Form1->RadioButton7, Form1->RadioButton8};
    for (const Selector& selector : TopicSelectors) {
        all.push_back(Form1->*selector.Button);
    }
    for (forms::TRadioButton* button : all) {
        const bool tabStop = driver.Look(*button).TabStop;
        if (tabStop != checked(button)) {
            return NameOf(button) +
                   (tabStop ? " is a tab stop but unchecked" : " is checked but not a tab stop");
        }
    }
    return "";
}

}  // namespace ikt::testing
