// xwmstate: stands in, under an X server without a window manager, for the one duty of a window
// manager that Wine waits for: the ICCCM WM_STATE property. It sets WM_STATE to NormalState on
// each top-level window as it is mapped and removes it when the window is unmapped (or
// withdrawn), as a window manager does, and does nothing else: no frames, no focus, no moves.
//
//   xwmstate        (prints its process number once it is listening, then runs until killed)
//
// Without it Wine, before it hides a window it once mapped, waits up to 2 s for a window manager
// to have set that window's WM_STATE (winex11's wait_for_withdrawn_state), so that every hidden
// window and every closed program would cost 2 s of Wine's own waiting; with it they cost what
// they cost under a desktop. It does not touch a window before the X server has mapped it, so a
// first map is timed exactly as without it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>

namespace {

// A window may be gone by the time its event is read: that is not an error here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xwmstate: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    Atom wmState = XInternAtom(display, "WM_STATE", False);
    XSync(display, False);

    // Listening from here on: the caller gets the process number of the one that goes on.
    pid_t child = fork();
    if (child < 0) {
        std::perror("xwmstate: fork");
        return 2;
    }
    if (child > 0) {
        std::printf("%d\n", static_cast<int>(child));
        std::fflush(stdout);
        _exit(0);
    }
    std::fclose(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            const long state[2] = {NormalState, None};
            XChangeProperty(display, event.xmap.window, wmState, wmState, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(state), 2);
            XFlush(display);
        } else if (event.type == UnmapNotify && event.xunmap.event == root) {
            XDeleteProperty(display, event.xunmap.window, wmState);
            XFlush(display);
        }
    }
}
