#include "forms/control.h"

#include <algorithm>

#include "forms/timer.h"

namespace ikt::forms {

TControl::TControl(TWinControl* parent, native::Ptr<native::Control> native)
    : parent_(parent), native_(std::move(native)) {
    if (parent_ != nullptr) {
        parent_->controls_.push_back(this);
    }
}

TControl::~TControl() {
    if (parent_ != nullptr) {
        std::erase(parent_->controls_, this);
    }
}

TWinControl::TWinControl(TWinControl* parent, native::Ptr<native::Control> native, TColor color)
    : TControl(parent, std::move(native)), color_(color) {}

// The timers first, so that no tick comes while the controls go; then the controls, the last
// created first. Each control takes itself off the list as it goes.
TWinControl::~TWinControl() {
    while (!timers_.empty()) {
        delete timers_.back();
    }
    while (!controls_.empty()) {
        delete controls_.back();
    }
}

}  // namespace ikt::forms
