#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPainter;

// SVG user units of 0.01 mm: a drawing in millimetres comes out in whole units.
inline constexpr int kSvgResolution = 2540;

// Writes one SVG page of units (0.01 mm each, its view box the same) to device, under title,
// painted by paint at kSvgResolution with its origin at the page's top-left corner. On failure
// gives false and, in reason, why (French).
bool WriteSvgPage(QIODevice& device, const QString& title, QSize units, const std::function<void(QPainter& painter)>& paint,
                  QString* reason);
