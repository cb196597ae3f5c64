#pragma once

#include <QLabel>
#include <string_view>

#include "forms/colors.h"

namespace ikt::forms {

// An opaque caption whose width follows its text, its left edge and its height fixed. Until a
// colour is set it paints its parent's background.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);

    void SetCaption(std::string_view text);
    void SetColor(TColor color);
};

}  // namespace ikt::forms
