// The driver of the Qt back end: input events through Qt's own delivery, and the error boxes
// found as the active modal widget.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "forms/qt/native.h"
#include "tests/forms/driver.h"

namespace ikt::testing {

namespace {

// A role without a case here comes back with its number, as "role " and the value, so a failed
// comparison still tells which role was found.
std::string RoleName(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Window:
            return "window";
        case QAccessible::Dialog:
            return "dialog";
        case QAccessible::EditableText:
            return "text";
        case QAccessible::StaticText:
            return "label";
        case QAccessible::Button:
            return "push button";
        case QAccessible::CheckBox:
            return "check box";
        case QAccessible::RadioButton:
            return "radio button";
        case QAccessible::Grouping:
            return "grouping";
        default:
            return "role " + std::to_string(static_cast<int>(role));
    }
}

// QColor::rgb() gives 0xAARRGGBB; the mask drops the alpha byte, so opaque white, 0xFFFFFFFF,
// becomes 0xFFFFFF.
std::uint32_t Rgb(const QColor& color) {
    return static_cast<std::uint32_t>(color.rgb()) & 0xFFFFFFU;
}

// The palette roles each kind of widget draws its background and its text with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> RolesOf(const QWidget& widget) {
    if (qobject_cast<const QPlainTextEdit*>(&widget) != nullptr) {
        return {QPalette::Base, QPalette::Text};
    }
    // Only push buttons match here: check boxes and radio buttons are not QPushButtons and take
    // the window's roles below.
    if (qobject_cast<const QPushButton*>(&widget) != nullptr) {
        return {QPalette::Button, QPalette::ButtonText};
    }
    return {QPalette::Window, QPalette::WindowText};
}

QString TextOf(const QWidget& widget) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) {
        return memo->toPlainText();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    // A child widget with no text of its own, such as a panel, gives an empty string; only a
    // window has a title to fall back on.
    return widget.isWindow() ? widget.windowTitle() : QString();
}

class QtDriver final : public Driver {
public:
    // A modal box runs an event loop of its own inside the call that opened it, and the timer
    // keeps firing in that loop. That is how a box gets answered while the test's own code is
    // still waiting for the call to return.
    QtDriver() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A closed box is no longer visible, so a later tick does not record it a second time;
            // one not yet on screen waits for the next tick.
            if (box != nullptr && box->isVisible()) {
                // The box is read before the click, because the click ends its modal loop.
                boxes_.push_back({box->windowTitle().toStdString(), box->text().toStdString(),
                                  box->icon() == QMessageBox::Critical});
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start();
    }

    void ShowActive(forms::TForm& form) override {
        form.Show();
        QApplication::setActiveWindow(forms::QtWidget(&form));
        if (!QTest::qWaitForWindowActive(forms::QtWidget(&form))) {
            ADD_FAILURE() << "the form did not become active";
        }
    }

    // The point is in the control's own coordinates, and the press and release go straight to its
    // widget, with no search for what lies on top there.
    void Click(forms::TControl& control, int x, int y) override {
        QTest::mouseClick(forms::QtWidget(&control), Qt::LeftButton, {}, QPoint(x, y));
    }

    void Press(Key key) override {
        struct Stroke {
            Qt::Key Code;
            Qt::KeyboardModifiers Modifiers;
        };
        // Indexed by the value of Key, so the rows must stand in the order of that enumeration. Qt
        // reports Shift+Tab as Key_Backtab, hence its own key code beside the modifier.
        static constexpr Stroke strokes[] = {
            {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Return, Qt::ShiftModifier},
        };
        const Stroke& stroke = strokes[static_cast<std::size_t>(key)];
        // Keys go to whichever widget has the focus at this moment; with none focused the stroke
        // is dropped without a failure.
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr) {
            QTest::keyClick(focus, stroke.Code, stroke.Modifiers);
        }
    }

    // Events are processed between the checks, so timers and queued work can make the condition
    // true.
    bool WaitFor(const std::function<bool()>& done, int ms) override {
        return QTest::qWaitFor(done, ms);
    }

    // Ownership is read from the native windows. A form has no window handle before its native
    // window is created, and then the answer is false, even for a null owner.
    bool OwnedBy(forms::TForm& form, const forms::TForm* owner) override {
        const QWindow* window = forms::QtWidget(&form)->windowHandle();
        const QWindow* expected =
            owner != nullptr ? forms::QtWidget(owner)->windowHandle() : nullptr;
        return window != nullptr && window->transientParent() == expected;
    }

    Seen Look(forms::TControl& control) override {
        const QWidget& widget = *forms::QtWidget(&control);
        const auto [background, foreground] = RolesOf(widget);
        // The colours it is drawn in now: a control out of use draws with the greyed ones.
        const QPalette::ColorGroup group =
            widget.isEnabled() ? QPalette::Active : QPalette::Disabled;
        const auto* button = qobject_cast<const QAbstractButton*>(&widget);
        const auto* form = dynamic_cast<const forms::native::Form*>(&widget);
        // A window's position takes in its frame but its size does not: a 300 by 200 form whose
        // frame starts at (100, 100) gives 100, 100, 300, 200. A child's geometry is relative to
        // its parent.
        const QRect bounds = widget.isWindow()
                                 ? QRect(widget.frameGeometry().topLeft(), widget.size())
                                 : widget.geometry();
        // The values are positional and must follow the order of Seen's fields. A child counts as
        // visible by its own setting even while its window is hidden, thanks to isVisibleTo. A
        // form counts as enabled while it is not blocked, whatever isEnabled() says.
        return {TextOf(widget).toStdString(),
                bounds.left(),
                bounds.top(),
                bounds.width(),
                bounds.height(),
                Rgb(widget.palette().color(group, background)),
                Rgb(widget.palette().color(group, foreground)),
                widget.isWindow() ? widget.isVisible() : widget.isVisibleTo(widget.window()),
                form != nullptr ? !form->Blocked() : widget.isEnabled(),
                button != nullptr && button->isChecked(),
                widget.hasFocus(),
                widget.font().pixelSize(),
                widget.font().bold(),
                (widget.focusPolicy() & Qt::TabFocus) != 0};
    }

    Accessible Told(forms::TControl& control) override {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(forms::QtWidget(&control));
        if (face == nullptr) {
            return {"<none>"};
        }
        Accessible told{RoleName(face->role()), face->text(QAccessible::Name).toStdString(),
                        face->text(QAccessible::Description).toStdString(),
                        bool(face->state().checked)};
        // Value is filled for editable text alone; for other roles it keeps its default.
        if (face->role() == QAccessible::EditableText) {
            told.Value = face->text(QAccessible::Value).toStdString();
        }
        told.Modal = face->state().modal;
        QAccessibleInterface* group = face->parent();
        // The group's fields are set only for a radio button whose accessible parent is a
        // grouping.
        if (face->role() == QAccessible::RadioButton && group != nullptr &&
            group->role() == QAccessible::Grouping) {
            told.Group = group->text(QAccessible::Name).toStdString();
            // indexOfChild counts from zero, so the second of two buttons is told as position 2 of
            // 2.
            told.Position = group->indexOfChild(face) + 1;
            told.GroupSize = group->childCount();
        }
        return told;
    }

    std::string LastAnnouncement(forms::TForm& form) override {
        QApplication::processEvents();
        return static_cast<forms::native::Form&>(form.Native()).Announcement().toStdString();
    }

    const std::vector<ErrorBox>& ErrorBoxes() override {
        // Lets a due poll tick run first. The list grows for as long as the driver lives, and the
        // reference returned sees boxes added later.
        QApplication::processEvents();
        return boxes_;
    }

    // The widget a real click would reach there, up to the nearest one of a control: a memo's
    // text area is the memo's.
    forms::TControl* At(forms::TForm& form, int x, int y) override {
        // childAt finds the innermost child and gives null over the form's bare surface, so the
        // loop is then skipped and the result is null.
        for (QWidget* hit = forms::QtWidget(&form)->childAt(x, y); hit != nullptr;
             hit = hit->parentWidget()) {
            if (forms::TControl* control = FindControl(
                    form, [hit](const forms::TControl& c) { return forms::QtWidget(&c) == hit; })) {
                return control;
            }
        }
        return nullptr;
    }

    // As the window system delivers a close request to the window.
    void RequestClose(forms::TForm& form) override {
        // The event goes to the QWindow, not the widget, so the form must already have its native
        // window.
        QCloseEvent event;
        QApplication::sendEvent(forms::QtWidget(&form)->windowHandle(), &event);
    }

private:
    QTimer poll_;
    std::vector<ErrorBox> boxes_;
};

}  // namespace

// The DOM back end's driver defines this same function, so a test program links just one of them.
// The application object must exist first, since the constructor starts a timer.
std::unique_ptr<Driver> MakeDriver() { return std::make_unique<QtDriver>(); }

}  // namespace ikt::testing
