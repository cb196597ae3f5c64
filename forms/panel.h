#pragma once

#include <QFrame>

#include "forms/colors.h"

namespace ikt::forms {

// A raised panel one pixel deep, the parent of the controls laid out on it.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent);

    void SetColor(TColor color);
};

}  // namespace ikt::forms
