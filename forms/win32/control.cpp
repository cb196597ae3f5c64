#include <exception>

#include "forms/application.h"
#include "forms/win32/native.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

COLORREF ToColorRef(TColor color) {
    switch (color.Which()) {
        case TColor::SystemColor::Window:
            return GetSysColor(COLOR_WINDOW);
        case TColor::SystemColor::WindowText:
            return GetSysColor(COLOR_WINDOWTEXT);
        case TColor::SystemColor::BtnFace:
            return GetSysColor(COLOR_BTNFACE);
        case TColor::SystemColor::None:
            break;
    }
    return RGB(color.Red(), color.Green(), color.Blue());
}

namespace native {

void Deleter::operator()(Control* part) const { delete part; }

Control* PartOf(TWinControl* parent) {
    if (parent == nullptr) {
        throw Exception("A control needs a parent window");
    }
    return &parent->Native();
}

namespace {

int SystemColorIndex(TColor::SystemColor which) {
    switch (which) {
        case TColor::SystemColor::Window:
            return COLOR_WINDOW;
        case TColor::SystemColor::WindowText:
            return COLOR_WINDOWTEXT;
        case TColor::SystemColor::BtnFace:
        case TColor::SystemColor::None:
            break;
    }
    return COLOR_BTNFACE;
}

}  // namespace

Brush::~Brush() {
    if (own_ != nullptr) {
        DeleteObject(own_);
    }
}

void Brush::Set(TColor color) {
    HBRUSH made =
        color.Which() == TColor::SystemColor::None ? CreateSolidBrush(ToColorRef(color)) : nullptr;
    if (own_ != nullptr) {
        DeleteObject(own_);
    }
    color_ = color;
    own_ = made;
}

// A system colour's brush belongs to the system and follows its colour settings.
HBRUSH Brush::Handle() const {
    if (own_ != nullptr) {
        return own_;
    }
    return GetSysColorBrush(SystemColorIndex(color_.Which()));
}

// A control starts in its parent's font, as it would inherit it.
Control::Control(TControl& owner, Control* parent)
    : owner_(owner), parent_(parent), font_(parent != nullptr ? parent->font_ : TFont{}) {}

Control::~Control() {
    if (parent_ != nullptr && OwnerForm().lastFocus_ == this) {
        OwnerForm().lastFocus_ = nullptr;
    }
    if (window_ == nullptr) {
        return;
    }
    if (forms::Application != nullptr) {
        forms::Application->Native().Untrack(this);
    }
    ForgetAnnotations(window_);
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    if (systemProcedure_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
    }
    DestroyWindow(window_);
}

Control* Control::FromWindow(HWND window) {
    return reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND Control::Handle() {
    if (window_ == nullptr) {
        OwnerForm().MakeWindow();
    }
    return window_;
}

Form& Control::OwnerForm() {
    Control* control = this;
    while (control->parent_ != nullptr) {
        control = control->parent_;
    }
    return static_cast<Form&>(*control);
}

int Control::Dpi() const {
    const Control* control = this;
    while (control->parent_ != nullptr) {
        control = control->parent_;
    }
    return static_cast<const Form*>(control)->FormDpi();
}

void Control::Created() {
    if (!static_cast<WinControl*>(parent_)->ChildrenMade()) {
        return;
    }
    MakeWindow();
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::MakeWindow() {
    if (window_ != nullptr) {
        return;
    }
    const Kind kind = WindowKind();
    const WinControl::Host host = static_cast<const WinControl*>(parent_)->HostOf(*this);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.Style;
    style |= visible_ ? DWORD{WS_VISIBLE} : 0;
    style |= enabled_ ? 0 : DWORD{WS_DISABLED};
    style |= inTabOrder_ && IsTabStop() ? DWORD{WS_TABSTOP} : 0;
    HWND window = CreateWindowExW(
        kind.ExStyle, kind.ClassName, text_.c_str(), style, Scale(designed_.Left) - host.Origin.x,
        Scale(designed_.Top) - host.Origin.y, Scale(designed_.Width), Scale(designed_.Height),
        host.Window, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        throw EOutOfResources("Error creating window");
    }
    Attach(window, kind.SystemControl);
    WindowMade();
    ApplyAnnotations();
}

void Control::Attach(HWND window, bool systemControl) {
    window_ = window;
    if (forms::Application != nullptr) {
        forms::Application->Native().Track(this);
    }
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // A system control's messages come to this object first, found from the window's user data
    // as this program's own windows are: no lookup that would cost a call to the system.
    if (systemControl) {
        systemProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Control::WindowProcedure)));
    }
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font_, Dpi())), FALSE);
}

LRESULT CALLBACK Control::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* control = FromWindow(window);
    if (control == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return control->Receive(message, wParam, lParam);
    } catch (...) {
        ReportEscapedError();
        return 0;
    }
}

LRESULT Control::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS:
            OwnerForm().lastFocus_ = this;
            break;
        case WM_GETOBJECT:
            // An assistive tool is asking; the system's own accessible object answers.
            if (forms::Application != nullptr) {
                forms::Application->Native().StartAccessibility();
            }
            break;
        default:
            break;
    }
    return Default(message, wParam, lParam);
}

LRESULT Control::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return systemProcedure_ != nullptr
               ? CallWindowProcW(systemProcedure_, window_, message, wParam, lParam)
               : DefWindowProcW(window_, message, wParam, lParam);
}

void Control::Place(const Bounds& bounds) {
    designed_ = bounds;
    Reposition();
}

// The place scaled as a whole on the parent, so that a control in its parent's radio group's
// window stands at the same pixels as it would on the parent itself.
void Control::Reposition() {
    if (window_ == nullptr) {
        return;
    }
    const POINT origin = static_cast<const WinControl*>(parent_)->HostOf(*this).Origin;
    SetWindowPos(window_, nullptr, Scale(designed_.Left) - origin.x,
                 Scale(designed_.Top) - origin.y, Scale(designed_.Width), Scale(designed_.Height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::ApplyFont(const TFont& font) {
    font_ = font;
    if (window_ != nullptr) {
        SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(font, Dpi())), TRUE);
    }
}

void Control::SetText(std::wstring text) {
    text_ = std::move(text);
    if (window_ != nullptr) {
        SetWindowTextW(window_, text_.c_str());
    }
}

void Control::Rescale() {
    Place(designed_);
    ApplyFont(font_);
}

void Control::GiveUpFocus() {
    HWND focus = GetFocus();
    if (window_ != nullptr && focus != nullptr && (focus == window_ || IsChild(window_, focus))) {
        OwnerForm().FocusPast(*this);
    }
}

// The focus goes on first, as it does when a focused control is hidden or greyed out.
void Control::Show(bool visible) {
    if (!visible) {
        GiveUpFocus();
    }
    visible_ = visible;
    if (window_ != nullptr) {
        ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
    }
}

void Control::Enable(bool enabled) {
    if (!enabled) {
        GiveUpFocus();
    }
    enabled_ = enabled;
    if (window_ != nullptr) {
        EnableWindow(window_, enabled);
    }
}

// In a form that is not the active window the control becomes the one that gets the focus when
// the form is activated; setting it now would activate the form.
void Control::TakeFocus() {
    Form& form = OwnerForm();
    if (window_ != nullptr && GetActiveWindow() == form.Window()) {
        ::SetFocus(window_);
    } else {
        form.lastFocus_ = this;
    }
}

void Control::SetInTabOrder(bool inTabOrder) {
    inTabOrder_ = inTabOrder;
    UpdateTabStop();
}

void Control::UpdateTabStop() {
    if (window_ == nullptr) {
        return;
    }
    LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    LONG_PTR wanted = inTabOrder_ && IsTabStop() ? style | WS_TABSTOP
                                                 : style & ~static_cast<LONG_PTR>(WS_TABSTOP);
    if (wanted != style) {
        SetWindowLongPtrW(window_, GWL_STYLE, wanted);
    }
}

HBRUSH Control::ParentColors(HDC dc) const {
    const Brush& background = static_cast<const WinControl*>(parent_)->Background();
    SetTextColor(dc, ToColorRef(font_.Color));
    SetBkColor(dc, background.Color());
    return background.Handle();
}

WinControl::WinControl(TControl& owner, Control* parent, TColor color)
    : Control(owner, parent), background_(color) {}

void WinControl::SetColor(TColor color) {
    background_.Set(color);
    // The children painted in this colour follow it.
    if (Window() != nullptr) {
        RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void WinControl::MakeWindow() {
    Control::MakeWindow();
    MakeChildren();
}

// The radio group's window is made first, so that its buttons' windows can go in it, and then
// goes below the others: a control that overlaps its rectangle stays in sight.
void WinControl::MakeChildren() {
    if (childrenMade_) {
        return;
    }
    const auto& owner = static_cast<TWinControl&>(Owner());
    if (!IsRadioGroup() && !owner.RadioGroupName().empty()) {
        group_ = std::make_unique<RadioGroup>(*this);
    }
    const std::vector<TControl*>& children = owner.Controls();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->Native().MakeWindow();
    }
    childrenMade_ = true;
    if (group_ != nullptr) {
        SetWindowPos(group_->Window(), HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ApplyAnnotations();
    }
}

WinControl::Host WinControl::HostOf(const Control& child) const {
    if (group_ != nullptr && dynamic_cast<const RadioButton*>(&child) != nullptr) {
        return {group_->Window(), group_->Origin()};
    }
    return {Window(), {0, 0}};
}

void WinControl::FitRadioGroup() {
    if (group_ != nullptr) {
        group_->Fit();
    }
}

void WinControl::Rescale() {
    Control::Rescale();
    for (TControl* child : static_cast<TWinControl&>(Owner()).Controls()) {
        child->Native().Rescale();
    }
}

std::optional<LRESULT> HandToChild(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND && message != WM_CTLCOLORSTATIC && message != WM_CTLCOLOREDIT &&
        message != WM_CTLCOLORBTN) {
        return std::nullopt;
    }
    auto window = reinterpret_cast<HWND>(lParam);
    Control* control =
        window != nullptr && GetParent(window) == host ? Control::FromWindow(window) : nullptr;
    if (control == nullptr) {
        return std::nullopt;
    }
    if (message == WM_COMMAND) {
        control->Command(HIWORD(wParam));
        return 0;
    }
    if (HBRUSH brush = control->Colors(reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
    }
    return std::nullopt;
}

// What the system tells this window about a child goes back to the child's own object.
LRESULT WinControl::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    if (std::optional<LRESULT> handled = HandToChild(Window(), message, wParam, lParam)) {
        return *handled;
    }
    switch (message) {
        case WM_ERASEBKGND: {
            RECT rect{};
            GetClientRect(Window(), &rect);
            FillRect(reinterpret_cast<HDC>(wParam), &rect, background_.Handle());
            return 1;
        }
        default:
            break;
    }
    return Control::Receive(message, wParam, lParam);
}

}  // namespace native

void TControl::SetName(std::string_view name) { name_ = name; }

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->Place({left, top, width, height});
}

int TControl::Left() const { return native_->Current().Left; }
int TControl::Top() const { return native_->Current().Top; }
int TControl::Width() const { return native_->Current().Width; }
int TControl::Height() const { return native_->Current().Height; }

void TControl::SetFont(const TFont& font) {
    font_ = font;
    native_->ApplyFont(font);
}

void TControl::SetVisible(bool visible) { native_->Show(visible); }
bool TControl::Visible() const { return native_->Shown(); }

void TControl::SetEnabled(bool enabled) { native_->Enable(enabled); }
bool TControl::Enabled() const { return native_->IsEnabled(); }

void TControl::SetTabOrder(int order) {
    tabOrder_ = order;
    native_->SetInTabOrder(order != NoTabStop);
}

void TControl::SetFocus() { native_->TakeFocus(); }

bool TControl::Focused() const {
    return native_->Window() != nullptr && GetFocus() == native_->Window();
}

void TControl::SetAccessibleName(std::string_view text) { native_->Annotate(true, text); }

void TControl::SetAccessibleDescription(std::string_view text) { native_->Annotate(false, text); }

void TWinControl::SetColor(TColor color) {
    color_ = color;
    static_cast<native::WinControl&>(Native()).SetColor(color);
}

}  // namespace ikt::forms
