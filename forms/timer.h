#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace ikt::forms {

// A timer that is switched rather than restarted: switching on a running timer changes nothing,
// switching on a stopped one puts the next tick a full interval later, switching off stops the
// ticks at once. When the system supplies no timer, switching on throws EOutOfResources.
class TTimer : public QObject {
public:
    explicit TTimer(QObject* parent);
    ~TTimer() override = default;

    void SetInterval(int ms) { timer_.setInterval(ms); }
    int Interval() const { return timer_.interval(); }
    void SetEnabled(bool enabled);
    bool Enabled() const { return timer_.isActive(); }
    // Milliseconds until the next tick; -1 when switched off.
    int RemainingTime() const { return timer_.remainingTime(); }

    std::function<void()> OnTimer;

protected:
    // Asks the system for the timer; false when it supplies none.
    virtual bool Start() {
        timer_.start();
        return timer_.isActive();
    }

private:
    QTimer timer_;
};

}  // namespace ikt::forms
