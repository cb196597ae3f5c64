#include "forms/radio_button.h"

#include <QButtonGroup>
#include <QKeyEvent>

#include "forms/application.h"
#include "forms/text.h"

namespace ikt::forms {

namespace {

// The exclusive group of `parent`'s radio buttons, made with the first of them. Qt's own
// automatic grouping would gather every radio button of the parent's whole subtree into one.
QButtonGroup* GroupOf(QWidget* parent, QObject* owner) {
    QObject* holder = parent != nullptr ? static_cast<QObject*>(parent) : owner;
    auto* group = holder->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (group == nullptr) {
        group = new QButtonGroup(holder);
        group->setExclusive(true);
    }
    return group;
}

}  // namespace

// Only the checked button of a group is a tab stop; the others still take the focus on a click.
void TRadioButton::UpdateTabStop() {
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent), group_(GroupOf(parent, this)) {
    setAutoExclusive(false);
    group_->addButton(this);
    UpdateTabStop();
    // The group unchecks its previous button before it reports the new one as toggled on.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        UpdateTabStop();
        if (checked) {
            RunEventHandler(OnClick);
        }
    });
}

void TRadioButton::SetCaption(std::string_view text) { setText(FromWindows1250(text)); }

QList<QAbstractButton*> TRadioButton::Group() const { return group_->buttons(); }

void TRadioButton::keyPressEvent(QKeyEvent* event) {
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
void TRadioButton::MoveWithinGroup(int step) {
    const QList<QAbstractButton*> buttons = Group();
    const auto count = buttons.size();
    const auto self = buttons.indexOf(this);
    for (qsizetype i = 1; i < count; ++i) {
        QAbstractButton* next = buttons[((self + step * i) % count + count) % count];
        if (next->isVisibleTo(window()) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            next->setChecked(true);
            return;
        }
    }
}

}  // namespace ikt::forms
