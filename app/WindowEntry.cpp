#include "WindowEntry.h"

#include <cstdio>

#include "CQuarnel1App.h"
#include "MessageBoxWindow.h"
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "ScreenCheck.h"

namespace {

void PrintLine(const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

}  // namespace

int Quarnel1WindowMain(int argc, char** argv)
{
    // Without a screen, a French sentence and exit 1 instead of Qt's abort.
    const ScreenState screen = CheckScreen();
    if (screen != ScreenState::Reachable) {
        if (screen == ScreenState::NoDisplay)
            PrintLine(LoadResString(IDS_NO_DISPLAY));
        else
            PrintLine(LoadResString(IDS_DISPLAY_NOT_ANSWERING).arg(QString::fromLocal8Bit(qgetenv("DISPLAY"))));
        PrintLine(LoadResString(IDS_WITHOUT_DISPLAY));
        return 1;
    }
    SetMessagePresenter(ShowMessageBoxWindow);
    return AfxWinMain(theApp, argc, argv);
}
