// The main function of the widget tests: one application object, offscreen unless the
// environment asks for another platform.

#include <gtest/gtest.h>
#include <QByteArray>
#include <QtGlobal>

#include "app/face_files.h"
#include "forms/application.h"
#include "forms/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    ikt::forms::TApplication app(argv[0]);
    app.UseToolkitLanguage("hu");
    // A test can ask for the face the layer falls back to where Tahoma is missing.
    if (!qEnvironmentVariableIsSet("IKT_TEST_WITHOUT_TAHOMA")) {
        ikt::forms::RegisterTahoma({"", ikt::TahomaFiles().Files});
    }
    return RUN_ALL_TESTS();
}
