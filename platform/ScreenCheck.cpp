#include "ScreenCheck.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

ScreenState CheckScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.startsWith("xcb") || (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!x11)
        return ScreenState::Reachable;
    // Qt's own connection is an XCB one: a bare XCB connection is the least that tells.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reached)
        return ScreenState::Reachable;
    return qEnvironmentVariableIsEmpty("DISPLAY") ? ScreenState::NoDisplay : ScreenState::NotAnswering;
}
