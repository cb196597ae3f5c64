#include <map>
#include <vector>

#include "forms/web/native.h"

namespace ikt::forms::native {

namespace web {

namespace {

std::map<int, Events*>& Listeners() {
    static std::map<int, Events*> listeners;
    return listeners;
}

std::map<int, TimerEvents*>& TimerListeners() {
    static std::map<int, TimerEvents*> listeners;
    return listeners;
}

// One event to where it belongs; one for a part that is gone is dropped.
void Dispatch(const dom::Event& event) {
    if (event.Type == dom::EventType::Tick) {
        if (auto found = TimerListeners().find(event.Target); found != TimerListeners().end()) {
            found->second->Tick();
        }
        return;
    }
    auto found = Listeners().find(event.Target);
    if (found == Listeners().end()) {
        return;
    }
    Events& events = *found->second;
    switch (event.Type) {
        case dom::EventType::Clicked:
            events.Clicked();
            break;
        case dom::EventType::Key:
            events.KeyPressed(event.Pressed);
            break;
        case dom::EventType::Focus:
            events.FocusTaken();
            break;
        case dom::EventType::Close:
            events.CloseRequested();
            break;
        case dom::EventType::Activated:
            events.Activated();
            break;
        case dom::EventType::Tick:
            break;
    }
}

// The browser cannot be blocked, so the loop is a queue: the page's listeners and timers put
// events on it, and the loop waits for the next (the program's stack is put aside meanwhile,
// by Asyncify) and dispatches it here. A modal form's loop, started from a handler, runs on the
// same stack above the outer one.
class Backend final : public Application {
public:
    std::unique_ptr<Window> MakeWindow(const State& state, Events& events) override {
        return std::make_unique<Page>(state, events);
    }
    std::unique_ptr<Control> MakeControl(const State& state, Events& events,
                                         Control& parent) override {
        return std::make_unique<Element>(state, events, IdOf(parent));
    }
    std::unique_ptr<Timer> MakeTimer(TimerEvents& events) override {
        return std::make_unique<IntervalTimer>(events);
    }

    bool RunLoop() override {
        if (quitting_) {
            return false;
        }
        exits_.push_back(false);
        while (!quitting_ && !exits_.back()) {
            if (std::optional<dom::Event> event = dom::Take()) {
                Dispatch(*event);
            } else {
                dom::WaitForEvent();
            }
        }
        exits_.pop_back();
        return !quitting_;
    }
    void ExitLoop() override {
        if (!exits_.empty()) {
            exits_.back() = true;
        }
    }
    void Quit() override { quitting_ = true; }
    void ProcessEvents() override {
        dom::Yield();
        while (std::optional<dom::Event> event = dom::Take()) {
            Dispatch(*event);
        }
    }

    void ShowErrorBox(const std::string& title, const std::string& text) override {
        dom::ErrorBox(title, text);
    }
    int TextWidth(const TFont& font, const std::string& text) override {
        return dom::TextWidth(font, text);
    }
    std::string ProgramFile() override { return programFile_; }
    // The browser draws its own texts in its user's language.
    void UseLanguage(const std::string& /*language*/) override {}
    // The page's icon is the site's.
    void AddIconPicture(int /*side*/, const unsigned char* /*rgba*/) override {}

    explicit Backend(const char* programName) : programFile_(programName ? programName : "") {}

private:
    static int IdOf(Control& parent) {
        if (auto* page = dynamic_cast<Page*>(&parent)) {
            return page->Id();
        }
        return static_cast<Element&>(parent).Id();
    }

    std::string programFile_;
    std::vector<bool> exits_;
    bool quitting_ = false;
};

}  // namespace

void Listen(int id, Events* events) {
    if (events != nullptr) {
        Listeners()[id] = events;
    } else {
        Listeners().erase(id);
    }
}

void ListenTimer(int id, TimerEvents* events) {
    if (events != nullptr) {
        TimerListeners()[id] = events;
    } else {
        TimerListeners().erase(id);
    }
}

}  // namespace web

std::unique_ptr<Application> MakeApplication(const char* programName) {
    return std::make_unique<web::Backend>(programName);
}

}  // namespace ikt::forms::native
