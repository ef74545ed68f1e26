#pragma once

// Whether the window system the program is about to use can be reached. Qt aborts the
// process when its X server cannot be reached, so the program asks first and can tell the
// user why in its own words. Other window systems (Wayland, offscreen) are left to Qt.
enum class ScreenState {
    Reachable,
    NoDisplay,     // X11, and DISPLAY is not set
    NotAnswering,  // X11, and the server DISPLAY names does not answer
};

ScreenState CheckScreen();
