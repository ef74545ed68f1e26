#pragma once

// Whether the window system the program is about to use can be reached. Qt aborts the
// process when its X server cannot be reached; this tells the user so in French on standard
// error first and gives false. Other window systems (Wayland, offscreen) are left to Qt.
bool ScreenReachable();
