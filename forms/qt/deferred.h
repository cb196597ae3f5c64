#pragma once

#include <QWidget>

namespace ikt::forms {

// A control that puts off costly work (measuring a text, laying out a document) while its window
// is not on screen. Its form has it catch up when shown, after OnShow and before the window is
// on screen, so that a window shown modally from OnShow comes up first.
class Deferred {
public:
    // Does the work put off, if there is any.
    void CatchUp() {
        if (pending_) {
            pending_ = false;
            Apply();
        }
    }

    // Does the work now if `control`'s window is on screen, or when it is shown.
    void ApplyWhenShown(const QWidget& control) {
        pending_ = true;
        if (control.window()->isVisible()) {
            CatchUp();
        }
    }

protected:
    ~Deferred() = default;

    virtual void Apply() = 0;

private:
    bool pending_ = false;
};

}  // namespace ikt::forms
