// The main function of the Win32 back end's tests: one application object for all of them.

#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/fonts.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ikt::forms::TApplication application(argc > 0 ? argv[0] : nullptr);
    ikt::forms::RegisterTahoma({});
    return RUN_ALL_TESTS();
}
