#include "forms/application.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "forms/form.h"
#include "forms/text.h"
#include "runtime/exceptions.h"

namespace ikt::forms {

TApplication* Application = nullptr;

std::string MessageBoxText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

QString TitleFromProgramFile(const QString& path) {
    QString name = QFileInfo(path).fileName();
    qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        name.truncate(dot);
    }
    return name.left(1) + name.mid(1).toLower();
}

namespace {

// What the toolkit is started with: the program's name alone. It keeps referring to these.
int toolkitArgc = 1;
std::string toolkitProgramName;
char* toolkitArgv[] = {nullptr, nullptr};

// While the toolkit starts, its messages are held back. Where it finds no display it ends the
// process from inside, with a fatal message and an abort (a crash, and advice that does not
// apply); the user gets one plain line and status 1 instead. Once it has started, the messages
// held back go out as they would have.
struct HeldMessage {
    QtMsgType Type;
    const char* File;
    int Line;
    const char* Function;
    const char* Category;
    QString Text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void ReportNoDisplay() {
    auto setting = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    };
    if (*setting("DISPLAY") == '\0' && *setting("WAYLAND_DISPLAY") == '\0') {
        std::fputs(
            "ikt-kviz: no display to show the quiz on: neither DISPLAY nor WAYLAND_DISPLAY "
            "is set\n",
            stderr);
    } else if (*setting("QT_QPA_PLATFORM") != '\0') {
        std::fprintf(stderr,
                     "ikt-kviz: the display could not be opened (DISPLAY=%s, WAYLAND_DISPLAY=%s, "
                     "QT_QPA_PLATFORM=%s)\n",
                     setting("DISPLAY"), setting("WAYLAND_DISPLAY"), setting("QT_QPA_PLATFORM"));
    } else {
        std::fprintf(stderr,
                     "ikt-kviz: the display could not be opened (DISPLAY=%s, WAYLAND_DISPLAY=%s)\n",
                     setting("DISPLAY"), setting("WAYLAND_DISPLAY"));
    }
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        ReportNoDisplay();
        std::_Exit(1);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

int& ToolkitArgc(const char* programName) {
    toolkitProgramName = programName != nullptr && *programName != '\0' ? programName : "ikt-kviz";
    toolkitArgv[0] = toolkitProgramName.data();
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(HoldStartupMessage);
    return toolkitArgc;
}

void ReleaseStartupMessages() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        QMessageLogContext context(message.File, message.Line, message.Function, message.Category);
        qt_message_output(message.Type, context, message.Text);
    }
    heldMessages.clear();
}

// The texts the toolkit draws itself (a memo's context menu, for one) in Hungarian, like the rest.
void LoadToolkitTranslation(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_hu"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

TApplication::TApplication(const char* programName)
    : QApplication(ToolkitArgc(programName), toolkitArgv) {
    ReleaseStartupMessages();
    Application = this;
    title_ = TitleFromProgramFile(applicationFilePath());
    setQuitOnLastWindowClosed(false);
    LoadToolkitTranslation(*this);
}

TApplication::~TApplication() {
    // The form created last goes first.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        delete *it;
    }
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::AddForm(TForm* form) {
    forms_.push_back(form);
    RunEventHandler(form->OnCreate);
    if (mainForm_ == nullptr) {
        mainForm_ = form;
        form->winId();
    }
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    try {
        // Shown, it comes up active, as a program's first window does, so that the keyboard
        // works in it at once.
        mainForm_->show();
        mainForm_->activateWindow();
    } catch (...) {
        HandleException(std::current_exception());
    }
    exec();
}

void TApplication::ShowErrorBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void TApplication::ShowException(const Exception& error) {
    ShowErrorBox(title_, FromWindows1250(MessageBoxText(error.Message())));
}

void TApplication::HandleException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::exception& e) {
        ShowErrorBox(QStringLiteral("Application Error"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Application Error"), QStringLiteral("Unknown error"));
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

// Input of every kind, aimed at a form other than the one shown modally. The toolkit's own
// modality leaves some paths open; this closes them. Windows that open above the modal form,
// such as an error box or a menu, are not forms and go on taking input.
bool TApplication::BlockedByModalForm(QObject* receiver, const QEvent* event) const {
    if (modalForm_ == nullptr || !receiver->isWidgetType()) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        default:
            return false;
    }
    QWidget* window = static_cast<QWidget*>(receiver)->window();
    return window != modalForm_ && dynamic_cast<TForm*>(window) != nullptr;
}

// What escapes an event some other way is caught here, so that no error ends the program.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    if (BlockedByModalForm(receiver, event)) {
        return true;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

}  // namespace ikt::forms
