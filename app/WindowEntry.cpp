#include "WindowEntry.h"

#include "CQuarnel1App.h"
#include "MessageBoxWindow.h"
#include "ScreenCheck.h"

int Quarnel1WindowMain(int argc, char** argv)
{
    if (!ScreenReachable())
        return 1;
    SetMessagePresenter(ShowMessageBoxWindow);
    return AfxWinMain(theApp, argc, argv);
}
