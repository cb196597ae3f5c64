#pragma once

#include <QLabel>
#include <string_view>

#include "forms/colors.h"
#include "forms/deferred.h"

namespace ikt::forms {

// An opaque caption whose width follows its text, its left edge and its height fixed. Until a
// colour is set it paints its parent's background.
//
// Measuring a text loads its font, which costs more than anything else in building a window;
// so a label whose window is not on screen yet is measured when that window is shown.
class TLabel : public QLabel, public Deferred {
public:
    explicit TLabel(QWidget* parent);

    void SetCaption(std::string_view text);
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Sizes the label to its text.
    void Apply() override;
};

}  // namespace ikt::forms
