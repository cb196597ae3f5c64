#include <algorithm>
#include <unordered_map>

#include "forms/application.h"
#include "forms/win32/native.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

namespace native {

void Deleter::operator()(Timer* part) const { delete part; }

namespace {

// The timers that exist, by their number: a tick is delivered only to one of them, even one that
// was waiting in the queue when its timer went.
std::unordered_map<UINT_PTR, Timer*>& Timers() {
    static std::unordered_map<UINT_PTR, Timer*> timers;
    return timers;
}

LRESULT CALLBACK TickProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        auto found = Timers().find(wParam);
        if (found != Timers().end()) {
            found->second->Tick();
        }
    } catch (...) {
        ReportEscapedError();
    }
    return 0;
}

// Every timer's ticks come to one message-only window.
HWND TickWindow() {
    static const HWND window = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = TickProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"IktTimers";
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, L"IktTimers", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

UINT_PTR nextTimer = 1;

}  // namespace

Timer::Timer(TTimer& owner) : owner_(owner), id_(nextTimer++) { Timers()[id_] = this; }

Timer::~Timer() {
    Stop();
    Timers().erase(id_);
}

// Setting the system's timer again restarts its countdown.
bool Timer::Start(int interval) {
    HWND window = TickWindow();
    running_ = window != nullptr &&
               SetTimer(window, id_, static_cast<UINT>(std::max(interval, 0)), nullptr) != 0;
    last_ = std::chrono::steady_clock::now();
    return running_;
}

void Timer::Stop() {
    if (running_) {
        KillTimer(TickWindow(), id_);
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
