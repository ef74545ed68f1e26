#include "ApplyReticleOutcome.h"

#include "ScopeSettings.h"
#include "ShowReticleMessages.h"

bool ApplyReticleOutcome(const ReticleOutcome& outcome, QWidget* owner)
{
    if (outcome.completed)
        ScopeSettings = outcome.settings;
    ShowReticleMessages(outcome, owner);
    return outcome.completed;
}
