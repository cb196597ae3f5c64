#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "forms/native.h"

namespace ikt {
class Exception;
}

namespace ikt::forms {

class TForm;

// The text an error box shows for a message: a full stop is added when the last character's code
// is above that of ".", so a message ending in a letter or digit gets one, and one ending in ".",
// "!", ")" or a space does not. An empty message stays empty.
std::string MessageBoxText(std::string message);

// The application's default title: the program file's name without folder and extension, every
// letter after the first in lower case. UTF-8, as file names are.
std::string TitleFromProgramFile(std::string_view path);

// The application object: creates the forms, runs the message loop and reports every error that
// escapes an event handler in a message box, after which the program goes on.
//
// The toolkit is given the program's name and nothing else of its command line, so that its
// own options change nothing. Where there is no display to show the windows on, the process
// ends with one line on standard error and status 1.
class TApplication {
public:
    explicit TApplication(const char* programName);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    void Initialize() {}

    // Builds a form. `reference` refers to the form's storage before the form is built, so it
    // already refers to the form while the layout is built and OnCreate runs. The first form
    // created becomes the main form. If building the layout throws, `reference` is set back to
    // null and the error passes on.
    template <typename Form>
    void CreateForm(Form*& reference) {
        void* storage = ::operator new(sizeof(Form));
        reference = static_cast<Form*>(storage);
        try {
            new (storage) Form();
        } catch (...) {
            reference = nullptr;
            ::operator delete(storage);
            throw;
        }
        AddForm(reference);
    }

    // Shows the main form, active, and runs the message loop until the main form is closed.
    void Run();
    void Terminate();
    // Whether the program was told to end: no form comes on screen after that.
    bool Terminated() const { return terminated_; }
    // Handles the events that are waiting, then returns.
    void ProcessMessages();

    // The error box: the title, the message by MessageBoxText, the stop icon and an OK button.
    void ShowException(const Exception& error);
    // What happens to an error that escapes an event handler.
    void HandleException(std::exception_ptr error);

    // The texts the toolkit draws itself (menus, standard buttons) in `language`, such as "hu".
    void UseToolkitLanguage(const std::string& language) { native_->UseLanguage(language); }

    // One picture of the program's icon, square, 8-bit RGBA rows, for a back end that takes its
    // windows' icon at run time.
    void AddIconPicture(int side, const unsigned char* rgba);

    // Each form tells what the event just handled told.
    void TellAnnouncements();

    TForm* MainForm() const { return mainForm_; }
    // The form shown modally now, if any: every other form takes no input meanwhile.
    TForm* ModalForm() const { return modalForm_; }
    // The form that is the active window, if one is.
    TForm* ActiveForm() const;
    const std::string& Title() const { return title_; }

    native::Application& Native() const { return *native_; }

private:
    friend class TForm;

    void AddForm(TForm* form);
    // `text` is Windows-1250; `caption` UTF-8.
    void ShowErrorBox(const std::string& caption, const std::string& text);

    std::unique_ptr<native::Application> native_;
    TForm* mainForm_ = nullptr;
    TForm* modalForm_ = nullptr;
    // By CreateForm, in creation order; those still there at the end are destroyed in reverse.
    std::vector<TForm*> created_;
    std::vector<TForm*> forms_;  // every form that exists, in creation order
    std::string title_;
    bool terminated_ = false;
};

// The one application object, set while it exists.
extern TApplication* Application;

// Runs an event handler of a control, form or timer. An error it raises is caught right there,
// at the object that received the event, and reported by the application object, so that it
// never unwinds through the toolkit's or the system's event delivery. Returns whether the
// handler ran to its end.
bool RunEventHandler(const std::function<void()>& handler);
// Whether the handler of an event is running: of the event that the innermost event loop is
// handling, not of one that a loop outside it is still handling.
bool InEventHandler();

// While it exists, an event loop runs inside the handler now running: its events are events of
// their own.
class TEventLoopScope {
public:
    TEventLoopScope();
    TEventLoopScope(const TEventLoopScope&) = delete;
    TEventLoopScope& operator=(const TEventLoopScope&) = delete;
    ~TEventLoopScope();

private:
    int outer_;
};

}  // namespace ikt::forms
