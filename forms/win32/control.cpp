/*
 * Gives controls their windows: creates them, carries changes of the form layer's state over to
 * them and routes the system's messages back to the objects. MakeWindow needs the parent's window
 * to exist; Attach then stores the object in the window's user data, where WindowProcedure finds
 * it again. From there Receive reacts, and Default passes on to the system control's own procedure
 * or to DefWindowProcW. A Container makes its children after its own window, lends them its
 * background brush and returns their notifications and colour requests to them through
 * HandToChild.
 */
#include "forms/win32/native.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

// System colours are looked up at each call, so the result follows the current settings. A
// COLORREF has red in its lowest byte: red 255, green 128, blue 0 gives 0x000080FF.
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

namespace {

// None has no index of its own; Handle can pass it while no solid brush exists, and the button
// face stands in.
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
    // An equal colour alone is no reason to skip: a plain colour whose brush is not made yet has
    // own_ null where one is needed, so the second test fails and the brush is created.
    if (color == color_ && (own_ != nullptr) == (color.Which() == TColor::SystemColor::None)) {
        return;
    }
    HBRUSH made =
        color.Which() == TColor::SystemColor::None ? CreateSolidBrush(ToColorRef(color)) : nullptr;
    if (own_ != nullptr) {
        DeleteObject(own_);
    }
    color_ = color;
    // Null for a system colour, which makes Handle turn to the system's brush.
    own_ = made;
}

// A system colour's brush belongs to the system and follows its colour settings.
HBRUSH Brush::Handle() const {
    if (own_ != nullptr) {
        return own_;
    }
    return GetSysColorBrush(SystemColorIndex(color_.Which()));
}

Part::Part(const State& state, Events& events, Container* parent)
    : state_(state), events_(events), parent_(parent) {
    if (parent_ != nullptr) {
        parent_->Adopt(*this);
    }
}

Part::~Part() {
    if (parent_ != nullptr) {
        parent_->Release(*this);
    }
    // Without a window nothing was tracked or attached, so there is nothing more to undo.
    if (window_ == nullptr) {
        return;
    }
    if (Backend* backend = TheBackend()) {
        backend->Untrack(*this);
        if (AccessibilityService* service = backend->Accessibility()) {
            service->Forget(window_);
        }
    }
    // Cleared before DestroyWindow: the messages sent during destruction then find no Part and
    // cannot call into a half-destroyed object.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    if (systemProcedure_ != nullptr) {
        // The control gets its own procedure back so that it sees its destruction messages and can
        // free its data; WindowProcedure would now send them to DefWindowProcW.
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
    }
    DestroyWindow(window_);
}

// The user data is cast as it is, so the window must be one where it holds a Part or zero.
Part* Part::FromWindow(HWND window) {
    return reinterpret_cast<Part*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The topmost part, the one without a parent, must be a Form: the cast does not check it.
Form& Part::OwnerForm() const {
    const Part* part = this;
    while (part->parent_ != nullptr) {
        part = part->parent_;
    }
    return const_cast<Form&>(static_cast<const Form&>(*part));
}

int Part::Dpi() const { return OwnerForm().FormDpi(); }

// The place scaled as a whole on the parent, so that a control in its parent's radio group's
// window stands at the same pixels as it would on the parent itself.
RECT Part::Placed() const {
    // Needs a parent. With a scaled left of 30 and a host origin of 20, the control stands at 10
    // in the host. Width and height are scaled by themselves, so controls of equal size stay equal
    // in pixels wherever they stand.
    const POINT origin = parent_->HostOf(*this).Origin;
    const Rect& bounds = state_.Bounds;
    const int left = Scale(bounds.Left) - origin.x, top = Scale(bounds.Top) - origin.y;
    return {left, top, left + Scale(bounds.Width), top + Scale(bounds.Height)};
}

// A second call does nothing. The state is read here in full, which is why Apply may ignore
// changes made before the window exists.
void Part::MakeWindow() {
    if (window_ != nullptr) {
        return;
    }
    const Kind kind = WindowKind();
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.Style;
    style |= state_.Visible ? DWORD{WS_VISIBLE} : 0;
    style |= state_.Enabled ? 0 : DWORD{WS_DISABLED};
    style |= state_.TabStop ? DWORD{WS_TABSTOP} : 0;
    const RECT placed = Placed();
    // Messages sent while the window is being created do not reach this object, as Attach links
    // the two only afterwards.
    HWND window =
        CreateWindowExW(kind.ExStyle, kind.ClassName, WindowText().c_str(), style, placed.left,
                        placed.top, placed.right - placed.left, placed.bottom - placed.top,
                        parent_->HostOf(*this).Window, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        throw EOutOfResources("Error creating window");
    }
    Attach(window, kind.SystemControl);
    WindowMade();
    TellAccessibility();
}

void Part::Attach(HWND window, bool systemControl) {
    window_ = window;
    if (Backend* backend = TheBackend()) {
        backend->Track(*this);
    }
    // Must come before the procedure is replaced: a message arriving in between would find no Part
    // and bypass the control's own procedure.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // A system control's messages come to this object first, found from the window's user data
    // as this program's own windows are: no lookup that would cost a call to the system.
    if (systemControl) {
        systemProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Part::WindowProcedure)));
    }
    // Sent last, when the window already leads to this object, so that an override of Receive can
    // see the font too.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(state_.Font, Dpi())),
                 FALSE);
}

// No exception may leave through the system's code that called this, so it is reported here and
// the message answered with 0.
LRESULT CALLBACK Part::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Part* part = FromWindow(window);
    if (part == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return part->Receive(message, wParam, lParam);
    } catch (...) {
        ReportEscapedError();
        return 0;
    }
}

// The class has no background brush, so erasing is up to the window's own handling of
// WM_ERASEBKGND. Returns 0 if the registration fails, as for a name already registered.
ATOM RegisterPlainClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass);
}

LRESULT Part::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS: {
            // The control finishes its own focus handling before the form layer hears of it and
            // perhaps reacts.
            const LRESULT result = Default(message, wParam, lParam);
            events_.FocusTaken();
            return result;
        }
        case WM_GETOBJECT:
            // The first request starts the accessibility service, which tells it about the tracked
            // parts, before the default handling below answers.
            AccessibleObjectAsked();
            break;
        default:
            break;
    }
    return Default(message, wParam, lParam);
}

LRESULT Part::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return systemProcedure_ != nullptr
               ? CallWindowProcW(systemProcedure_, window_, message, wParam, lParam)
               : DefWindowProcW(window_, message, wParam, lParam);
}

// Only the property's name is passed; the new value is read from state_, which must be changed
// before the call.
void Part::Apply(Property property) {
    if (window_ == nullptr) {
        return;
    }
    switch (property) {
        // Nothing to do for a window in general: Container deals with Color and CheckBox with
        // Checked in their own Apply.
        case Property::Name:
        case Property::Color:
        case Property::Checked:
            break;
        case Property::Bounds:
            Reposition();
            break;
        case Property::Font:
            SendMessageW(window_, WM_SETFONT,
                         reinterpret_cast<WPARAM>(FontHandle(state_.Font, Dpi())), TRUE);
            break;
        case Property::Text:
            SetWindowTextW(window_, WindowText().c_str());
            break;
        case Property::Visible:
            // SW_SHOWNA shows the control without activating it.
            ShowWindow(window_, state_.Visible ? SW_SHOWNA : SW_HIDE);
            break;
        case Property::Enabled:
            EnableWindow(window_, state_.Enabled);
            break;
        case Property::TabStop: {
            const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
            const LONG_PTR wanted =
                state_.TabStop ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP);
            if (wanted != style) {
                SetWindowLongPtrW(window_, GWL_STYLE, wanted);
            }
            break;
        }
        case Property::Accessible:
            TellAccessibility();
            break;
    }
}

void Part::Reposition() {
    if (window_ == nullptr) {
        return;
    }
    const RECT placed = Placed();
    SetWindowPos(window_, nullptr, placed.left, placed.top, placed.right - placed.left,
                 placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Bounds and font are the two things computed from the form's DPI, so the form must have its new
// DPI before this runs.
void Part::Rescale() {
    Apply(Property::Bounds);
    Apply(Property::Font);
}

// The form layer asks only while the form is active, by when its windows exist.
void Part::Focus() {
    // The whole form is made, not just this window, because a child's window needs its parent's
    // first.
    if (window_ == nullptr) {
        OwnerForm().MakeWindow();
    }
    ::SetFocus(window_);
}

// The null test matters: GetFocus returns null when no window of this thread has the focus, which
// would equal a window not yet made.
bool Part::HasFocus() const { return window_ != nullptr && GetFocus() == window_; }

// The background colour goes behind the letters and the returned brush fills the rest, so both
// come from the parent's one Brush. The caller must not delete the brush.
HBRUSH Part::SetParentColors(HDC dc) const {
    const Brush& background = parent_->Background();
    SetTextColor(dc, ToColorRef(state_.Font.Color));
    SetBkColor(dc, background.Color());
    return background.Handle();
}

Container::Container(const State& state, Events& events, Container* parent)
    : Part(state, events, parent), background_(state.Color) {}

// A colour is taken over even before the window exists; only the redrawing needs one.
void Container::Apply(Property property) {
    if (property == Property::Color) {
        background_.Set(Shown().Color);
        // The children painted in this colour follow it.
        if (Hwnd() != nullptr) {
            RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
        return;
    }
    Part::Apply(property);
    if (property == Property::Accessible && group_ != nullptr) {
        if (AccessibilityService* service = TheBackend()->Accessibility()) {
            group_->TellAccessibility(*service);
        }
    }
}

void Container::MakeWindow() {
    Part::MakeWindow();
    MakeChildren();
}

// The radio group's window is made first, so that its buttons' windows can go in it, and then
// goes below the others: a control that overlaps its rectangle stays in sight.
void Container::MakeChildren() {
    // Backend::MakeControl asks for this flag too: once it is set, a new control gets its window
    // at once instead of waiting for this loop.
    if (childrenMade_) {
        return;
    }
    background_.Set(Shown().Color);
    // Only a form with a named group gets a group window; on other containers HostOf places radio
    // buttons directly on the container.
    if (Shown().Kind == ControlKind::Form && !Shown().Accessible.Group.empty()) {
        group_ = std::make_unique<RadioGroup>(*this);
    }
    // From last to first, because a new child window goes below its siblings: A, B, C are created
    // as C, B, A and stand with C on top, just as MakeControl puts later controls above older
    // ones.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        (*child)->MakeWindow();
    }
    childrenMade_ = true;
    if (group_ != nullptr) {
        SetWindowPos(group_->Window(), HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // The group's window is new, so it has to be told its role and name now.
        TellAccessibility();
    }
}

// Window and origin belong together: MakeWindow creates the child in the one and Placed subtracts
// the other.
Container::Host Container::HostOf(const Part& child) const {
    if (group_ != nullptr && child.Shown().Kind == ControlKind::RadioButton) {
        return {group_->Window(), group_->Origin()};
    }
    return {Hwnd(), {0, 0}};
}

void Container::FitRadioGroup() {
    if (group_ != nullptr) {
        group_->Fit();
    }
}

void Container::Rescale() {
    Part::Rescale();
    // Before the children, since the radio buttons' places are computed from the group's origin.
    FitRadioGroup();
    for (Part* child : children_) {
        child->Rescale();
    }
}

// A control that names its radio buttons' group tells that group's window too.
void Container::TellAccessibility(AccessibilityService& service) {
    Part::TellAccessibility(service);
    if (group_ != nullptr) {
        group_->TellAccessibility(service);
    }
}

// Handles the messages that carry a child's window in lParam; an empty result means that the
// caller must handle the message itself.
std::optional<LRESULT> HandToChild(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND && message != WM_CTLCOLORSTATIC && message != WM_CTLCOLOREDIT &&
        message != WM_CTLCOLORBTN) {
        return std::nullopt;
    }
    auto window = reinterpret_cast<HWND>(lParam);
    // lParam is null when WM_COMMAND comes from a menu or an accelerator. The parent is compared
    // before the user data is read as a Part, so only direct children of this host count.
    Part* part =
        window != nullptr && GetParent(window) == host ? Part::FromWindow(window) : nullptr;
    if (part == nullptr) {
        return std::nullopt;
    }
    if (message == WM_COMMAND) {
        // The high word is the notification code, such as BN_CLICKED.
        part->Notified(HIWORD(wParam));
        return 0;
    }
    // A null brush means the child has no colours to set, and the default ones apply.
    if (HBRUSH brush = part->SetColors(reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
    }
    return std::nullopt;
}

// What the system tells this window about a child goes back to the child's own object.
LRESULT Container::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
    if (std::optional<LRESULT> handled = HandToChild(Hwnd(), message, wParam, lParam)) {
        return *handled;
    }
    switch (message) {
        case WM_ERASEBKGND: {
            RECT rect{};
            GetClientRect(Hwnd(), &rect);
            FillRect(reinterpret_cast<HDC>(wParam), &rect, background_.Handle());
            // Nonzero tells the system that the background is already erased.
            return 1;
        }
        case WM_SETFONT:
            // DefWindowProcW keeps no font for a plain window, so it is remembered here for
            // WM_GETFONT.
            font_ = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        default:
            break;
    }
    return Part::Receive(message, wParam, lParam);
}

}  // namespace native
}  // namespace ikt::forms
