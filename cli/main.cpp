#include "HeadlessCommand.h"
#include "WindowLoader.h"

int main(int argc, char** argv)
{
    // The command line without a window takes over before any window or application object
    // of Qt's is made; the window's code is loaded only when the window is asked for.
    if (WantsHeadless(argc, argv))
        return RunHeadless(argc, argv);
    return RunWindow(argc, argv);
}
