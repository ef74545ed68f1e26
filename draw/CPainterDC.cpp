#include "CPainterDC.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "LabelFont.h"

namespace {

// The ellipse inscribed in box as sixteen cubic arcs. Qt draws an ellipse with four, whose
// curve lies up to 0.027 % of the radius outside it: 4.7 µm on a 35 mm ring, most of a pixel
// at 4800 dpi. With sixteen the curve is within 0.00001 % of the ellipse.
QPainterPath EllipsePath(const QRectF& box)
{
    constexpr int kArcs = 16;
    const QPointF centre = box.center();
    const double rx = box.width() / 2.0, ry = box.height() / 2.0;
    const double step = 2.0 * M_PI / kArcs;
    // The control points' distance along the tangent, for a unit circle.
    const double handle = 4.0 / 3.0 * std::tan(step / 4.0);
    const auto at = [&](double angle, double along) {
        return centre + QPointF(rx * (std::cos(angle) - along * std::sin(angle)),
                                ry * (std::sin(angle) + along * std::cos(angle)));
    };
    QPainterPath path(at(0.0, 0.0));
    for (int i = 0; i < kArcs; ++i) {
        const double from = i * step, to = (i + 1) * step;
        path.cubicTo(at(from, handle), at(to, -handle), at(to, 0.0));
    }
    path.closeSubpath();
    return path;
}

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
    m_painter.drawPath(EllipsePath(box.normalized()));
}

void CPainterDC::DrawLine(QPoint from, QPoint to)
{
    ApplyPen();
    m_painter.drawLine(LogicalToDevice(from), LogicalToDevice(to));
}

// The label font, kept while the same font stays selected at the same scale.
const QFont& CPainterDC::FittedFont()
{
    const CFont& asked = GetCurrentFont();
    if (m_fittedFor == asked && m_fittedScale == ScaleY())
        return m_fitted;
    m_fittedFor = asked;
    m_fittedScale = ScaleY();
    m_fitted = FitLabelFont(asked, ScaleX(), ScaleY(), m_painter.device());
    return m_fitted;
}

// The text is shaped once, for both its cell's width and its glyphs.
void CPainterDC::DrawText(int x, int y, const QString& text)
{
    if (GetCurrentFont().height == 0)
        return;
    QTextLayout layout(text, FittedFont(), m_painter.device());
    const std::optional<QSizeF> cell = LayOutLabel(layout);
    if (!cell)
        return;
    const QPointF topLeft = LogicalToDevice({x, y});
    m_painter.fillRect(QRectF(topLeft, *cell), Qt::white);
    if (m_textDrawing == TextDrawing::Glyphs) {
        m_painter.setPen(Qt::black);
        layout.draw(&m_painter, topLeft);
        return;
    }
    if (m_textDrawing == TextDrawing::Outlines) {
        m_painter.fillPath(LabelOutlines(layout, topLeft), Qt::black);
        return;
    }
    StampGlyphs(layout, topLeft, cell->height());
}

// The glyphs are drawn on a mask of their own, at the fraction of a pixel by which the cell's
// corner is off the pixel grid, and the mask is laid on whole pixels of the device. A band's
// offset moves the mask by whole pixels and changes nothing in it. Under a mirror the device's
// pixels are found through it: about a centre that falls between two pixels' edges, they are
// a fraction of a pixel off those of the unmirrored drawing.
void CPainterDC::StampGlyphs(const QTextLayout& layout, QPointF topLeft, double cellHeight)
{
    // Room for the glyphs that reach out of their cell.
    const int margin = int(std::ceil(cellHeight / 2));
    const QRectF ink = layout.boundingRect().translated(topLeft);
    const QRectF around = ink.united(QRectF(topLeft, QSizeF(1.0, 1.0))).adjusted(-margin, -margin, margin, margin);
    const QTransform& world = m_painter.worldTransform();
    const QRectF seen = world.mapRect(around);
    const QRect pixels(QPoint(int(std::floor(seen.left())), int(std::floor(seen.top()))),
                       QPoint(int(std::ceil(seen.right())) - 1, int(std::ceil(seen.bottom())) - 1));
    const QRectF mask = world.inverted().mapRect(QRectF(pixels));
    // Bands are painted top down: a mask wholly above this one's device is needed no more.
    const int viewportY = GetViewportOrg().y();
    std::erase_if(m_stamps, [viewportY](const Stamp& stamp) { return stamp.passBottom + viewportY < 0; });
    if (!pixels.intersects(QRect(QPoint(), QSize(m_painter.device()->width(), m_painter.device()->height()))))
        return;
    const QPointF origin = topLeft - QPointF(mask.topLeft());
    const int hints = m_painter.renderHints().toInt();
    const auto same = [&](const Stamp& stamp) {
        return stamp.origin == origin && stamp.size == pixels.size() && stamp.hints == hints
               && stamp.text == layout.text() && stamp.font == layout.font();
    };
    auto stamp = std::find_if(m_stamps.begin(), m_stamps.end(), same);
    if (stamp == m_stamps.end()) {
        QImage glyphs(pixels.size(), QImage::Format_Alpha8);
        if (glyphs.isNull())
            return;
        glyphs.fill(Qt::transparent);
        {
            QPainter painter(&glyphs);
            painter.setRenderHints(m_painter.renderHints());
            painter.setPen(Qt::black);
            layout.draw(&painter, origin);
        }
        stamp = m_stamps.insert(m_stamps.end(), {layout.text(), layout.font(), origin, pixels.size(), hints,
                                                 pixels.bottom() - viewportY, std::move(glyphs)});
    }
    m_painter.drawImage(mask.topLeft(), stamp->glyphs);
}
