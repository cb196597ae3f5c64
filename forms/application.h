#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <string_view>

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
// letter after the first in lower case.
QString TitleFromProgramFile(const QString& path);

// The application object: creates the forms, runs the message loop and reports every error that
// escapes an event handler in a message box, after which the program goes on.
//
// The toolkit is given the program's name and nothing else of its command line, so that its
// own options (-geometry, -reverse, -platform and the rest) change nothing. Where it finds no
// display to show the windows on, the process ends with one line on standard error and status 1.
class TApplication : public QApplication {
public:
    explicit TApplication(const char* programName);
    ~TApplication() override;

    void Initialize();

    // Builds a form. `reference` refers to the form's storage before the form is built, so it
    // already refers to the form while the layout is built and OnCreate runs. The first form
    // created becomes the main form and gets its window at once, still hidden. If building the
    // layout throws, `reference` is set back to null and the error passes on.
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

    // Shows the main form and runs the message loop until the main form is closed.
    void Run();
    void Terminate() { quit(); }

    // The error box: the title, the message by MessageBoxText, the stop icon and an OK button.
    void ShowException(const Exception& error);
    // What happens to an error that escapes an event handler.
    void HandleException(std::exception_ptr error);

    TForm* MainForm() const { return mainForm_; }
    const QString& Title() const { return title_; }
    // The form shown modally now, if any: every other form takes no input meanwhile.
    TForm* ModalForm() const { return modalForm_; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    friend class TForm;

    void AddForm(TForm* form);
    void ShowErrorBox(const QString& caption, const QString& text);
    bool BlockedByModalForm(QObject* receiver, const QEvent* event) const;

    TForm* mainForm_ = nullptr;
    TForm* modalForm_ = nullptr;
    std::vector<TForm*> forms_;  // in creation order; destroyed in reverse
    QString title_;
};

// The one application object, set while it exists.
extern TApplication* Application;

// Runs an event handler of a control, form or timer. An error it raises is caught right there,
// at the object that received the event, and reported by the application object, so that it
// never unwinds through the toolkit's event delivery. Returns whether the handler ran to its end.
bool RunEventHandler(const std::function<void()>& handler);

}  // namespace ikt::forms
