#pragma once

#include "ComputeReticle.h"

class QWidget;

// The window's way with a run: a completed run's record goes into ScopeSettings, then its
// messages are shown, owned by owner (null: no owner window). The record is stored first, so
// that whatever repaints while a box is up draws what the run left; a refused run stores
// nothing, and the record stays as it was before the run. Gives whether the run completed.
bool ApplyReticleOutcome(const ReticleOutcome& outcome, QWidget* owner);
