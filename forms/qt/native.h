#pragma once

// The Qt back end's parts of the form layer, for the back end itself and for the tests that
// drive the Qt widgets directly.

#include <QApplication>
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
#include "forms/panel.h"
#include "forms/qt/deferred.h"
#include "forms/radio_button.h"
#include "forms/timer.h"

class QButtonGroup;
class QEventLoop;

namespace ikt::forms {

// Every text the program shows is Windows-1250 bytes; this is the one place that turns them into
// what Qt draws.
QString FromWindows1250(std::string_view text);
QColor ToQColor(TColor color);
// Gives roles of a widget's palette a colour, leaving the others as they are.
void SetPaletteColor(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                     TColor color);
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

// A control's widget, which knows the control it belongs to.
class Control {
public:
    explicit Control(TControl& owner) : owner_(owner) {}
    virtual ~Control() = default;
    virtual QWidget& Widget() = 0;
    TControl& Owner() const { return owner_; }

private:
    TControl& owner_;
};

class Memo final : public QPlainTextEdit, public Control, public Deferred {
public:
    Memo(TMemo& owner, QWidget* parent);
    QWidget& Widget() override { return *this; }
    // Shows the owner's lines in the memo's font.
    void Apply() override;

protected:
    void changeEvent(QEvent* event) override;
};

class Label final : public QLabel, public Control, public Deferred {
public:
    Label(TLabel& owner, QWidget* parent);
    QWidget& Widget() override { return *this; }
    // Sizes the label to its text.
    void Apply() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Button final : public QPushButton, public Control {
public:
    Button(TButton& owner, QWidget* parent);
    QWidget& Widget() override { return *this; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class CheckBox final : public QCheckBox, public Control {
public:
    CheckBox(TCheckBox& owner, QWidget* parent) : QCheckBox(parent), Control(owner) {}
    QWidget& Widget() override { return *this; }

protected:
    // The whole laid-out rectangle takes clicks, its edges included.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class RadioButton final : public QRadioButton, public Control {
public:
    RadioButton(TRadioButton& owner, QWidget* parent);
    QWidget& Widget() override { return *this; }
    // The buttons of this one's group, in creation order.
    QList<QAbstractButton*> Group() const;
    QButtonGroup* ButtonGroup() const { return group_; }

protected:
    // The whole laid-out rectangle takes clicks, not only the indicator and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateTabStop();
    void MoveWithinGroup(int step);

    QButtonGroup* group_;
};

class Panel final : public QFrame, public Control {
public:
    Panel(TPanel& owner, QWidget* parent);
    QWidget& Widget() override { return *this; }
};

class Form final : public QWidget, public Control {
public:
    explicit Form(TForm& owner);
    ~Form() override;
    QWidget& Widget() override { return *this; }
    void RunModalLoop();
    // Kept above `owner` while shown, as its dialog; null: a window of its own.
    void SetOwner(QWidget* owner);
    // The focus chain from the controls' tab orders, a panel's own controls at its place.
    void UpdateTabChain();
    // Tells assistive tools `text` as a notification of this form, with whatever else the
    // same event tells.
    void Announce(const QString& text);
    QObject* Announcer() const { return announcer_; }
    const QString& Announcement() const { return announcement_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QEventLoop* modalLoop_ = nullptr;
    void TellPending();

    QObject* announcer_;
    QString announcement_;
    QStringList pending_;
};

class Timer {
public:
    explicit Timer(TTimer& owner);
    QTimer timer;
};

}  // namespace native

// The widget behind a control, for tests that drive it as a user would.
inline QWidget* QtWidget(const TControl* control) { return &control->Native().Widget(); }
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
