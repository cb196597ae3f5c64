#pragma once

#include <optional>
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

private:
    std::string caption_;
    std::optional<TColor> color_;
};

}  // namespace ikt::forms
