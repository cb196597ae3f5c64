#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <string>
#include <vector>

namespace ikt::testing {

// Answers every error box that opens while it exists: records its title and text and presses OK,
// as a user would, so that the modal box does not block the test.
class MessageBoxes {
public:
    struct Box {
        std::string Title;  // UTF-8, as the application's title is
        QString Text;
        QMessageBox::Icon Icon;
    };

    MessageBoxes() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isVisible()) {
                shown.push_back({box->windowTitle().toStdString(), box->text(), box->icon()});
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start();
    }

    std::vector<Box> shown;

private:
    QTimer poll_;
};

}  // namespace ikt::testing
