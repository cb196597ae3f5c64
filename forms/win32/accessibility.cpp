#include <algorithm>

#include "forms/application.h"
#include "forms/win32/native.h"

// Defines the identifiers of the accessibility interfaces and properties here.
#include <initguid.h>
#include <oleacc.h>

namespace ikt::forms::native {

namespace {

const DWORD Client = static_cast<DWORD>(OBJID_CLIENT);

IAccPropServices* Services() {
    return forms::Application != nullptr ? forms::Application->Native().Accessibility() : nullptr;
}

// The system's own accessible object of the control answers with `text` in place of what it
// would derive from the window; an empty text gives that back.
void SetProperty(IAccPropServices& services, HWND window, const MSAAPROPID& property,
                 const std::wstring& text) {
    if (text.empty()) {
        services.ClearHwndProps(window, Client, CHILDID_SELF, &property, 1);
    } else {
        services.SetHwndPropStr(window, Client, CHILDID_SELF, property, text.c_str());
    }
}

}  // namespace

void Application::StartAccessibility() {
    if (accessibilityStarted_) {
        return;
    }
    accessibilityStarted_ = true;
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    void* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &services))) {
        accessibility_ = static_cast<IAccPropServices*>(services);
    }
    for (Control* control : annotated_) {
        control->ApplyAnnotations();
    }
}

void Application::Untrack(Control* control) { std::erase(annotated_, control); }

void Application::EndAccessibility() {
    if (accessibility_ != nullptr) {
        accessibility_->Release();
        accessibility_ = nullptr;
    }
    if (comStarted_) {
        CoUninitialize();
        comStarted_ = false;
    }
}

// Without the application object there is no one to start the service: nothing is kept.
void Control::Annotate(bool name, std::string_view text) {
    if (forms::Application == nullptr) {
        return;
    }
    (name ? accessibleName_ : accessibleDescription_) = FromWindows1250(text);
    if (!annotated_) {
        annotated_ = true;
        forms::Application->Native().Track(this);
    }
    IAccPropServices* services = Services();
    if (services != nullptr && window_ != nullptr) {
        SetProperty(*services, window_, name ? PROPID_ACC_NAME : PROPID_ACC_DESCRIPTION,
                    name ? accessibleName_ : accessibleDescription_);
    }
}

// Once the window is made, or once the service starts.
void Control::ApplyAnnotations() {
    IAccPropServices* services = Services();
    if (services != nullptr && window_ != nullptr) {
        SetProperty(*services, window_, PROPID_ACC_NAME, accessibleName_);
        SetProperty(*services, window_, PROPID_ACC_DESCRIPTION, accessibleDescription_);
    }
}

void ClearAnnotations(HWND window) {
    if (IAccPropServices* services = Services()) {
        const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
        services->ClearHwndProps(window, Client, CHILDID_SELF, properties, 2);
    }
}

// A notification through the system's automation service, which screen readers read out
// without the focus moving. Windows 10 and later have it; elsewhere nothing is told. Its
// libraries are loaded at the first notification, so that a program that tells nothing never
// loads them.
void Announce(HWND window, const std::wstring& text) {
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
        HMODULE automationStrings = LoadLibraryW(L"oleaut32.dll");
        if (automation == nullptr || automationStrings == nullptr) {
            return found;
        }
        auto lookup = [](HMODULE module, const char* name) {
            return reinterpret_cast<void*>(GetProcAddress(module, name));
        };
        found.hostProvider =
            reinterpret_cast<HostProvider>(lookup(automation, "UiaHostProviderFromHwnd"));
        found.raise =
            reinterpret_cast<RaiseNotification>(lookup(automation, "UiaRaiseNotificationEvent"));
        found.allocString =
            reinterpret_cast<AllocString>(lookup(automationStrings, "SysAllocString"));
        found.freeString = reinterpret_cast<FreeString>(lookup(automationStrings, "SysFreeString"));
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

}  // namespace ikt::forms::native
