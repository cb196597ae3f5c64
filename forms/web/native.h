#pragma once

// The web back end's parts of the form layer: each control an element of the page (dom.js),
// each form a section of it or, shown modally, a <dialog>. What the page reports is queued there
// and dispatched by the loop (application.cpp) to the part's events.

#include "forms/native.h"
#include "forms/web/dom.h"

namespace ikt::forms::native::web {

// Where the loop sends what the page queued for an element's or a timer's number; null forgets.
void Listen(int id, Events* events);
void ListenTimer(int id, TimerEvents* events);

class Element : public Control {
public:
    Element(const State& state, Events& events, int parent);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    ~Element() override;

    int Id() const { return id_; }
    const State& Shown() const { return state_; }

    void Apply(Property property) override { dom::Apply(id_, state_, property); }
    void Focus() override { dom::Focus(id_); }
    bool HasFocus() const override { return dom::HasFocus(id_); }

private:
    const State& state_;
    int id_;
};

class Page final : public Window {
public:
    Page(const State& state, Events& events) : part_(state, events, 0) {}

    int Id() const { return part_.Id(); }

    void Apply(Property property) override { part_.Apply(property); }
    void Focus() override { part_.Focus(); }
    bool HasFocus() const override { return part_.HasFocus(); }
    // The page has one stacking of its own: a modal form is above everything, the rest side by
    // side; the owner is only kept, as what the form belongs to.
    void Show(Window* owner) override {
        dom::Show(Id(), part_.Shown().Main, owner != nullptr ? static_cast<Page*>(owner)->Id() : 0);
    }
    void Hide() override { dom::Hide(Id()); }
    bool OnScreen() const override { return dom::OnScreen(Id()); }
    bool Active() const override { return dom::Active(Id()); }
    void Activate() override { dom::Activate(Id()); }
    void Announce(const std::string& text) override { dom::Announce(text); }

private:
    Element part_;
};

class IntervalTimer final : public Timer {
public:
    explicit IntervalTimer(TimerEvents& events);
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;
    ~IntervalTimer() override;

    bool Start(int ms) override {
        dom::StartTimer(id_, ms);
        return true;
    }
    void Stop() override { dom::StopTimer(id_); }

private:
    int id_;
};

}  // namespace ikt::forms::native::web
