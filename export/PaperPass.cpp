// The paper drawing of a reticle at 1:1 on a painter or a device context: what the print, the
// PDF, the SVG, the PNG's bands and the sheets all paint.
#include "PaperPass.h"

#include <QPainter>

#include "ReticleDrawing.h"
#include "ReticleMirror.h"

void SetSmoothEdges(QPainter& painter, bool antialiased)
{
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
}

void PaintPaperPass(CDC& dc, const ScopeSettingsRecord& record, int top)
{
    dc.SetMapMode(MM_HIMETRIC);
    dc.SetViewportOrg(0, -top);
    DrawReticle(dc, kPaperDrawing, record);
}

void PaintPaperPass(QPainter& painter, double dpi, const ScopeSettingsRecord& record, const PaperPass& pass)
{
    if (pass.mirrored)
        painter.setWorldTransform(ReticleMirror(dpi), true);
    SetSmoothEdges(painter, pass.antialiased);
    CPainterDC dc(painter, dpi, dpi);
    dc.SetTextDrawing(pass.text);
    PaintPaperPass(dc, record, pass.top);
}
