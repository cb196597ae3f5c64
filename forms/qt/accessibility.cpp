// What assistive tools are told of the form layer's widgets beyond Qt's own defaults: radio
// buttons as radio buttons in named groups, a panel as a grouping inside its window, a form
// shown modally as a modal dialog, and a form's notifications.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QTimer>
#include <utility>

#include "forms/qt/native.h"

namespace ikt::forms::native {

namespace {

Form* FormOf(QObject* object) { return dynamic_cast<Form*>(object); }

// A group of the radio buttons placed straight on a form. Qt has no widget for it, so the group
// is an object of its own in the accessibility tree, between the form and its buttons: that is
// where screen readers look for a radio button's group and its place in it.
class RadioGroupAccessible final : public QAccessibleInterface {
public:
    explicit RadioGroupAccessible(QButtonGroup* group) : group_(group) {}

    bool isValid() const override { return group_ != nullptr && FormOf(group_->parent()); }
    QObject* object() const override { return group_; }
    QWindow* window() const override { return parent()->window(); }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(group_->parent());
    }
    int childCount() const override { return static_cast<int>(group_->buttons().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAbstractButton*> buttons = group_->buttons();
        return index >= 0 && index < buttons.size()
                   ? QAccessible::queryAccessibleInterface(buttons[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(group_->buttons().indexOf(
                                      qobject_cast<QAbstractButton*>(child->object())))
                                : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* button = child(i);
            if (button != nullptr && button->rect().contains(x, y)) {
                return button;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* button = child(i);
            if (button != nullptr && button->state().focused) {
                return button;
            }
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        const Form* form = FormOf(group_->parent());
        return t == QAccessible::Name && form != nullptr ? FromUtf8(form->Shown().Accessible.Group)
                                                         : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect bounds;
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface* button = child(i)) {
                bounds |= button->rect();
            }
        }
        return bounds;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QButtonGroup> group_;
};

// A radio button: Qt would call it a tick box, since its group, not Qt's automatic grouping,
// keeps it exclusive. Within a form its parent is the form's radio group. The group is its
// named parent, not its label: a screen reader says the name once as the focus enters the
// group, and not again on every arrow key.
class RadioButtonAccessible final : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(RadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessibleInterface* parent() const override {
        if (QAccessibleInterface* group = Group()) {
            return group;
        }
        return QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button().text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button().Shown().Checked;
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            if (Button().isEnabled()) {
                Button().click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    RadioButton& Button() const { return *static_cast<RadioButton*>(widget()); }
    QAccessibleInterface* Group() const {
        return FormOf(Button().parentWidget()) != nullptr
                   ? QAccessible::queryAccessibleInterface(Button().ButtonGroup())
                   : nullptr;
    }
};

// A panel is a grouping inside its window, named after the group its radio buttons form.
class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return FromUtf8(static_cast<Panel*>(widget())->Shown().Accessible.Group);
        }
        return QAccessibleWidget::text(t);
    }
};

// What a form announces: an object that is never drawn, shown to assistive tools each time a
// message is told, which they read out as a notification.
class NotificationAccessible final : public QAccessibleInterface {
public:
    explicit NotificationAccessible(QObject* announcer) : announcer_(announcer) {}

    bool isValid() const override { return announcer_ != nullptr && Owner() != nullptr; }
    QObject* object() const override { return announcer_; }
    QWindow* window() const override { return Owner()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Owner());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Owner()->Announcement() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Where assistive tools would place it: the form's top-left corner, with no size.
    QRect rect() const override { return QRect(Owner()->mapToGlobal(QPoint(0, 0)), QSize(0, 0)); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = Owner()->Announcement().isEmpty();
        state.readOnly = true;
        return state;
    }

private:
    Form* Owner() const { return FormOf(announcer_->parent()); }

    QPointer<QObject> announcer_;
};

// A form: a dialog, modal, while it is shown modally. Its radio buttons are reached through
// their group, and its notification object is its last child.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return Modal() ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = Modal();
        return state;
    }

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> children = Children();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(Children().indexOf(child->object())) : -1;
    }

private:
    Form& Self() const { return *static_cast<Form*>(widget()); }
    bool Modal() const { return Self().Shown().Accessible.Modal; }
    // The child widgets in creation order, the radio buttons replaced by their group where the
    // first of them stands, and the notification object last.
    QList<QObject*> Children() const {
        QList<QObject*> result;
        QButtonGroup* group = nullptr;
        for (QObject* child : Self().children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget == nullptr || widget->isWindow()) {
                continue;
            }
            if (auto* radio = dynamic_cast<RadioButton*>(widget)) {
                if (group == nullptr) {
                    group = radio->ButtonGroup();
                    result.append(group);
                }
                continue;
            }
            result.append(widget);
        }
        result.append(Self().Announcer());
        return result;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* radio = dynamic_cast<RadioButton*>(object)) {
        return new RadioButtonAccessible(radio);
    }
    if (auto* panel = dynamic_cast<Panel*>(object)) {
        return new PanelAccessible(panel);
    }
    if (auto* form = dynamic_cast<Form*>(object)) {
        return new FormAccessible(form);
    }
    if (auto* group = qobject_cast<QButtonGroup*>(object);
        group != nullptr && FormOf(group->parent())) {
        return new RadioGroupAccessible(group);
    }
    if (Form* form = object != nullptr ? FormOf(object->parent()) : nullptr;
        form != nullptr && form->Announcer() == object) {
        return new NotificationAccessible(object);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

// Shown again each time, so that the same message told twice is read out twice.
void Form::Announce(const QString& text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer_);
    if (face == nullptr || text.isEmpty()) {
        return;
    }
    if (!announcement_.isEmpty()) {
        QAccessibleEvent hidden(face, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    announcement_ = text;
    QAccessibleEvent named(face, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(face, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace ikt::forms::native
