// xmapwatch: starts a program under the X server of $DISPLAY and times it by the server's own
// map notifications, not by anything the program says of itself.
//
//   xmapwatch PROGRAM [ARGS...]
//
// It waits for the first top-level window to be mapped (the notice), closes it as the window
// manager would (WM_DELETE_WINDOW), waits for the next window to be mapped (the main window),
// then closes that one and waits for the process to end. It prints one line:
//   first_map_ms=... second_map_ms=... close_to_exit_ms=... peak_rss_kb=...

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The next window mapped as a child of the root window; 0 after `timeoutMs`.
Window NextMapped(Display* display, int timeoutMs) {
    auto start = Clock::now();
    while (MsSince(start) < timeoutMs) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return event.xmap.window;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return 0;
}

void RequestClose(Display* display, Window window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: xmapwatch PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xmapwatch: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    auto start = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("xmapwatch: exec");
        _exit(127);
    }
    Window first = NextMapped(display, 20000);
    double firstMs = MsSince(start);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XSync(display, True);  // drop what came meanwhile
    RequestClose(display, first);
    auto closedFirst = Clock::now();
    Window second = NextMapped(display, 20000);
    double secondMs = std::chrono::duration<double, std::milli>(Clock::now() - closedFirst).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto closing = Clock::now();
    RequestClose(display, second);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    double closeMs = MsSince(closing);
    std::printf(
        "first_map_ms=%.1f second_map_ms=%.1f close_to_exit_ms=%.1f peak_rss_kb=%ld exit=%d\n",
        first == 0 ? -1.0 : firstMs, second == 0 ? -1.0 : secondMs, closeMs, usage.ru_maxrss,
        WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    XCloseDisplay(display);
    return first != 0 && second != 0 ? 0 : 1;
}
