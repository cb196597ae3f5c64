#include "forms/application.h"

#include <utility>

#include "forms/form.h"
#include "runtime/cp1250.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

TApplication* Application = nullptr;

std::string MessageBoxText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

namespace {

// The small letter of a capital from the scripts file names here are written in (Latin, with
// its accented letters); any other character stays as it is.
char32_t Lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    const bool pairedEvenFirst = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool pairedOddFirst = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((pairedEvenFirst && c % 2 == 0) || (pairedOddFirst && c % 2 == 1)) {
        return c + 1;
    }
    return c == 0x178 ? 0xFF : c;
}

}  // namespace

// Either kind of slash ends a folder, as on Windows; a name that is all extension keeps it.
std::string TitleFromProgramFile(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    std::string title;
    bool first = true;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<Utf8Step> step = NextUtf8(name, at);
        if (!step) {
            title += name.substr(at, 1);
            ++at;
            continue;
        }
        AppendUtf8(title, first ? step->CodePoint : Lower(step->CodePoint));
        first = false;
        at += step->Length;
    }
    return title;
}

TApplication::TApplication(const char* programName)
    : native_(native::MakeApplication(programName)) {
    Application = this;
    title_ = TitleFromProgramFile(native_->ProgramFile());
}

TApplication::~TApplication() {
    // The form created last goes first.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
        delete *it;
    }
    native_.reset();
    Application = nullptr;
}

void TApplication::AddForm(TForm* form) {
    created_.push_back(form);
    RunEventHandler(form->OnCreate);
    if (mainForm_ == nullptr) {
        mainForm_ = form;
        form->BecomeMain();
    }
}

// Shown, it comes up active, as a program's first window does, so that the keyboard works in
// it at once.
void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    try {
        mainForm_->Show();
    } catch (...) {
        HandleException(std::current_exception());
    }
    if (!terminated_) {
        native_->RunLoop();
    }
    terminated_ = true;  // however the loop ended
}

void TApplication::Terminate() {
    terminated_ = true;
    native_->Quit();
}

void TApplication::ProcessMessages() { native_->ProcessEvents(); }

TForm* TApplication::ActiveForm() const {
    for (TForm* form : forms_) {
        if (form->Active()) {
            return form;
        }
    }
    return nullptr;
}

void TApplication::AddIconPicture(int side, const unsigned char* rgba) {
    if (side > 0 && rgba != nullptr) {
        native_->AddIconPicture(side, rgba);
    }
}

void TApplication::ShowException(const Exception& error) {
    ShowErrorBox(title_, MessageBoxText(error.Message()));
}

void TApplication::ShowErrorBox(const std::string& caption, const std::string& text) {
    native_->ShowErrorBox(caption, Cp1250ToUtf8(text));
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

namespace {

int handlersRunning = 0;
int loopDepth = 0;  // of handlers running when the innermost loop started

// When the handler of the innermost loop's event ends, each form tells what the event told.
class HandlerRunning {
public:
    HandlerRunning() { ++handlersRunning; }
    HandlerRunning(const HandlerRunning&) = delete;
    HandlerRunning& operator=(const HandlerRunning&) = delete;
    ~HandlerRunning() {
        if (--handlersRunning == loopDepth && Application != nullptr) {
            Application->TellAnnouncements();
        }
    }
};

}  // namespace

bool InEventHandler() { return handlersRunning > loopDepth; }

TEventLoopScope::TEventLoopScope() : outer_(std::exchange(loopDepth, handlersRunning)) {}
TEventLoopScope::~TEventLoopScope() { loopDepth = outer_; }

void TApplication::TellAnnouncements() {
    for (TForm* form : forms_) {
        form->TellAnnouncements();
    }
}

bool RunEventHandler(const std::function<void()>& handler) {
    if (!handler) {
        return true;
    }
    HandlerRunning running;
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
