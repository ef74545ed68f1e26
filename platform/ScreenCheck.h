#pragma once

// Whether the window system the window is about to open on can be reached, and which one.
// Qt aborts the process, in English, when it cannot reach its window system or the screen it
// is told to use, so the program asks first and can tell the user why in its own words.
enum class ScreenState {
    Reachable,
    NoDisplay,     // neither DISPLAY nor WAYLAND_DISPLAY is set
    NotAnswering,  // the X server DISPLAY names does not answer
    NoSuchScreen,  // it answers, but has no screen of the number DISPLAY ends with
    NoCompositor,  // the Wayland compositor WAYLAND_DISPLAY names does not answer, and there is no DISPLAY
};

// The window's exit code when it has no screen to open on; --help lists it with the others.
inline constexpr int kNoScreenExitCode = 4;

// With QT_QPA_PLATFORM naming xcb or wayland, or a list that Qt tries in turn ("wayland;xcb"),
// checks them in turn until one answers; another platform (offscreen...) is left to Qt. Naming none, tries the compositor of WAYLAND_DISPLAY, then the X server of
// DISPLAY, and sets QT_QPA_PLATFORM to the first that answers, so that on a Wayland session the
// window runs natively rather than through XWayland.
ScreenState CheckScreen();
