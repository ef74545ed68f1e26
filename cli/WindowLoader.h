#pragma once

// Loads the window module (quarnel1-window.so, see ModuleLoader.h for where it is looked for)
// and runs its entry with these arguments; gives the process's exit code. When it cannot be
// loaded, says why on standard error and gives 1.
int RunWindow(int argc, char** argv);
