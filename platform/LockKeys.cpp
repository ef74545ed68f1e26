#include "LockKeys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace {

LockKeyState ReadX11Indicators()
{
    LockKeyState state;
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return state;
    // The indicators by their standard XKB names, whatever lights the keyboard has.
    auto lit = [display](const char* name) {
        Bool on = False;
        const Atom atom = XInternAtom(display, name, True);
        return atom != None && XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
    };
    state.capsLock = lit("Caps Lock");
    state.numLock = lit("Num Lock");
    state.scrollLock = lit("Scroll Lock");
    return state;
}

LockKeyReader& CurrentReader()
{
    static LockKeyReader reader = ReadX11Indicators;
    return reader;
}

}  // namespace

LockKeyState ReadLockKeys()
{
    return CurrentReader()();
}

LockKeyReader SetLockKeyReader(LockKeyReader reader)
{
    LockKeyReader previous = CurrentReader();
    CurrentReader() = reader ? std::move(reader) : LockKeyReader(ReadX11Indicators);
    return previous;
}
