// The main function of the widget tests: one application object, offscreen unless the
// environment asks for another platform.

#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    ikt::forms::TApplication app(argc, argv);
    ikt::forms::RegisterTahoma();
    return RUN_ALL_TESTS();
}
