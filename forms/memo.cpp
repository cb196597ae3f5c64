/*
 * Keeps the memo's lines in one string and hands SetText the whole of it after each change, not
 * just the new line.
 */
#include "forms/memo.h"

namespace ikt::forms {

TMemo::TMemo(TWinControl* parent) : TControl(parent, native::ControlKind::Memo) {}

void TMemo::ClearLines() {
    lines_.clear();
    SetText(lines_);
}

void TMemo::AppendLine(std::string_view text) {
    lines_ += text;
    lines_ += '\n';
    SetText(lines_);
}

void TMemo::SetColor(TColor color) {
    Change().Color = color;
    Apply(native::Property::Color);
}

}  // namespace ikt::forms
