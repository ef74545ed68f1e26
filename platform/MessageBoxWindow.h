#pragma once

#include "MessageBox.h"

// The window's presenter for ShowMessageBox: a modal QMessageBox with the icon and one OK
// button, over owner. The window's start-up installs it with SetMessagePresenter.
void ShowMessageBoxWindow(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon);
