#pragma once

#include "CPainterDC.h"
#include "ScopeSettings.h"

class QPainter;

// The square about the reticle centre that a paper pass fills from the device's corner, the
// SVG's, the PNG's and one reticle's film: 60 mm a side, in 0.01 mm.
inline constexpr int kPaperSquareUnits = 6000;

// How a paper pass paints: on a band of an image, the device row it starts at; for the devices
// that need it, no grey edge pixels, and how its labels are drawn; whether it is reflected
// left to right about the reticle centre (ReticleMirror), for film printed on its back.
struct PaperPass {
    int top = 0;
    bool antialiased = true;
    CPainterDC::TextDrawing text = CPainterDC::TextDrawing::Glyphs;
    bool mirrored = false;
};

// The paper pass of record on painter, its viewport origin at the device's top-left corner (a
// printer's: its printable area's) less pass.top rows, at dpi device units per inch, under the
// painter's world transform.
void PaintPaperPass(QPainter& painter, double dpi, const ScopeSettingsRecord& record, const PaperPass& pass = {});

// The paper pass of record on dc, moved up by top device rows.
void PaintPaperPass(CDC& dc, const ScopeSettingsRecord& record, int top);

// Smooth edges (grey levels) on painter's lines and labels, or none.
void SetSmoothEdges(QPainter& painter, bool antialiased);
