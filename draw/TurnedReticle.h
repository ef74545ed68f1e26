#pragma once

#include <QPointF>

#include "ScopeSettings.h"

class QPainter;

// The reticle as the polar scope shows it, at any scale: the screen's drawing of record (its
// constants make thin lines and labels that read when enlarged), its centre at centre, turned
// clockwise by rotationDegrees, unitsPerMm painter units to a millimetre of the reticle.
void PaintTurnedReticle(QPainter& painter, QPointF centre, double unitsPerMm, double rotationDegrees,
                        const ScopeSettingsRecord& record);

// How far the reticle reaches from its centre, mm: its larger ring or its farthest star
// circle, at least 1.
double ReticleExtentMm(const ScopeSettingsRecord& record);
