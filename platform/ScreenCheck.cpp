#include "ScreenCheck.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include <xcb/xcb.h>

namespace {

// The compositor listens on a socket: WAYLAND_DISPLAY itself when it is a path, else that name
// in XDG_RUNTIME_DIR. Connecting is the least that tells whether it answers.
bool CompositorAnswers()
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answered;
}

// Qt's own connection is an XCB one: a bare XCB connection is the least that tells. The screen
// is the number after the dot of DISPLAY (":3.1"), which the server must have.
ScreenState CheckXServer()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return ScreenState::NoDisplay;
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    ScreenState state = ScreenState::NotAnswering;
    if (xcb_connection_has_error(connection) == 0)
        state = screen < xcb_setup_roots_length(xcb_get_setup(connection)) ? ScreenState::Reachable : ScreenState::NoSuchScreen;
    xcb_disconnect(connection);
    return state;
}

}  // namespace

ScreenState CheckScreen()
{
    // A platform named, or a list of them that Qt tries in turn ("wayland;xcb"): one that
    // answers will do; when none does, the first one's state is said. A platform that is not a
    // window system's (offscreen, for one) is left to Qt.
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (!platforms.isEmpty()) {
        std::optional<ScreenState> first;
        for (const QByteArray& platform : platforms.split(';')) {
            ScreenState state = ScreenState::Reachable;
            if (platform.startsWith("wayland"))
                state = CompositorAnswers() ? ScreenState::Reachable : ScreenState::NoCompositor;
            else if (platform.startsWith("xcb"))
                state = CheckXServer();
            if (state == ScreenState::Reachable)
                return state;
            first = first.value_or(state);
        }
        return first.value_or(ScreenState::Reachable);
    }

    // Named explicitly, so that Qt's own guess (from XDG_SESSION_TYPE) cannot pick a system that
    // was not checked.
    if (CompositorAnswers()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return ScreenState::Reachable;
    }
    const ScreenState x = CheckXServer();
    if (x == ScreenState::Reachable)
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (x == ScreenState::NoDisplay && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return ScreenState::NoCompositor;
    return x;
}
