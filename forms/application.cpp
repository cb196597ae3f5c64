#include "forms/application.h"

#include "forms/form.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

TApplication* Application = nullptr;

std::string MessageBoxText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

TApplication::~TApplication() {
    // The form created last goes first.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        delete *it;
    }
    Application = nullptr;
}

void TApplication::AddForm(TForm* form) {
    forms_.push_back(form);
    RunEventHandler(form->OnCreate);
    if (mainForm_ == nullptr) {
        mainForm_ = form;
        form->CreateHandle();
    }
}

void TApplication::ShowException(const Exception& error) {
    ShowErrorBox(title_, MessageBoxText(error.Message()));
}

void TApplication::HandleException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::exception& e) {
        ShowErrorBox("Application Error", e.what());
    } catch (...) {
        ShowErrorBox("Application Error", "Unknown error");
    }
}

bool RunEventHandler(const std::function<void()>& handler) {
    if (!handler) {
        return true;
    }
    try {
        handler();
        return true;
    } catch (...) {
        if (Application == nullptr) {
            throw;
        }
        Application->HandleException(std::current_exception());
        return false;
    }
}

}  // namespace ikt::forms
