/*
 * Draws the reticle through a mapped device context laid over a shifted and turned painter, and
 * measures how far a record's drawing reaches.
 */
#include "TurnedReticle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "CPainterDC.h"
#include "ReticleDrawing.h"

namespace {

// A star's circle reaches this far past its centre, mm on the reticle.
constexpr double kStarCircleMm = 0.35;

}  // namespace

void PaintTurnedReticle(QPainter& painter, QPointF centre, double unitsPerMm, double rotationDegrees,
                        const ScopeSettingsRecord& record)
{
    // Chosen so that kScreenDrawing.unitsPerMm logical units span exactly unitsPerMm painter
    // units.
    const double dotsPerInch = unitsPerMm * kHimetricPerInch / kScreenDrawing.unitsPerMm;
    painter.save();
    painter.translate(centre);
    painter.rotate(rotationDegrees);
    CPainterDC dc(painter, dotsPerInch, dotsPerInch);
    dc.SetMapMode(MM_HIMETRIC);
    dc.SetWindowOrg(kScreenDrawing.windowOrigin.x(), kScreenDrawing.windowOrigin.y());
    // Needs the map mode and window origin set above; cancelling logical (0, 0)'s offset inside
    // the rotation makes the reticle turn about its own centre.
    painter.translate(-dc.LogicalToDevice(QPoint(0, 0)));
    DrawReticle(dc, kScreenDrawing, record);
    painter.restore();
}

double ReticleExtentMm(const ScopeSettingsRecord& record)
{
    double extent = std::max(record.outerDiameter / 2, record.innerDiameter / 2);
    // A star at (3, 4) reaches 5 + 0.35 = 5.35.
    for (const StarOffset& star : record.stars)
        extent = std::max(extent, std::hypot(star.x, star.y) + kStarCircleMm);
    return std::max(extent, 1.0);
}
