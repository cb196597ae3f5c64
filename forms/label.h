#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"

namespace ikt::forms {

// An opaque caption whose width follows its text, its left edge and its height fixed. Until a
// colour is set it paints its parent's colour.
class TLabel : public TControl {
public:
    explicit TLabel(TWinControl* parent);

    void SetCaption(std::string_view text);
    const std::string& Caption() const { return caption_; }
    void SetColor(TColor color);
    TColor Color() const;

protected:
    // Measured while its form is shown, or as it is shown: measuring loads the font, which
    // costs more than anything else in building a window.
    void Changed(native::Property property) override;
    void ApplyHeldBack() override;

private:
    void Measure();

    std::string caption_;
    bool measured_ = false;
    int width_ = -1;  // of the text in the font, once measured
};

}  // namespace ikt::forms
