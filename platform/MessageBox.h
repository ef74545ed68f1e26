#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class MessageIcon { Error, Warning, Information, Question };

// Every box the program shows goes through ShowMessageBox: a modal box with one OK button.
// owner may be null (no owner window). The presenter decides how it is shown: a QMessageBox
// by default, a recorder in tests, a "caption: text" line on standard error on the command line.
using MessagePresenter =
    std::function<void(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)>;

void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption,
                    MessageIcon icon = MessageIcon::Error);

// Installs a presenter and gives back the one it replaces; an empty one restores the default.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);
