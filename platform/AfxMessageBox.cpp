#include "AfxMessageBox.h"

#include "ResourceIds.h"
#include "ResourceStrings.h"
#include "SafeOwner.h"

QString AfxGetAppName()
{
    return LoadResString(AFX_IDS_APP_TITLE);
}

void AfxMessageBox(const QString& text, MessageIcon icon)
{
    ShowMessageBox(GetSafeOwner(nullptr), text, AfxGetAppName(), icon);
}
