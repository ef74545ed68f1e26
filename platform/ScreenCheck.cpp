#include "ScreenCheck.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

#include <X11/Xlib.h>

bool ScreenReachable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.startsWith("xcb") || (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!x11)
        return true;
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return true;
    }
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty())
        std::fputs("quarnel1: aucun écran : la variable DISPLAY n'est pas définie.\n", stderr);
    else
        std::fprintf(stderr, "quarnel1: l'écran « %s » ne répond pas.\n", name.constData());
    std::fputs("Sans écran, quarnel1 --stars et quarnel1 --export calculent le réticule (voir --help).\n", stderr);
    return false;
}
