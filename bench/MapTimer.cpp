#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program and prints "<pid> <milliseconds>" once a top-level window
// with the given title is mapped, then leaves the program running. It sleeps
// until the X server reports a map instead of asking for the window again and
// again, so it takes no processor time from the program it measures.
// Usage: map_timer TITLE PROGRAM [ARGUMENTS...]

namespace {

std::string windowTitle(xcb_connection_t* connection, xcb_window_t window)
{
    for (const char* name : { "_NET_WM_NAME", "WM_NAME" }) {
        const auto atomCookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
        if (atom == nullptr)
            continue;
        const auto cookie = xcb_get_property(connection, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        std::free(atom);
        xcb_get_property_reply_t* property = xcb_get_property_reply(connection, cookie, nullptr);
        if (property == nullptr)
            continue;
        std::string title(static_cast<const char*>(xcb_get_property_value(property)),
                          static_cast<std::size_t>(xcb_get_property_value_length(property)));
        std::free(property);
        if (!title.empty())
            return title;
    }
    return {};
}

pid_t startProgram(char* arguments[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(arguments[0], arguments);
        _exit(127);
    }
    return pid;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_timer TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 1;
    }
    // Listening before the program starts, so no map can be missed.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = startProgram(&argv[2]);
    pollfd display { xcb_get_file_descriptor(connection), POLLIN, 0 };
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            if (xcb_connection_has_error(connection) != 0)
                break;
            // Wakes a few times a second only to notice a program that ended early.
            if (poll(&display, 1, 200) == 0 && waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "map_timer: %s ended before its window was mapped\n", argv[2]);
                return 1;
            }
            continue;
        }
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        if (!mapped || windowTitle(connection, window) != wanted)
            continue;
        const auto elapsed
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
        std::printf("%d %lld\n", static_cast<int>(pid), static_cast<long long>(elapsed.count()));
        xcb_disconnect(connection);
        return 0;
    }
    std::fprintf(stderr, "map_timer: the X connection closed before the window was mapped\n");
    return 1;
}
