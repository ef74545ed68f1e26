#include "WindowEntry.h"

#include "CQuarnel1App.h"
#include "MessageBoxWindow.h"

int Quarnel1WindowMain(int argc, char** argv)
{
    SetMessagePresenter(ShowMessageBoxWindow);
    return AfxWinMain(theApp, argc, argv);
}
