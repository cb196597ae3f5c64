#include <QButtonGroup>
#include <QKeyEvent>

#include "forms/application.h"
#include "forms/qt/native.h"

namespace ikt::forms {

namespace native {

namespace {

// The exclusive group of `parent`'s radio buttons, made with the first of them. Qt's own
// automatic grouping would gather every radio button of the parent's whole subtree into one.
QButtonGroup* GroupOf(QWidget* parent) {
    auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (group == nullptr) {
        group = new QButtonGroup(parent);
        group->setExclusive(true);
    }
    return group;
}

}  // namespace

RadioButton::RadioButton(TRadioButton& owner, QWidget* parent)
    : QRadioButton(parent), Control(owner), group_(GroupOf(parent)) {
    setAutoExclusive(false);
    group_->addButton(this);
    UpdateTabStop();
    // The group unchecks its previous button before it reports the new one as toggled on.
    connect(this, &QRadioButton::toggled, this, [this, &owner](bool checked) {
        UpdateTabStop();
        if (checked) {
            RunEventHandler(owner.OnClick);
        }
    });
}

QList<QAbstractButton*> RadioButton::Group() const { return group_->buttons(); }

// Only the checked button of a group is a tab stop; the others still take the focus on a click.
void RadioButton::UpdateTabStop() {
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            MoveWithinGroup(-1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            MoveWithinGroup(1);
            break;
        default:
            QRadioButton::keyPressEvent(event);
    }
}

// The next button that can take the choice: shown and enabled; the focus and the check go to it.
void RadioButton::MoveWithinGroup(int step) {
    const QList<QAbstractButton*> buttons = Group();
    const auto count = buttons.size();
    const auto self = buttons.indexOf(this);
    for (qsizetype i = 1; i < count; ++i) {
        QAbstractButton* next = buttons[((self + step * i) % count + count) % count];
        // Checked before it takes the focus, so that what is said of it on the focus is its new
        // state.
        if (next->isVisibleTo(window()) && next->isEnabled()) {
            next->setChecked(true);
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace native

TRadioButton::TRadioButton(TWinControl* parent)
    : TControl(parent, native::Ptr<native::Control>(
                           new native::RadioButton(*this, &parent->Native().Widget()))) {}

void TRadioButton::SetCaption(std::string_view text) {
    caption_ = text;
    static_cast<native::RadioButton&>(Native()).setText(FromWindows1250(text));
}

bool TRadioButton::Checked() const {
    return static_cast<native::RadioButton&>(Native()).isChecked();
}

void TRadioButton::SetChecked(bool checked) {
    static_cast<native::RadioButton&>(Native()).setChecked(checked);
}

}  // namespace ikt::forms
