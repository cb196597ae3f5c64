#pragma once

#include <memory>

namespace ikt::forms {
class TTimer;
}  // namespace ikt::forms

namespace ikt::forms::native {

// The back end's parts: the toolkit's widgets, timers and application object, or the system's
// windows, timers and message loop. Only the back end knows them.
class Control;
class Timer;
class Application;

// Frees a back end's part; the back end defines it where its parts are complete.
struct Deleter {
    void operator()(Control* part) const;
    void operator()(Timer* part) const;
    void operator()(Application* part) const;
};

template <typename Part>
using Ptr = std::unique_ptr<Part, Deleter>;

// The back end's part of a timer, made for it.
Ptr<Timer> MakeTimer(TTimer& owner);

}  // namespace ikt::forms::native
