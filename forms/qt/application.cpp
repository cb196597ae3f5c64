#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/qt/native.h"

#include <xcb/xcb.h>

namespace ikt::forms {

namespace native {

namespace {

// Qt's application object, which catches what escapes any event so that no error ends the
// program, and keeps input from the forms behind a modal one.
class Toolkit : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

// Input of every kind, aimed at a form that takes none while another is modal. The toolkit's
// own modality leaves some paths open; this closes them. Windows that open above the modal
// form, such as an error box or a menu, are not forms and go on taking input.
bool Blocked(QObject* receiver, const QEvent* event) {
    if (!receiver->isWidgetType()) {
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
    auto* form = dynamic_cast<Form*>(static_cast<QWidget*>(receiver)->window());
    return form != nullptr && form->Blocked();
}

bool Toolkit::notify(QObject* receiver, QEvent* event) {
    if (Blocked(receiver, event)) {
        return true;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (forms::Application == nullptr) {
            throw;
        }
        forms::Application->HandleException(std::current_exception());
        return false;
    }
}

// What the toolkit is started with: the program's name alone. It keeps referring to these.
int toolkitArgc = 1;
std::string toolkitProgramName;
char* toolkitArgv[] = {nullptr, nullptr};

// The program's own lines on standard error: one line each, after the file name it was started
// by, as the application object is given it.
void Say(const std::string& text) {
    const std::string name =
        QFileInfo(QString::fromLocal8Bit(toolkitProgramName)).fileName().toStdString();
    const std::string line = (name.empty() ? "" : name + ": ") + text + "\n";
    std::fputs(line.c_str(), stderr);
}

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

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
    if (Setting("DISPLAY").empty() && Setting("WAYLAND_DISPLAY").empty()) {
        Say("no display to show the windows on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    } else if (!Setting("QT_QPA_PLATFORM").empty()) {
        Say("the display could not be opened (DISPLAY=" + Setting("DISPLAY") +
            ", WAYLAND_DISPLAY=" + Setting("WAYLAND_DISPLAY") +
            ", QT_QPA_PLATFORM=" + Setting("QT_QPA_PLATFORM") + ")");
    } else {
        Say("the display could not be opened (DISPLAY=" + Setting("DISPLAY") +
            ", WAYLAND_DISPLAY=" + Setting("WAYLAND_DISPLAY") + ")");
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
    StartFontconfig();
    toolkitProgramName = programName != nullptr ? programName : "";
    toolkitArgv[0] = toolkitProgramName.data();
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(HoldStartupMessage);
    return toolkitArgc;
}

// On an X server, losing the connection ends the process from inside the toolkit (and, where
// Xlib notices it first, from inside Xlib through the toolkit's handler), each with lines of
// its own. Both say so through the toolkit's messages first: the user gets one line naming
// the display and status 1 instead.
xcb_connection_t* xConnection = nullptr;
std::string xDisplayName;

void PassRunningMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (xConnection != nullptr && xcb_connection_has_error(xConnection) != 0) {
        Say("the connection to the display was lost (DISPLAY=" + xDisplayName + ")");
        std::_Exit(1);
    }
    previousHandler(type, context, text);
}

void ReleaseStartupMessages() {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xConnection = x11->connection();
        xDisplayName = Setting("DISPLAY");
    }
    qInstallMessageHandler(PassRunningMessage);
    for (const HeldMessage& message : heldMessages) {
        QMessageLogContext context(message.File, message.Line, message.Function, message.Category);
        qt_message_output(message.Type, context, message.Text);
    }
    heldMessages.clear();
}

// The toolkit's own translation, where it has one for the language.
void LoadToolkitTranslation(QApplication& application, const std::string& language) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

// The back end: Qt's application object and the event loops run on it.
class Backend final : public Application {
public:
    explicit Backend(const char* programName) : toolkit_(ToolkitArgc(programName), toolkitArgv) {
        ReleaseStartupMessages();
        toolkit_.setQuitOnLastWindowClosed(false);
        // What takes the focus tells its control.
        QObject::connect(&toolkit_, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
            if (Part* part = Part::Of(now)) {
                part->Report().FocusTaken();
            }
        });
    }

    std::unique_ptr<Window> MakeWindow(const State& state, Events& events) override {
        return std::make_unique<Form>(state, events);
    }
    std::unique_ptr<Control> MakeControl(const State& state, Events& events,
                                         Control& parent) override;
    std::unique_ptr<native::Timer> MakeTimer(TimerEvents& events) override {
        return std::make_unique<PreciseTimer>(events);
    }

    // Once the program is told to end, no loop runs again.
    bool RunLoop() override {
        if (quitting_) {
            return false;
        }
        QEventLoop loop;
        loops_.push_back(&loop);
        loop.exec();
        loops_.pop_back();
        return !quitting_;
    }
    void ExitLoop() override {
        if (!loops_.empty()) {
            loops_.back()->exit();
        }
    }
    void Quit() override {
        quitting_ = true;
        for (QEventLoop* loop : loops_) {
            loop->exit();
        }
    }
    void ProcessEvents() override { QApplication::processEvents(); }

    void ShowErrorBox(const std::string& title, const std::string& text) override {
        QMessageBox box(QMessageBox::Critical, FromUtf8(title), FromUtf8(text), QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    int TextWidth(const TFont& font, const std::string& text) override {
        return QFontMetrics(ToQFont(font)).horizontalAdvance(FromUtf8(text));
    }
    std::string ProgramFile() override { return QApplication::applicationFilePath().toStdString(); }
    void UseLanguage(const std::string& language) override {
        LoadToolkitTranslation(toolkit_, language);
    }
    void AddIconPicture(int side, const unsigned char* rgba) override {
        QImage image(rgba, side, side, side * 4, QImage::Format_RGBA8888);
        icon_.addPixmap(QPixmap::fromImage(image));
        QApplication::setWindowIcon(icon_);
    }

private:
    Toolkit toolkit_;
    QIcon icon_;
    std::vector<QEventLoop*> loops_;
    bool quitting_ = false;
};

// A control's widget goes into its parent's.
std::unique_ptr<Control> Backend::MakeControl(const State& state, Events& events, Control& parent) {
    QWidget* into = dynamic_cast<Form*>(&parent);
    if (into == nullptr) {
        into = &static_cast<Part&>(parent).Widget();
    }
    switch (state.Kind) {
        case ControlKind::Panel:
            return std::make_unique<Panel>(state, events, into);
        case ControlKind::Memo:
            return std::make_unique<Memo>(state, events, into);
        case ControlKind::Label:
            return std::make_unique<Label>(state, events, into);
        case ControlKind::Button:
            return std::make_unique<Button>(state, events, into);
        case ControlKind::CheckBox:
            return std::make_unique<CheckBox>(state, events, into);
        case ControlKind::RadioButton:
        case ControlKind::Form:
            break;
    }
    return std::make_unique<RadioButton>(state, events, into);
}

}  // namespace

std::unique_ptr<Application> MakeApplication(const char* programName) {
    return std::make_unique<Backend>(programName);
}

}  // namespace native
}  // namespace ikt::forms
