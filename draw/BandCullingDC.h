#pragma once

#include "CDC.h"

class CPainterDC;

// A device context for one band of an image painted in bands: it passes each primitive on to
// the band's painter only when the rows it can touch meet the band, and drops the others,
// which would have changed no pixel of it. The rows are judged generously (the pen's half
// width, a text's cell and the glyphs that reach out of it, and two pixels more), so that what
// is dropped is only what the device would have clipped away whole.
class BandCullingDC final : public CDC {
public:
    // The band is rows [0, rows) of target's device.
    BandCullingDC(CPainterDC& target, int rows);

protected:
    void DrawEllipse(int left, int top, int right, int bottom) override;
    void DrawLine(QPoint from, QPoint to) override;
    void DrawText(int x, int y, const QString& text) override;

private:
    // Gives the target this context's mapping, pen and font.
    void Synchronise();
    // Whether device rows from lowY - reach to highY + reach (either order) meet the band.
    bool MeetsBand(double lowY, double highY, double reach) const;
    // A logical length along x, as device units.
    double DeviceLength(int logical) const;

    CPainterDC& m_target;
    int m_rows;
};
