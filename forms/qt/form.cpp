#include <QCloseEvent>
#include <QWindow>

#include "forms/qt/native.h"

namespace ikt::forms::native {

// Its native window is made at once, hidden.
Form::Form(const State& state, Events& events)
    : QWidget(nullptr), part_(*this, state, events), announcer_(new QObject(this)) {
    InstallAccessibility();
    setAutoFillBackground(true);
    winId();
}

// Where a form's window is on screen, and whether it takes input, are its own; the rest is as
// for any widget.
void Form::Apply(Property property) {
    const Rect& bounds = Shown().Bounds;
    switch (property) {
        case Property::Bounds:
            move(bounds.Left, bounds.Top);
            resize(bounds.Width, bounds.Height);
            break;
        case Property::Text:
            setWindowTitle(FromUtf8(Shown().Text));
            break;
        case Property::Visible:
        case Property::Enabled:
        case Property::TabStop:
        case Property::Checked:
            break;
        default:
            part_.Apply(property);
    }
}

// A dialog's window type is what makes the window system keep a window above its owner; a form
// with no owner stays a window of its own, with no owner at all. The type is the native
// window's own, changed in place: the widget's would make the window anew. The frame keeps its
// buttons.
void Form::SetOwner(QWidget* owner) {
    QWindow* window = windowHandle();
    const Qt::WindowType type = owner != nullptr ? Qt::Dialog : Qt::Window;
    if ((window->flags() & Qt::WindowType_Mask) != type) {
        window->setFlags(type | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }
    window->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
}

// A modal form tells the window system so, as the platform's modal windows do.
void Form::Show(Window* owner) {
    SetOwner(dynamic_cast<Form*>(owner));
    setWindowModality(Shown().Accessible.Modal ? Qt::ApplicationModal : Qt::NonModal);
    show();
    activateWindow();
    raise();
}

bool Form::OnScreen() const {
    return isVisible() && !isMinimized() && windowHandle() != nullptr &&
           windowHandle()->isExposed();
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        part_.Report().Activated();
    }
}

// The form layer decides whether and how the form closes.
void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    part_.Report().CloseRequested();
}

// Tab and Shift+Tab, from wherever the focus is in the form.
bool Form::focusNextPrevChild(bool next) {
    return part_.Report().KeyPressed(next ? Key::Tab : Key::BackTab);
}

}  // namespace ikt::forms::native
