#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

#include "CDC.h"

class QPainter;
class QTextLayout;

// A device context that paints through a QPainter on any device: a widget, a printer, a PDF
// or SVG file, an image. The resolution (device units per inch) turns 0.01 mm units into
// device units; by default it is the device's physical resolution, so that a millimetre of
// drawing is a millimetre on the device.
class CPainterDC final : public CDC {
public:
    explicit CPainterDC(QPainter& painter);
    CPainterDC(QPainter& painter, double dotsPerInchX, double dotsPerInchY);

    // How text is drawn: as text in the font; as filled glyph outlines, for a file that a
    // reader may show with other fonts (SVG), so that the letters keep their exact shape and
    // width; or stamped, for an image painted in bands: each text's glyphs drawn on a mask of
    // their own and laid on the device at a whole pixel, so that a label cut by a band's edge
    // comes out as in the whole image. (Qt's rasterizer rounds points differently at negative
    // coordinates, where a band puts what lies above it.)
    enum class TextDrawing { Glyphs, Outlines, Stamped };
    void SetTextDrawing(TextDrawing drawing) { m_textDrawing = drawing; }

    // A logical point in device coordinates under the current mapping.
    QPointF LogicalToDevice(QPoint logical) const;

protected:
    void DrawEllipse(int left, int top, int right, int bottom) override;
    void DrawLine(QPoint from, QPoint to) override;
    void DrawText(int x, int y, const QString& text) override;

private:
    double ScaleX() const;
    double ScaleY() const;
    void ApplyPen();
    const QFont& FittedFont();
    void StampGlyphs(const QTextLayout& layout, QPointF topLeft, double cellHeight);

    // A stamped text's mask. The same text in the same font at the same fraction of a pixel
    // makes the same mask, so that the bands of an image that a label crosses draw it once.
    struct Stamp {
        QString text;
        QFont font;
        QPointF origin;  // the cell's corner in the mask
        QSize size;
        int hints;
        int passBottom;  // the mask's last row, as a row of the whole pass (device row less
                         // the viewport origin)
        QImage glyphs;
    };

    QPainter& m_painter;
    double m_dpiX;
    double m_dpiY;
    TextDrawing m_textDrawing = TextDrawing::Glyphs;
    std::optional<CFont> m_fittedFor;  // the font and scale that m_fitted was made for
    double m_fittedScale = 0.0;
    QFont m_fitted;
    std::vector<Stamp> m_stamps;
};
