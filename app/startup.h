#pragma once

#include "forms/application.h"
#include "runtime/exceptions.h"

namespace ikt {

// The program's start and end: the application's set-up, the forms in order (the first becomes
// the main form), then the message loop until the main form closes. An error outside any event
// handler is shown in one box and ends the program without the loop. Returns 0 on every path.
template <typename... Forms>
int RunProgram(forms::TApplication& application, Forms*&... forms) {
    try {
        application.Initialize();
        (application.CreateForm(forms), ...);
        application.Run();
    } catch (const Exception& error) {
        application.ShowException(error);
    } catch (...) {
        application.ShowException(Exception(""));
    }
    return 0;
}

}  // namespace ikt
