#include "forms/win32/native.h"
#include "runtime/exceptions.h"

namespace ikt::forms::native {

// Made where its buttons will stand, so that none of them has to move once made.
RadioGroup::RadioGroup(Container& holder) : holder_(holder), placed_(Wanted()) {
    static const ATOM groupClass = RegisterPlainClass(L"IktRadioGroup", WindowProcedure);
    const bool shown = !IsRectEmpty(&placed_);
    window_ = CreateWindowExW(
        WS_EX_CONTROLPARENT, MAKEINTATOM(groupClass), L"",
        WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (shown ? DWORD{WS_VISIBLE} : 0),
        placed_.left, placed_.top, placed_.right - placed_.left, placed_.bottom - placed_.top,
        holder.Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) {
        throw EOutOfResources("Error creating window");
    }
}

// Its buttons' windows are gone by now: a control destroys its own before its parent's.
RadioGroup::~RadioGroup() {
    if (Backend* backend = TheBackend();
        backend != nullptr && backend->Accessibility() != nullptr) {
        backend->Accessibility()->Forget(window_);
    }
    DestroyWindow(window_);
}

std::vector<Part*> RadioGroup::Buttons() const {
    std::vector<Part*> buttons;
    for (Part* child : holder_.Children()) {
        if (child->Shown().Kind == ControlKind::RadioButton) {
            buttons.push_back(child);
        }
    }
    return buttons;
}

// The union of the shown buttons' rectangles, each scaled as the button's own window is; empty
// with none shown.
RECT RadioGroup::Wanted() const {
    RECT wanted{};
    for (const Part* button : Buttons()) {
        const Rect& at = button->Shown().Bounds;
        if (!button->Shown().Visible || at.Width <= 0 || at.Height <= 0) {
            continue;
        }
        const int left = holder_.Scale(at.Left), top = holder_.Scale(at.Top);
        const RECT rect{left, top, left + holder_.Scale(at.Width), top + holder_.Scale(at.Height)};
        UnionRect(&wanted, &wanted, &rect);
    }
    return wanted;
}

// Each button's window moves by as much as this one, the other way, and stays where it was.
void RadioGroup::Fit() {
    const RECT wanted = Wanted();
    if (EqualRect(&wanted, &placed_)) {
        return;
    }
    placed_ = wanted;
    const UINT show = IsRectEmpty(&wanted) ? SWP_HIDEWINDOW : SWP_SHOWWINDOW;
    SetWindowPos(window_, nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
                 wanted.bottom - wanted.top, SWP_NOZORDER | SWP_NOACTIVATE | show);
    for (Part* button : Buttons()) {
        button->Reposition();
    }
}

// The holder's children's messages go back to them as through a panel; the background is the
// holder's, so that nothing of this window shows.
LRESULT CALLBACK RadioGroup::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    try {
        if (std::optional<LRESULT> handled = HandToChild(window, message, wParam, lParam)) {
            return *handled;
        }
        switch (message) {
            case WM_ERASEBKGND:
                if (auto* holder = static_cast<Container*>(Part::FromWindow(GetParent(window)))) {
                    RECT rect{};
                    GetClientRect(window, &rect);
                    FillRect(reinterpret_cast<HDC>(wParam), &rect, holder->Background().Handle());
                    return 1;
                }
                break;
            case WM_GETOBJECT:
                AccessibleObjectAsked();
                break;
            default:
                break;
        }
    } catch (...) {
        ReportEscapedError();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace ikt::forms::native
