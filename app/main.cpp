#include "CQuarnel1App.h"
#include "HeadlessCommand.h"

int main(int argc, char** argv)
{
    // The command line without a window takes over before any window or application object
    // of Qt's is made.
    if (WantsHeadless(argc, argv))
        return RunHeadless(argc, argv);
    return AfxWinMain(theApp, argc, argv);
}
