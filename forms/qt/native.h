#pragma once

// The Qt back end's parts of the form layer, for the back end itself and for the tests that
// drive the Qt widgets directly. Each control is a widget of its kind that shows the state the
// form layer keeps and reports to it what the user did.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <string_view>

#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/native.h"
#include "forms/panel.h"
#include "forms/radio_button.h"
#include "forms/timer.h"
#include "runtime/cp1250.h"

class QButtonGroup;

namespace ikt::forms {

inline QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
// A Windows-1250 text as Qt draws it, for tests.
inline QString FromWindows1250(std::string_view text) { return FromUtf8(Cp1250ToUtf8(text)); }
QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
// Starts fontconfig, which reads its configuration and its caches of the system's faces, on a
// thread of its own: called before the toolkit starts, it runs while the toolkit connects to the
// display. RegisterTahoma waits for it.
void StartFontconfig();
// Whether a caption in `font` is drawn a second time one pixel to the right. The Tahoma Bold
// that Debian ships puts down no more ink than its regular face at the layout's sizes; drawn
// twice it looks as bold as it is meant to, and keeps its own widths. The ink of the last
// letter stays inside the advance, so a caption still fits the width it was laid out in.
bool DrawsBoldTwice(const QFont& font);

namespace native {

// Gives assistive tools the form layer's own accounts of its widgets; once is enough.
void InstallAccessibility();

// What every widget of the back end has: the state it shows and where it reports.
class Part : public Control {
public:
    Part(QWidget& widget, const State& state, Events& events)
        : widget_(widget), state_(state), events_(events) {}
    QWidget& Widget() const { return widget_; }
    const State& Shown() const { return state_; }
    Events& Report() const { return events_; }

    void Apply(Property property) override;
    void Focus() override { widget_.setFocus(Qt::OtherFocusReason); }
    bool HasFocus() const override { return widget_.hasFocus(); }

    static Part* Of(QObject* widget) { return dynamic_cast<Part*>(widget); }

protected:
    // The text and check, which only some kinds show.
    virtual void ApplyText() {}
    virtual void ApplyChecked() {}
    // A key the form layer may use; true when it did.
    bool Offer(const QKeyEvent& event);

private:
    QWidget& widget_;
    const State& state_;
    Events& events_;
};

class Memo final : public QPlainTextEdit, public Part {
public:
    Memo(const State& state, Events& events, QWidget* parent);

protected:
    void ApplyText() override;
};

class Label final : public QLabel, public Part {
public:
    Label(const State& state, Events& events, QWidget* parent);

protected:
    void ApplyText() override { setText(FromUtf8(Shown().Text)); }
    void paintEvent(QPaintEvent* event) override;
};

class Button final : public QPushButton, public Part {
public:
    Button(const State& state, Events& events, QWidget* parent);

protected:
    void ApplyText() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The tick box and the radio button leave their check to the form layer: a click only reports.
class CheckBox final : public QCheckBox, public Part {
public:
    CheckBox(const State& state, Events& events, QWidget* parent);

protected:
    void ApplyChecked() override { setChecked(Shown().Checked); }
    void nextCheckState() override {}
    // The whole laid-out rectangle takes clicks, its edges included.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class RadioButton final : public QRadioButton, public Part {
public:
    RadioButton(const State& state, Events& events, QWidget* parent);
    // The buttons of this one's parent, which assistive tools see as its group.
    QButtonGroup* ButtonGroup() const { return group_; }

protected:
    void ApplyText() override { setText(FromUtf8(Shown().Text)); }
    void ApplyChecked() override { setChecked(Shown().Checked); }
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QButtonGroup* group_;
};

class Panel final : public QFrame, public Part {
public:
    Panel(const State& state, Events& events, QWidget* parent);
};

class Form final : public QWidget, public Window {
public:
    Form(const State& state, Events& events);

    const State& Shown() const { return part_.Shown(); }

    void Apply(Property property) override;
    void Focus() override { setFocus(Qt::OtherFocusReason); }
    bool HasFocus() const override { return hasFocus(); }
    void Show(Window* owner) override;
    void Hide() override { hide(); }
    bool OnScreen() const override;
    bool Active() const override { return isActiveWindow(); }
    void Activate() override { activateWindow(); }
    // Tells assistive tools `text` as a notification of this form.
    void Announce(const std::string& text) override { Announce(FromUtf8(text)); }
    void Announce(const QString& text);

    // Whether input to it is held back, while another form is modal.
    bool Blocked() const { return !Shown().Enabled; }
    QObject* Announcer() const { return announcer_; }
    const QString& Announcement() const { return announcement_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Kept above `owner` while shown, as its dialog; null: a window of its own.
    void SetOwner(QWidget* owner);

    Part part_;
    QObject* announcer_;
    QString announcement_;
};

class PreciseTimer final : public Timer {
public:
    explicit PreciseTimer(TimerEvents& events);
    bool Start(int ms) override;
    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace native

// The widget behind a control, for tests that drive it as a user would.
inline QWidget* QtWidget(const TControl* control) {
    if (auto* form = dynamic_cast<native::Form*>(&control->Native())) {
        return form;
    }
    return &static_cast<native::Part&>(control->Native()).Widget();
}
inline QPlainTextEdit* QtWidget(const TMemo* memo) {
    return static_cast<native::Memo*>(&memo->Native());
}
inline QLabel* QtWidget(const TLabel* label) {
    return static_cast<native::Label*>(&label->Native());
}
inline QPushButton* QtWidget(const TButton* button) {
    return static_cast<native::Button*>(&button->Native());
}
inline QCheckBox* QtWidget(const TCheckBox* box) {
    return static_cast<native::CheckBox*>(&box->Native());
}
inline native::RadioButton* QtWidget(const TRadioButton* radio) {
    return static_cast<native::RadioButton*>(&radio->Native());
}

}  // namespace ikt::forms
