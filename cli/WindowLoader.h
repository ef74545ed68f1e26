#pragma once

// Loads the window module (quarnel1-window.so) and runs its entry with these arguments; gives
// the process's exit code. The module is looked for beside the executable (the build tree),
// then where the installation puts it, relative to the executable. When it cannot be loaded,
// says why on standard error and gives 1.
int RunWindow(int argc, char** argv);
