#include <algorithm>
#include <memory>

#include "forms/win32/native.h"

// Defines the identifiers of the accessibility interfaces and properties here.
#include <initguid.h>
#include <oleacc.h>

namespace ikt::forms::native {

namespace {

const DWORD Client = static_cast<DWORD>(OBJID_CLIENT);

// The automation service's own properties of an element's place in its set, which screen
// readers read as "3 of 7"; the system's accessibility service takes them as annotations too.
// {33d1dc54-641e-4d76-a6b1-13f341c1f896}, {1600d33c-3b9f-4369-9431-aa293f344cf1}
constexpr GUID PositionInSet = {
    0x33d1dc54, 0x641e, 0x4d76, {0xa6, 0xb1, 0x13, 0xf3, 0x41, 0xc1, 0xf8, 0x96}};
constexpr GUID SizeOfSet = {
    0x1600d33c, 0x3b9f, 0x4369, {0x94, 0x31, 0xaa, 0x29, 0x3f, 0x34, 0x4c, 0xf1}};

const MSAAPROPID& PropertyOf(AccessibilityService::Fact fact) {
    switch (fact) {
        case AccessibilityService::Fact::Role:
            return PROPID_ACC_ROLE;
        case AccessibilityService::Fact::Name:
            return PROPID_ACC_NAME;
        case AccessibilityService::Fact::Description:
            return PROPID_ACC_DESCRIPTION;
        case AccessibilityService::Fact::PositionInSet:
            return PositionInSet;
        case AccessibilityService::Fact::SizeOfSet:
            break;
    }
    return SizeOfSet;
}

// A notification through the system's automation service, which screen readers read out
// without the focus moving. Windows 10 and later have it; elsewhere nothing is told. Its
// libraries are loaded at the first notification.
void Notify(HWND window, const std::wstring& text) {
    // The provider is only handed on and released: as an IUnknown, no automation header is needed.
    using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    using AllocString = BSTR(WINAPI*)(const OLECHAR*);
    using FreeString = void(WINAPI*)(BSTR);
    struct Service {
        HostProvider hostProvider = nullptr;
        RaiseNotification raise = nullptr;
        AllocString allocString = nullptr;
        FreeString freeString = nullptr;
    };
    static const Service service = [] {
        Service found;
        HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
        HMODULE strings = LoadLibraryW(L"oleaut32.dll");
        if (automation == nullptr || strings == nullptr) {
            return found;
        }
        auto lookup = [](HMODULE module, const char* name) {
            return reinterpret_cast<void*>(GetProcAddress(module, name));
        };
        found.hostProvider =
            reinterpret_cast<HostProvider>(lookup(automation, "UiaHostProviderFromHwnd"));
        found.raise =
            reinterpret_cast<RaiseNotification>(lookup(automation, "UiaRaiseNotificationEvent"));
        found.allocString = reinterpret_cast<AllocString>(lookup(strings, "SysAllocString"));
        found.freeString = reinterpret_cast<FreeString>(lookup(strings, "SysFreeString"));
        return found;
    }();
    if (window == nullptr || service.hostProvider == nullptr || service.raise == nullptr ||
        service.allocString == nullptr || service.freeString == nullptr) {
        return;
    }
    IUnknown* provider = nullptr;
    if (FAILED(service.hostProvider(window, &provider)) || provider == nullptr) {
        return;
    }
    constexpr int ActionCompleted = 2;      // NotificationKind_ActionCompleted
    constexpr int ImportantMostRecent = 1;  // NotificationProcessing_ImportantMostRecent
    BSTR message = service.allocString(text.c_str());
    BSTR activity = service.allocString(L"result");
    service.raise(provider, ActionCompleted, ImportantMostRecent, message, activity);
    service.freeString(activity);
    service.freeString(message);
    provider->Release();
}

// The system's services: annotations of each window's accessible object, which then answers
// with them in place of what it derives from the window, and notifications.
class SystemAccessibility final : public AccessibilityService {
public:
    SystemAccessibility() {
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        void* services = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, &services))) {
            services_ = static_cast<IAccPropServices*>(services);
        }
    }
    ~SystemAccessibility() override {
        if (services_ != nullptr) {
            services_->Release();
        }
        if (comStarted_) {
            CoUninitialize();
        }
    }

    // An empty text gives back what the system derives from the window.
    void Tell(HWND window, Fact fact, const std::wstring& text) override {
        if (services_ == nullptr) {
            return;
        }
        if (text.empty()) {
            services_->ClearHwndProps(window, Client, CHILDID_SELF, &PropertyOf(fact), 1);
        } else {
            services_->SetHwndPropStr(window, Client, CHILDID_SELF, PropertyOf(fact), text.c_str());
        }
    }
    void Tell(HWND window, Fact fact, int value) override {
        if (services_ == nullptr) {
            return;
        }
        VARIANT number;
        VariantInit(&number);
        number.vt = VT_I4;
        number.lVal = value;
        services_->SetHwndProp(window, Client, CHILDID_SELF, PropertyOf(fact), number);
    }
    void Forget(HWND window) override {
        if (services_ == nullptr) {
            return;
        }
        const MSAAPROPID properties[] = {PROPID_ACC_ROLE, PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION,
                                         PositionInSet, SizeOfSet};
        services_->ClearHwndProps(window, Client, CHILDID_SELF, properties, 5);
    }
    void Announce(HWND window, const std::wstring& text) override { Notify(window, text); }

private:
    IAccPropServices* services_ = nullptr;
    bool comStarted_ = false;
};

}  // namespace

int RoleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Window:
            return ROLE_SYSTEM_CLIENT;
        case AccessibleRole::Dialog:
            return ROLE_SYSTEM_DIALOG;
        case AccessibleRole::Text:
            return ROLE_SYSTEM_TEXT;
        case AccessibleRole::Label:
            return ROLE_SYSTEM_STATICTEXT;
        case AccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        case AccessibleRole::CheckBox:
            return ROLE_SYSTEM_CHECKBUTTON;
        case AccessibleRole::RadioButton:
            return ROLE_SYSTEM_RADIOBUTTON;
        case AccessibleRole::Grouping:
            break;
    }
    return ROLE_SYSTEM_GROUPING;
}

void Backend::StartAccessibility() {
    if (accessibility_ == nullptr) {
        UseAccessibility(std::make_unique<SystemAccessibility>());
    }
}

void AccessibleObjectAsked() {
    if (Backend* backend = TheBackend()) {
        backend->StartAccessibility();
    }
}

void Backend::UseAccessibility(std::unique_ptr<AccessibilityService> service) {
    accessibility_ = std::move(service);
    for (Part* part : tracked_) {
        part->TellAccessibility();
    }
}

void Part::TellAccessibility() {
    Backend* backend = TheBackend();
    AccessibilityService* service = backend != nullptr ? backend->Accessibility() : nullptr;
    if (service != nullptr && window_ != nullptr) {
        TellAccessibility(*service);
    }
}

// What a screen reader is told of the control beyond what the system derives from its window:
// what it is, the texts the program gives it, and a radio button's place in its group.
void Part::TellAccessibility(AccessibilityService& service) {
    using Fact = AccessibilityService::Fact;
    const Accessibility& told = state_.Accessible;
    service.Tell(window_, Fact::Role, RoleOf(told.Role));
    service.Tell(window_, Fact::Name, FromUtf8(AccessibleName()));
    service.Tell(window_, Fact::Description, FromUtf8(told.Description));
    if (told.Position > 0) {
        service.Tell(window_, Fact::PositionInSet, told.Position);
        service.Tell(window_, Fact::SizeOfSet, told.SetSize);
    }
}

void RadioGroup::TellAccessibility(AccessibilityService& service) const {
    service.Tell(window_, AccessibilityService::Fact::Role, static_cast<int>(ROLE_SYSTEM_GROUPING));
    service.Tell(window_, AccessibilityService::Fact::Name,
                 FromUtf8(holder_.Shown().Accessible.Group));
}

}  // namespace ikt::forms::native
