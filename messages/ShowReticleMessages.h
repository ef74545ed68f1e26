#pragma once

#include <QString>

#include "ComputeReticle.h"

class QWidget;

// A text of ReticleMessages in the language the program speaks (French when no translation
// covers it).
QString ReticleMessageText(const char* text);

// Shows a run's messages one after the other, in their order, owned by owner (null: no owner
// window), translated. The command line's presenter makes each a "caption: text" line.
void ShowReticleMessages(const ReticleOutcome& outcome, QWidget* owner);
