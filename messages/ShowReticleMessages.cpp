#include "ShowReticleMessages.h"

#include <QCoreApplication>

#include "MessageBox.h"
#include "ReticleMessages.h"

QString ReticleMessageText(const char* text)
{
    return QCoreApplication::translate(ReticleMessages::kContext, text);
}

void ShowReticleMessages(const ReticleOutcome& outcome, QWidget* owner)
{
    for (const ReticleMessage& message : outcome.messages)
        ShowMessageBox(owner, ReticleMessageText(message.text), ReticleMessageText(message.caption),
                       MessageIcon::Error);
}
