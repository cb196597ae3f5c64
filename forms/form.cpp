#include "forms/form.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "forms/application.h"
#include "runtime/cp1250.h"

namespace ikt::forms {

// Until its layout places it, a form stands in the screen's corner at a size that shows it.
TForm::TForm() : TWinControl(nullptr, native::ControlKind::Form) {
    Change().Bounds = {0, 0, 320, 240};
    Application->forms_.push_back(this);
}

// The controls go while the form is still whole, so that each can take itself off its focus.
TForm::~TForm() {
    DestroyContents();
    std::erase(Application->forms_, this);
    std::erase(Application->created_, this);
    if (Application->mainForm_ == this) {
        Application->mainForm_ = nullptr;
    }
}

void TForm::SetCaption(std::string_view text) {
    caption_ = text;
    SetText(text);
}

void TForm::SetDesignedPosition(int left, int top) {
    native::Rect bounds = State().Bounds;
    SetBounds(left, top, bounds.Width, bounds.Height);
}

void TForm::SetClientSize(int width, int height) {
    native::Rect bounds = State().Bounds;
    SetBounds(bounds.Left, bounds.Top, width, height);
}

void TForm::Show() { ShowOwnedBy(nullptr); }

void TForm::SetVisible(bool visible) {
    if (visible) {
        Show();
    } else {
        Hide();
    }
}

// OnShow runs first: a form it shows modally comes up first and alone. Once the program is told
// to end, this one stays off screen.
void TForm::ShowOwnedBy(TForm* owner) {
    if (Visible()) {
        return;
    }
    RunEventHandler(OnShow);
    if (Visible() || (Application != nullptr && Application->Terminated())) {
        return;
    }
    Change().Visible = true;
    ApplyHeldBack();
    Window().Show(owner != nullptr ? &owner->Window() : nullptr);
}

void TForm::Hide() {
    if (!Visible()) {
        return;
    }
    Change().Visible = false;
    Window().Hide();
}

void TForm::Close() { CloseRequested(); }

void TForm::Announce(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (!announcements_.empty()) {
        const char last = announcements_.back();
        announcements_ += std::string_view(".?!:").find(last) != std::string_view::npos ||
                                  announcements_.ends_with("\xE2\x80\xA6")
                              ? " "
                              : ". ";
    }
    announcements_ += Cp1250ToUtf8(text);
    if (!InEventHandler()) {
        TellAnnouncements();
    }
}

void TForm::TellAnnouncements() {
    if (!announcements_.empty()) {
        Window().Announce(std::exchange(announcements_, {}));
    }
}

// The close goes ahead only once OnClose has run to its end; an error in it keeps the form
// open. The main form stays on screen until the program ends and destroys it; a modal one is
// hidden by ShowModal once the other forms take input again, so that the activation passes
// back to them.
void TForm::CloseRequested() {
    TCloseAction action = TCloseAction::caHide;
    if (OnClose && !RunEventHandler([&] { OnClose(action); })) {
        return;
    }
    if (action == TCloseAction::caNone) {
        return;
    }
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    } else if (!modalDone_) {
        modalDone_ = true;
        Application->Native().ExitLoop();
    } else {
        Hide();
    }
}

// The other forms take no input until this one closes; then the window that was active before
// it is active again, as the platform does for the owner of a dialog. Owned by the main form
// while that is on screen, as a dialog is: kept above it and minimised with it, with no taskbar
// entry of its own. Before the main form is shown it stands alone.
void TForm::ShowModal() {
    TApplication& application = *Application;
    TForm* before = application.ActiveForm();
    TForm* outer = std::exchange(application.modalForm_, this);
    std::vector<TForm*> blocked;
    for (TForm* form : application.forms_) {
        if (form != this && form->Visible() && form->Enabled()) {
            blocked.push_back(form);
        }
    }
    auto setInput = [&](bool enabled) {
        for (TForm* form : blocked) {
            form->Change().Enabled = enabled;
            form->Apply(native::Property::Enabled);
        }
    };
    auto setModal = [&](bool modal) {
        Change().Accessible.Modal = modal;
        Change().Accessible.Role =
            modal ? native::AccessibleRole::Dialog : native::AccessibleRole::Window;
        Apply(native::Property::Accessible);
    };
    const bool wasDone = std::exchange(modalDone_, false);
    // Told a window again while still on screen, so that the change is not held back.
    auto end = [&] {
        setInput(true);
        setModal(false);
        Hide();
        modalDone_ = wasDone;
        application.modalForm_ = outer;
    };
    try {
        setModal(true);
        setInput(false);
        TForm* main = application.MainForm();
        const bool owned = main != nullptr && main != this && main->Window().OnScreen();
        ShowOwnedBy(owned ? main : nullptr);
        TEventLoopScope loop;
        while (Visible() && !modalDone_ && !application.Terminated()) {
            if (!application.Native().RunLoop()) {
                application.Terminate();
            }
        }
    } catch (...) {
        end();
        throw;
    }
    end();
    // A form shown modally below this one that was closed meanwhile ended this one's loop, not
    // its own: it ends now.
    if (outer != nullptr && outer->modalDone_) {
        application.Native().ExitLoop();
    }
    if (before != nullptr && before != this && before->Visible()) {
        before->Window().Activate();
    }
}

// An activated form gives the focus back to the control that last held it, or, if that one is
// out of reach now, to the next one; the first time to the first control in its tab order.
void TForm::Activated() {
    TControl* last = focus_;
    if (last != nullptr && Reachable(*last)) {
        last->native_->Focus();
        return;
    }
    FocusFrom(last, true, last);
}

void TForm::FocusTo(TControl& control) {
    focus_ = &control;
    if (Active() && Reachable(control)) {
        control.native_->Focus();
    }
}

// Shown and enabled, itself and every parent up to the form.
bool TForm::Reachable(const TControl& control) const {
    for (const TControl* part = &control; part != nullptr && part != this; part = part->Parent()) {
        if (!part->Visible() || !part->Enabled()) {
            return false;
        }
    }
    return true;
}

namespace {

bool Inside(const TControl* control, const TControl* container) {
    for (; control != nullptr; control = control->Parent()) {
        if (control == container) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TForm::FocusFrom(const TControl* from, bool forward, const TControl* leaving) {
    const std::vector<TControl*> chain = TabChain();
    const auto count = static_cast<std::ptrdiff_t>(chain.size());
    std::ptrdiff_t start = forward ? -1 : count;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (chain[static_cast<std::size_t>(i)] == from) {
            start = i;
        }
    }
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        std::ptrdiff_t at = ((start + (forward ? step : -step)) % count + count) % count;
        TControl* candidate = chain[static_cast<std::size_t>(at)];
        if (!Inside(candidate, leaving) && candidate->State().TabStop && Reachable(*candidate)) {
            FocusTo(*candidate);
            return;
        }
    }
    if (leaving != nullptr) {
        focus_ = nullptr;
        if (Active()) {
            native_->Focus();
        }
    }
}

void TForm::FocusNext(bool forward) { FocusFrom(focus_, forward, nullptr); }

// Only where the focus is on `leaving` or inside it: the focus a hidden form will give at its
// activation moves on too.
void TForm::FocusPast(TControl& leaving) {
    if (Inside(focus_, &leaving)) {
        FocusFrom(focus_, true, &leaving);
    }
}

void TForm::Forget(const TControl& control) {
    if (focus_ == &control) {
        focus_ = nullptr;
    }
}

}  // namespace ikt::forms
