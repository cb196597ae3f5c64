#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <utility>

#include "forms/application.h"
#include "forms/deferred.h"
#include "forms/text.h"

namespace ikt::forms {

TForm::TForm() : QWidget(nullptr) { setAutoFillBackground(true); }

TForm::~TForm() {
    if (modalLoop_ != nullptr) {
        modalLoop_->exit();
    }
}

void TForm::SetCaption(std::string_view text) { setWindowTitle(FromWindows1250(text)); }

void TForm::SetColor(TColor color) { SetPaletteColor(*this, QPalette::Window, color); }

// When the form closes, the window that was active before it is active again, as the platform
// does for the owner of a dialog.
void TForm::ShowModal() {
    QPointer<QWidget> before = QApplication::activeWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    TForm* outer = nullptr;
    if (Application != nullptr) {
        outer = std::exchange(Application->modalForm_, this);
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    raise();
    loop.exec();
    modalLoop_ = nullptr;
    if (Application != nullptr) {
        Application->modalForm_ = outer;
    }
    if (before != nullptr && before != this && before->isVisible()) {
        before->activateWindow();
    }
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        RunEventHandler(OnShow);
        for (QWidget* child : findChildren<QWidget*>()) {
            if (auto* deferred = dynamic_cast<Deferred*>(child)) {
                deferred->CatchUp();
            }
        }
    }
}

// The close goes ahead only once OnClose has run to its end; an error in it keeps the form open.
void TForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    TCloseAction action = TCloseAction::caHide;
    if (OnClose && !RunEventHandler([&] { OnClose(action); })) {
        return;
    }
    if (action == TCloseAction::caNone) {
        return;
    }
    event->accept();
    if (modalLoop_ != nullptr) {
        modalLoop_->exit();
    }
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    }
}

}  // namespace ikt::forms
