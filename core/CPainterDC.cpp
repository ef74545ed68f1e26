#include "CPainterDC.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "FontLoading.h"

namespace {

// The fixed size at which a font is measured before it is fitted to its cell.
constexpr double kProbePoints = 100.0;

}  // namespace

CPainterDC::CPainterDC(QPainter& painter)
    : CPainterDC(painter, painter.device()->physicalDpiX(), painter.device()->physicalDpiY())
{
}

CPainterDC::CPainterDC(QPainter& painter, double dotsPerInchX, double dotsPerInchY)
    : m_painter(painter), m_dpiX(dotsPerInchX), m_dpiY(dotsPerInchY)
{
}

double CPainterDC::ScaleX() const
{
    return GetMapMode() == MM_HIMETRIC ? m_dpiX / kHimetricPerInch : 1.0;
}

// Device units per logical unit along y, negative when y grows upward.
double CPainterDC::ScaleY() const
{
    return GetMapMode() == MM_HIMETRIC ? -m_dpiY / kHimetricPerInch : 1.0;
}

QPointF CPainterDC::LogicalToDevice(QPoint logical) const
{
    const QPoint window = GetWindowOrg();
    const QPoint viewport = GetViewportOrg();
    return {(double(logical.x()) - window.x()) * ScaleX() + viewport.x(),
            (double(logical.y()) - window.y()) * ScaleY() + viewport.y()};
}

// A pen of width 0 is Qt's cosmetic pen, the thinnest line the device draws; any other pen is
// at least one device unit wide, as a printer or a screen cannot draw less.
void CPainterDC::ApplyPen()
{
    const int width = GetCurrentPen().width;
    const double deviceWidth = width == 0 ? 0.0 : std::max(1.0, std::abs(width * ScaleX()));
    QPen pen(Qt::black, deviceWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    m_painter.setPen(pen);
}

void CPainterDC::DrawEllipse(int left, int top, int right, int bottom)
{
    ApplyPen();
    m_painter.setBrush(Qt::white);
    const QRectF box(LogicalToDevice({left, top}), LogicalToDevice({right, bottom}));
    m_painter.drawEllipse(box.normalized());
}

void CPainterDC::DrawLine(QPoint from, QPoint to)
{
    ApplyPen();
    m_painter.drawLine(LogicalToDevice(from), LogicalToDevice(to));
}

namespace {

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
FaceShape ShapeOf(const CFont& asked, QPaintDevice* device)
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
    const QFontMetricsF probe(font, device);
    const double pixels = kProbePoints * device->logicalDpiY() / 72.0;
    return *shapes.insert(key, {probe.height() / pixels, probe.averageCharWidth() / pixels});
}

}  // namespace

// The face is looked up with the sans-serif family behind it, then sized so that its cell
// (ascent + descent) has the asked height and stretched to the asked average width. The
// result is kept while the same font stays selected.
const QFont& CPainterDC::FittedFont()
{
    const CFont& asked = GetCurrentFont();
    if (m_fittedFor == asked && m_fittedScale == ScaleY())
        return m_fitted;
    m_fittedFor = asked;
    m_fittedScale = ScaleY();

    QPaintDevice* device = m_painter.device();
    QFont font = BaseFont(asked);
    const FaceShape shape = ShapeOf(asked, device);
    const double cellHeight = std::abs(asked.height * ScaleY());
    if (cellHeight > 0.0 && shape.cellPerPixel > 0.0) {
        const double pixels = cellHeight / shape.cellPerPixel;
        font.setPointSizeF(pixels * 72.0 / device->logicalDpiY());
        const double average = shape.averagePerPixel * pixels;
        if (asked.averageWidth > 0 && average > 0.0) {
            const double wanted = asked.averageWidth * std::abs(ScaleX());
            font.setStretch(std::clamp(int(std::lround(100.0 * wanted / average)), 1, 4000));
        }
    }
    m_fitted = font;
    return m_fitted;
}

// The text is shaped once, for both its cell's width and its glyphs.
void CPainterDC::DrawText(int x, int y, const QString& text)
{
    if (GetCurrentFont().height == 0)
        return;
    QTextLayout layout(text, FittedFont(), m_painter.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
        return;
    line.setLeadingIncluded(false);
    line.setLineWidth(std::numeric_limits<float>::max());
    line.setPosition(QPointF());
    layout.endLayout();
    const QPointF topLeft = LogicalToDevice({x, y});
    m_painter.fillRect(QRectF(topLeft, QSizeF(line.naturalTextWidth(), line.ascent() + line.descent())), Qt::white);
    if (m_textDrawing == TextDrawing::Glyphs) {
        m_painter.setPen(Qt::black);
        layout.draw(&m_painter, topLeft);
        return;
    }
    if (m_textDrawing == TextDrawing::Outlines) {
        QPainterPath outlines;
        outlines.addText(topLeft + QPointF(0, line.ascent()), layout.font(), text);
        m_painter.fillPath(outlines, Qt::black);
        return;
    }
    StampGlyphs(layout, topLeft, line.ascent() + line.descent());
}

// The glyphs are drawn on a mask of their own, at the fraction of a pixel by which the cell's
// corner is off the pixel grid, and the mask is laid on the device at the whole pixel below
// that corner. A band's offset moves the mask by whole pixels and changes nothing in it.
void CPainterDC::StampGlyphs(const QTextLayout& layout, QPointF topLeft, double cellHeight)
{
    const QPoint corner(int(std::floor(topLeft.x())), int(std::floor(topLeft.y())));
    // Room for the glyphs that reach out of their cell.
    const int margin = int(std::ceil(cellHeight / 2));
    const QRectF ink = layout.boundingRect().translated(topLeft);
    const QRect mask(corner - QPoint(margin, margin),
                     QSize(int(std::ceil(ink.right() - corner.x())), int(std::ceil(ink.bottom() - corner.y())))
                         + QSize(2 * margin, 2 * margin));
    // Bands are painted top down: a mask wholly above this one's device is needed no more.
    const int viewportY = GetViewportOrg().y();
    std::erase_if(m_stamps, [viewportY](const Stamp& stamp) { return stamp.passBottom + viewportY < 0; });
    if (!mask.intersects(QRect(QPoint(), QSize(m_painter.device()->width(), m_painter.device()->height()))))
        return;
    const QPointF origin = topLeft - QPointF(mask.topLeft());
    const int hints = m_painter.renderHints().toInt();
    const auto same = [&](const Stamp& stamp) {
        return stamp.origin == origin && stamp.size == mask.size() && stamp.hints == hints
               && stamp.text == layout.text() && stamp.font == layout.font();
    };
    auto stamp = std::find_if(m_stamps.begin(), m_stamps.end(), same);
    if (stamp == m_stamps.end()) {
        QImage glyphs(mask.size(), QImage::Format_Alpha8);
        if (glyphs.isNull())
            return;
        glyphs.fill(Qt::transparent);
        {
            QPainter painter(&glyphs);
            painter.setRenderHints(m_painter.renderHints());
            painter.setPen(Qt::black);
            layout.draw(&painter, origin);
        }
        stamp = m_stamps.insert(m_stamps.end(), {layout.text(), layout.font(), origin, mask.size(), hints,
                                                 mask.bottom() - viewportY, std::move(glyphs)});
    }
    m_painter.drawImage(mask.topLeft(), stamp->glyphs);
}
