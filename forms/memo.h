#pragma once

#include <QPlainTextEdit>
#include <string_view>

#include "forms/colors.h"
#include "forms/deferred.h"

namespace ikt::forms {

// A read-only, word-wrapping text box without scroll bars that still takes the focus in its tab
// order. Plain text only: a question such as "Mit jelent a <b> jel?" shows as written.
//
// While its window is not on screen the memo only keeps its lines; it lays them out when shown.
class TMemo : public QPlainTextEdit, public Deferred {
public:
    explicit TMemo(QWidget* parent);

    void ClearLines();
    // Adds the Windows-1250 text at the end, followed by one line break.
    void AppendLine(std::string_view text);
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetTextColor(TColor color);

    // What the memo holds, line breaks included.
    const QString& Lines() const { return lines_; }

private:
    // Shows the lines.
    void Apply() override;

    QString lines_;
    TColor color_ = clWindow;
};

}  // namespace ikt::forms
