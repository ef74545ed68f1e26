#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class MessageIcon { Error, Warning, Information, Question };

// Every box the program shows goes through ShowMessageBox: a modal box with one OK button.
// owner may be null (no owner window). The presenter decides how it is shown: a QMessageBox
// once the window has started (ShowMessageBoxWindow, MessageBoxWindow.h), a recorder in tests,
// and, by default, a "caption: text" line on standard error, which is all the command line has.
using MessagePresenter =
    std::function<void(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)>;

void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption,
                    MessageIcon icon = MessageIcon::Error);

// Installs a presenter and gives back the one it replaces; an empty one restores the default.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// The default presenter: "caption: text" and a line break on standard error, in UTF-8, what
// could break the line or drive the terminal shown escaped (Echoed).
void PrintMessageLine(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon);
