#include "AfxMessageBox.h"

#include <QDir>

#include "FrameworkIds.h"
#include "ResourceTables.h"
#include "SafeOwner.h"

QString AfxGetAppName()
{
    return LoadResString(AFX_IDS_APP_TITLE);
}

void AfxMessageBox(const QString& text, MessageIcon icon)
{
    ShowMessageBox(GetSafeOwner(nullptr), text, AfxGetAppName(), icon);
}

void AfxFileErrorBox(const QString& message, const QString& path, const QString& reason)
{
    AfxMessageBox(message.arg(QDir::toNativeSeparators(path), reason), MessageIcon::Error);
}
