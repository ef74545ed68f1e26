#pragma once

#include <QString>

#include "MessageBox.h"

// The framework's own boxes (refused fields, file errors): captioned with the application's
// name, string AFX_IDS_APP_TITLE, owned by the window in front. Without an icon given they
// show the exclamation mark.
void AfxMessageBox(const QString& text, MessageIcon icon = MessageIcon::Warning);

// A file error: message with %1 replaced by the file's path and %2 by the reason.
void AfxFileErrorBox(const QString& message, const QString& path, const QString& reason);

QString AfxGetAppName();
