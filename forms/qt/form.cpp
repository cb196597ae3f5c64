#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "forms/application.h"
#include "forms/qt/native.h"

namespace ikt::forms {

namespace native {

Form::Form(TForm& owner) : QWidget(nullptr), Control(owner), announcer_(new QObject(this)) {
    InstallAccessibility();
    setAutoFillBackground(true);
}

Form::~Form() {
    if (modalLoop_ != nullptr) {
        modalLoop_->exit();
    }
}

// A dialog's window type is what makes the window system keep a window above its owner; a form
// with no owner stays a window of its own, with no owner at all. The type is the native
// window's own, changed in place: the widget's would make the window anew. The frame keeps its
// buttons.
void Form::SetOwner(QWidget* owner) {
    winId();
    QWindow* window = windowHandle();
    const Qt::WindowType type = owner != nullptr ? Qt::Dialog : Qt::Window;
    if ((window->flags() & Qt::WindowType_Mask) != type) {
        window->setFlags(type | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }
    window->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
}

void Form::RunModalLoop() {
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void Form::UpdateTabChain() {
    const std::vector<TControl*> chain = static_cast<TForm&>(Owner()).TabChain();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(&chain[i - 1]->Native().Widget(), &chain[i]->Native().Widget());
    }
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        RunEventHandler(static_cast<TForm&>(Owner()).OnShow);
        for (QWidget* child : findChildren<QWidget*>()) {
            if (auto* deferred = dynamic_cast<Deferred*>(child)) {
                deferred->CatchUp();
            }
        }
    }
}

// The close goes ahead only once OnClose has run to its end; an error in it keeps the form open.
void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    auto& owner = static_cast<TForm&>(Owner());
    TCloseAction action = TCloseAction::caHide;
    if (owner.OnClose && !RunEventHandler([&] { owner.OnClose(action); })) {
        return;
    }
    if (action == TCloseAction::caNone) {
        return;
    }
    event->accept();
    if (modalLoop_ != nullptr) {
        modalLoop_->exit();
    }
    if (forms::Application != nullptr && forms::Application->MainForm() == &owner) {
        forms::Application->Terminate();
    }
}

}  // namespace native

TForm::TForm()
    : TWinControl(nullptr, native::Ptr<native::Control>(new native::Form(*this)), clBtnFace) {}

TForm::~TForm() = default;

void TForm::SetCaption(std::string_view text) {
    caption_ = text;
    Native().Widget().setWindowTitle(FromWindows1250(text));
}

void TForm::SetDesignedPosition(int left, int top) { Native().Widget().move(left, top); }

void TForm::SetClientSize(int width, int height) { Native().Widget().resize(width, height); }

void TForm::Show() { Native().Widget().show(); }

void TForm::Close() { Native().Widget().close(); }

void TForm::CreateHandle() { Native().Widget().winId(); }

void TForm::Announce(std::string_view text) {
    static_cast<native::Form&>(Native()).Announce(FromWindows1250(text));
}

// When the form closes, the window that was active before it is active again, as the platform
// does for the owner of a dialog.
void TForm::ShowModal() {
    QPointer<QWidget> before = QApplication::activeWindow();
    TForm* outer = nullptr;
    if (Application != nullptr) {
        outer = std::exchange(Application->modalForm_, this);
    }
    QWidget& widget = Native().Widget();
    widget.setWindowModality(Qt::ApplicationModal);
    // Owned by the main form while that is on screen, as a dialog is: kept above it, with no
    // taskbar entry of its own. Before the main form is shown it stands alone.
    QWidget* main = Application != nullptr && Application->MainForm() != nullptr
                        ? &Application->MainForm()->Native().Widget()
                        : nullptr;
    const bool owned = main != nullptr && main != &widget && main->isVisible() &&
                       !main->isMinimized() && main->windowHandle() != nullptr &&
                       main->windowHandle()->isExposed();
    static_cast<native::Form&>(Native()).SetOwner(owned ? main : nullptr);
    widget.show();
    widget.activateWindow();
    widget.raise();
    static_cast<native::Form&>(Native()).RunModalLoop();
    if (Application != nullptr) {
        Application->modalForm_ = outer;
    }
    if (before != nullptr && before != &widget && before->isVisible()) {
        before->activateWindow();
    }
}

}  // namespace ikt::forms
