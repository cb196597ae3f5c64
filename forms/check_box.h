#pragma once

#include <QCheckBox>

namespace ikt::forms {

// A tick box. It raises nothing of its own: its state is read when an operation needs it.
class TCheckBox : public QCheckBox {
public:
    explicit TCheckBox(QWidget* parent) : QCheckBox(parent) {}

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

protected:
    // The whole laid-out rectangle takes clicks, its edges included.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace ikt::forms
