#include "ReticleMirror.h"

#include "CDC.h"
#include "ReticleDrawing.h"

QTransform ReticleMirror(double dpi)
{
    // The paper window origin puts logical 0, the centre, this far right of the device's left.
    const double centre = -kPaperDrawing.windowOrigin.x() * dpi / kHimetricPerInch;
    return QTransform(-1.0, 0.0, 0.0, 1.0, 2.0 * centre, 0.0);
}
