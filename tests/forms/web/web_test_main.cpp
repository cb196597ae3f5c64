// The main function of the DOM back end's tests, run in a page that the runner loaded: one
// application object for all of them, and the result handed to the runner.

#include <emscripten.h>
#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/fonts.h"

// clang-format off
EM_ASYNC_JS(void, ikt_report, (int result), { await window.iktDone(result); });
// clang-format on

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ikt::forms::TApplication application(argc > 0 ? argv[0] : nullptr);
    ikt::forms::RegisterTahoma({});
    const int result = RUN_ALL_TESTS();
    ikt_report(result);
    return result;
}
