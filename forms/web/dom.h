#pragma once

// The page as the web back end reaches it: calls into dom.js, each control an element found by
// its number. Texts are UTF-8.

#include <optional>
#include <string>

#include "forms/native.h"

namespace ikt::forms::native::dom {

// What the page queues for the loop, numbered as dom.js numbers them.
enum class EventType { Clicked, Key, Focus, Close, Activated, Tick };

struct Event {
    int Target = 0;
    EventType Type = EventType::Clicked;
    Key Pressed = Key::Tab;
};

int Make(ControlKind kind, int parent);
void Destroy(int id);
void Apply(int id, const State& state, Property property);
// `owner`: the number of the form it belongs to, 0 for none.
void Show(int id, bool main, int owner);
void Hide(int id);
bool OnScreen(int id);
bool Active(int id);
void Activate(int id);
void Focus(int id);
bool HasFocus(int id);
void Announce(const std::string& text);

int NewTimer();
void StartTimer(int id, int ms);
void StopTimer(int id);

// The next event queued, if one is.
std::optional<Event> Take();
// Waits, letting the browser run, until an event is queued.
void WaitForEvent();
// Lets the browser deliver the input and timers waiting, then returns.
void Yield();

void ErrorBox(const std::string& title, const std::string& text);
int TextWidth(const TFont& font, const std::string& text);
bool LoadFonts();

}  // namespace ikt::forms::native::dom
