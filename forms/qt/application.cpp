#include <QtGui/qguiapplication_platform.h>
#include <QFileInfo>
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

// Qt's application object, which catches what escapes any event so that no error ends the
// program, and keeps input from the forms behind a modal one.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;

    QIcon icon;
};

void Deleter::operator()(Application* part) const { delete part; }

// Input of every kind, aimed at a form other than the one shown modally. The toolkit's own
// modality leaves some paths open; this closes them. Windows that open above the modal form,
// such as an error box or a menu, are not forms and go on taking input.
bool BlockedByModalForm(QObject* receiver, const QEvent* event) {
    TForm* modal = forms::Application != nullptr ? forms::Application->ModalForm() : nullptr;
    if (modal == nullptr || !receiver->isWidgetType()) {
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
    return window != &modal->Native().Widget() && dynamic_cast<native::Form*>(window) != nullptr;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (BlockedByModalForm(receiver, event)) {
        return true;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        forms::Application->HandleException(std::current_exception());
        return false;
    }
}

}  // namespace native

namespace {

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

std::string TitleFromProgramFile(std::string_view path) {
    QString name =
        QFileInfo(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))).fileName();
    qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        name.truncate(dot);
    }
    return (name.left(1) + name.mid(1).toLower()).toStdString();
}

TApplication::TApplication(const char* programName)
    : native_(new native::Application(ToolkitArgc(programName), toolkitArgv)) {
    ReleaseStartupMessages();
    Application = this;
    title_ = TitleFromProgramFile(QApplication::applicationFilePath().toStdString());
    native_->setQuitOnLastWindowClosed(false);
    LoadToolkitTranslation(*native_);
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    try {
        // Shown, it comes up active, as a program's first window does, so that the keyboard
        // works in it at once.
        mainForm_->Show();
        mainForm_->Native().Widget().activateWindow();
    } catch (...) {
        HandleException(std::current_exception());
    }
    QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }

void TApplication::ProcessMessages() { QApplication::processEvents(); }

void TApplication::AddIconPicture(int side, const unsigned char* rgba) {
    QImage image(rgba, side, side, side * 4, QImage::Format_RGBA8888);
    native_->icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(native_->icon);
}

void TApplication::ShowErrorBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(caption), FromWindows1250(text),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace ikt::forms
