#pragma once

#include "ComputeReticle.h"

class QWidget;

// Stores a run's settings in ScopeSettings, then shows its messages one after the other,
// owned by owner (null: no owner window). The record is stored first, so that whatever
// repaints while a box is up draws what the run left. Gives whether the run completed.
bool ApplyReticleOutcome(const ReticleOutcome& outcome, QWidget* owner);
