#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <optional>

#include "CDC.h"

class QPaintDevice;
class QTextLayout;

// The label font of a device context as a device draws it, shared by every device context so
// that each output draws the same letters: the face looked up with the sans-serif family behind
// it, sized so that its cell (ascent + descent) has the asked height and stretched to the asked
// average width. scaleX and scaleY are the device units per logical unit (scaleY negative when
// y grows upward).
QFont FitLabelFont(const CFont& asked, double scaleX, double scaleY, QPaintDevice* device);

// Lays a label's text out in one line on layout (made with its text, fitted font and device).
// Gives the size of the text's cell, or nothing when there is no line to draw.
std::optional<QSizeF> LayOutLabel(QTextLayout& layout);

// The glyphs of a label laid out by LayOutLabel as filled outlines, the cell's top-left corner
// at topLeft, in the device units of its layout.
QPainterPath LabelOutlines(const QTextLayout& layout, QPointF topLeft);
