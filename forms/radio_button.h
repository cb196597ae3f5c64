#pragma once

#include <QRadioButton>
#include <functional>
#include <string_view>

class QButtonGroup;

namespace ikt::forms {

// A radio button, in one exclusive group with the other radio buttons of the same parent (and
// only those: a panel's buttons form a group of their own). OnClick runs only when it becomes
// checked, by mouse, keyboard or an assistive tool alike; choosing the checked one raises
// nothing. Only the checked button of a group is a tab stop; the arrow keys move the choice
// within the group, in creation order, round from the last to the first.
class TRadioButton : public QRadioButton {
public:
    explicit TRadioButton(QWidget* parent);

    void SetCaption(std::string_view text);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    // The buttons of this one's group, in creation order.
    QList<QAbstractButton*> Group() const;

    std::function<void()> OnClick;

protected:
    // The whole laid-out rectangle takes clicks, not only the indicator and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateTabStop();
    void MoveWithinGroup(int step);

    QButtonGroup* group_;
};

}  // namespace ikt::forms
