#include "forms/application.h"

#include <QFileInfo>
#include <QMessageBox>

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

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    title_ = TitleFromProgramFile(applicationFilePath());
    setQuitOnLastWindowClosed(false);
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
        mainForm_->show();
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

// What escapes an event some other way is caught here, so that no error ends the program.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

}  // namespace ikt::forms
