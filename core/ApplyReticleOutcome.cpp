#include "ApplyReticleOutcome.h"

#include "MessageBox.h"
#include "ScopeSettings.h"

bool ApplyReticleOutcome(const ReticleOutcome& outcome, QWidget* owner)
{
    ScopeSettings = outcome.settings;
    for (const ReticleMessage& message : outcome.messages)
        ShowMessageBox(owner, QString::fromUtf8(message.text), QString::fromUtf8(message.caption), MessageIcon::Error);
    return outcome.completed;
}
