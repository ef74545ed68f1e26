#include "LabelFont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "FontLoading.h"

namespace {

// The fixed size at which a font is measured before it is fitted to its cell, on a device of
// its own: 1667 pixels. At the finest resolutions a probe of 100 points on the drawing's device
// is tens of thousands of pixels, past what the font engine measures (at 19200 dpi the cell's
// height comes out negative, and the labels unsized).
constexpr double kProbePoints = 100.0;
constexpr int kProbeDotsPerMetre = 47244;  // 1200 dpi

// The cell height and average character width of a face, per pixel of font size. Unhinted
// metrics grow in proportion to the size, so one measurement serves every size and device.
struct FaceShape {
    double cellPerPixel = 0.0;
    double averagePerPixel = 0.0;
};

QFont BaseFont(const CFont& asked)
{
    QFont font(asked.faceName);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(asked.weight, 1, 1000)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Kept for the process, for bands painted on several threads at once.
FaceShape ShapeOf(const CFont& asked)
{
    static QMutex mutex;
    static QHash<QPair<QString, int>, FaceShape> shapes;
    const QMutexLocker lock(&mutex);
    const QPair<QString, int> key(asked.faceName, asked.weight);
    if (const auto found = shapes.constFind(key); found != shapes.constEnd())
        return *found;
    // The first font look-up of the process.
    WaitForLoadedFonts();
    QFont font = BaseFont(asked);
    font.setPointSizeF(kProbePoints);
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(kProbeDotsPerMetre);
    device.setDotsPerMeterY(kProbeDotsPerMetre);
    const QFontMetricsF probe(font, &device);
    const double pixels = kProbePoints * device.logicalDpiY() / 72.0;
    return *shapes.insert(key, {probe.height() / pixels, probe.averageCharWidth() / pixels});
}

}  // namespace

QFont FitLabelFont(const CFont& asked, double scaleX, double scaleY, QPaintDevice* device)
{
    QFont font = BaseFont(asked);
    const FaceShape shape = ShapeOf(asked);
    const double cellHeight = std::abs(asked.height * scaleY);
    if (cellHeight > 0.0 && shape.cellPerPixel > 0.0) {
        const double pixels = cellHeight / shape.cellPerPixel;
        font.setPointSizeF(pixels * 72.0 / device->logicalDpiY());
        const double average = shape.averagePerPixel * pixels;
        if (asked.averageWidth > 0 && average > 0.0) {
            const double wanted = asked.averageWidth * std::abs(scaleX);
            font.setStretch(std::clamp(int(std::lround(100.0 * wanted / average)), 1, 4000));
        }
    }
    return font;
}

std::optional<QSizeF> LayOutLabel(QTextLayout& layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return std::nullopt;
    }
    line.setLeadingIncluded(false);
    line.setLineWidth(std::numeric_limits<float>::max());
    line.setPosition(QPointF());
    layout.endLayout();
    return QSizeF(line.naturalTextWidth(), line.ascent() + line.descent());
}

QPainterPath LabelOutlines(const QTextLayout& layout, QPointF topLeft)
{
    QPainterPath outlines;
    outlines.addText(topLeft + QPointF(0, layout.lineAt(0).ascent()), layout.font(), layout.text());
    return outlines;
}
