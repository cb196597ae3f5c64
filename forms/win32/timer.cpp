#include <algorithm>
#include <unordered_map>

#include "forms/application.h"
#include "forms/win32/native.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

namespace native {

void Deleter::operator()(Timer* part) const { delete part; }

namespace {

// The running timers by the number the system gave them: a tick goes only to a timer that still
// runs under that number.
std::unordered_map<UINT_PTR, Timer*>& RunningTimers() {
    static std::unordered_map<UINT_PTR, Timer*> running;
    return running;
}

// The thread's timers need no window: the message loops hand each tick here.
void CALLBACK TickProcedure(HWND, UINT, UINT_PTR id, DWORD) {
    try {
        auto found = RunningTimers().find(id);
        if (found != RunningTimers().end()) {
            found->second->Tick();
        }
    } catch (...) {
        ReportEscapedError();
    }
}

}  // namespace

Timer::Timer(TTimer& owner) : owner_(owner) {}

Timer::~Timer() { Stop(); }

// Setting a running timer again under its number restarts its countdown.
bool Timer::Start(int interval) {
    UINT_PTR id = SetTimer(nullptr, running_ ? id_ : 0, static_cast<UINT>(std::max(interval, 0)),
                           TickProcedure);
    if (id == 0) {
        Stop();
        return false;
    }
    if (running_ && id != id_) {
        RunningTimers().erase(id_);
    }
    id_ = id;
    running_ = true;
    RunningTimers()[id_] = this;
    last_ = std::chrono::steady_clock::now();
    return true;
}

void Timer::Stop() {
    if (running_) {
        KillTimer(nullptr, id_);
        RunningTimers().erase(id_);
        running_ = false;
    }
}

int Timer::Remaining(int interval) const {
    if (!running_) {
        return -1;
    }
    auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - last_)
                      .count();
    return static_cast<int>(std::clamp<long long>(interval - passed, 0, std::max(interval, 0)));
}

void Timer::Tick() {
    last_ = std::chrono::steady_clock::now();
    RunEventHandler(owner_.OnTimer);
}

Ptr<Timer> MakeTimer(TTimer& owner) { return Ptr<Timer>(new Timer(owner)); }

}  // namespace native

// A new interval on a running timer starts its countdown afresh.
void TTimer::SetInterval(int ms) {
    interval_ = ms;
    if (native_->Running()) {
        native_->Start(ms);
    }
}

bool TTimer::Enabled() const { return native_->Running(); }

int TTimer::RemainingTime() const { return native_->Remaining(interval_); }

void TTimer::SetEnabled(bool enabled) {
    if (!enabled) {
        native_->Stop();
        return;
    }
    if (native_->Running()) {
        return;
    }
    if (!Start()) {
        throw EOutOfResources("Not enough timers available");
    }
}

bool TTimer::Start() { return native_->Start(interval_); }

}  // namespace ikt::forms
