#pragma once

#include <functional>

// The state of the keyboard's lock keys, as its indicator lights show it.
struct LockKeyState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// Reads the lock keys: from the X server's keyboard indicators where the program runs on X11;
// elsewhere (Wayland, offscreen) the state cannot be read and every lock reads as off.
LockKeyState ReadLockKeys();

// Replaces the reader (tests); an empty one restores the real one. Gives the previous one.
using LockKeyReader = std::function<LockKeyState()>;
LockKeyReader SetLockKeyReader(LockKeyReader reader);
