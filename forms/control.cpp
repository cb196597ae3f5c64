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

void TWinControl::SetRadioGroupName(std::string_view name) { radioGroupName_ = name; }

std::vector<TControl*> TWinControl::TabChain() const {
    std::vector<TControl*> stops;
    for (TControl* control : controls_) {
        if (control->TabOrder() != TControl::NoTabStop) {
            stops.push_back(control);
        }
    }
    std::stable_sort(stops.begin(), stops.end(), [](const TControl* a, const TControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    std::vector<TControl*> chain;
    for (TControl* control : stops) {
        if (auto* inner = dynamic_cast<TWinControl*>(control)) {
            std::vector<TControl*> inside = inner->TabChain();
            chain.insert(chain.end(), inside.begin(), inside.end());
        } else {
            chain.push_back(control);
        }
    }
    return chain;
}

TTimer::TTimer(TWinControl* owner) : owner_(owner), native_(native::MakeTimer(*this)) {
    if (owner_ != nullptr) {
        owner_->timers_.push_back(this);
    }
}

TTimer::~TTimer() {
    if (owner_ != nullptr) {
        std::erase(owner_->timers_, this);
    }
}

}  // namespace ikt::forms
