#include <unordered_map>

#include "forms/win32/native.h"

namespace ikt::forms::native {

namespace {

class ThreadTimer;

// The running timers by the number the system gave them: a tick goes only to a timer that still
// runs under that number.
std::unordered_map<UINT_PTR, ThreadTimer*>& RunningTimers() {
    static std::unordered_map<UINT_PTR, ThreadTimer*> running;
    return running;
}

// A timer of the thread, which needs no window: the message loops hand each tick to it.
class ThreadTimer final : public Timer {
public:
    explicit ThreadTimer(TimerEvents& events) : events_(events) {}
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;
    ~ThreadTimer() override { Stop(); }

    // Setting a running timer again under its number restarts its countdown.
    bool Start(int ms) override {
        UINT_PTR id = SetTimer(nullptr, id_, static_cast<UINT>(ms), &ThreadTimer::Ticked);
        if (id == 0) {
            Stop();
            return false;
        }
        if (id_ != 0 && id != id_) {
            RunningTimers().erase(id_);
        }
        id_ = id;
        RunningTimers()[id_] = this;
        return true;
    }

    void Stop() override {
        if (id_ != 0) {
            KillTimer(nullptr, id_);
            RunningTimers().erase(id_);
            id_ = 0;
        }
    }

private:
    static void CALLBACK Ticked(HWND, UINT, UINT_PTR id, DWORD) {
        try {
            auto found = RunningTimers().find(id);
            if (found != RunningTimers().end()) {
                found->second->events_.Tick();
            }
        } catch (...) {
            ReportEscapedError();
        }
    }

    TimerEvents& events_;
    UINT_PTR id_ = 0;  // 0 while stopped
};

}  // namespace

std::unique_ptr<Timer> Backend::MakeTimer(TimerEvents& events) {
    return std::make_unique<ThreadTimer>(events);
}

}  // namespace ikt::forms::native
