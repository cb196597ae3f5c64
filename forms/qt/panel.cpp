/*
 * Gives the form layer's panel its look, a raised one-pixel frame over a filled background.
 */
#include "forms/qt/native.h"

namespace ikt::forms::native {

Panel::Panel(const State& state, Events& events, QWidget* parent)
    : QFrame(parent), Part(*this, state, events) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

}  // namespace ikt::forms::native
