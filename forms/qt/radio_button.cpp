#include <QButtonGroup>
#include <QKeyEvent>

#include "forms/qt/native.h"

namespace ikt::forms::native {

namespace {

// The buttons of `parent`, gathered with the first of them, for assistive tools; the form layer
// keeps them exclusive. Qt's own automatic grouping would gather every radio button of the
// parent's whole subtree into one.
QButtonGroup* GroupOf(QWidget* parent) {
    auto* group = parent->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (group == nullptr) {
        group = new QButtonGroup(parent);
        group->setExclusive(false);
    }
    return group;
}

}  // namespace

RadioButton::RadioButton(const State& state, Events& events, QWidget* parent)
    : QRadioButton(parent), Part(*this, state, events), group_(GroupOf(parent)) {
    setAutoExclusive(false);
    group_->addButton(this);
    connect(this, &QRadioButton::clicked, this, [this] { Report().Clicked(); });
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
    if (!Offer(*event)) {
        QRadioButton::keyPressEvent(event);
    }
}

}  // namespace ikt::forms::native
