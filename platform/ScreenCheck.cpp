#include "ScreenCheck.h"

#include <QByteArray>
#include <QtGlobal>

#include <X11/Xlib.h>

ScreenState CheckScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.startsWith("xcb") || (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!x11)
        return ScreenState::Reachable;
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return ScreenState::Reachable;
    }
    return qEnvironmentVariableIsEmpty("DISPLAY") ? ScreenState::NoDisplay : ScreenState::NotAnswering;
}
