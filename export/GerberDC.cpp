#include "GerberDC.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "LabelFont.h"

namespace {

// The labels are shaped at 9600 dpi, one pixel 2.6 µm, so that each glyph stands where the
// finest PNGs put it (a coarser shaping rounds the advances to its coarser pixels). The
// outlines' curves are then traced four times finer, to well under a micrometre.
constexpr double kShapingDpi = 9600.0;
constexpr double kPixelsPerUnit = kShapingDpi / kHimetricPerInch;
constexpr int kDotsPerMetre = 377953;  // 9600 dpi
constexpr double kTracing = 4.0;

}  // namespace

GerberDC::GerberDC(GerberWriter& writer, bool negative)
    : m_writer(writer), m_negative(negative), m_film(QTransform::fromScale(kNanometresPerUnit, kNanometresPerUnit)),
      m_shaping(1, 1, QImage::Format_Mono)
{
    m_shaping.setDotsPerMeterX(kDotsPerMetre);
    m_shaping.setDotsPerMeterY(kDotsPerMetre);
}

QPointF GerberDC::ToDevice(QPoint logical) const
{
    return QPointF(logical - GetWindowOrg() + GetViewportOrg());
}

GerberPoint GerberDC::OnFilm(QPointF device) const
{
    const QPointF film = m_film.map(device);
    return {std::llround(film.x()), std::llround(film.y())};
}

std::int64_t GerberDC::PenWidth() const
{
    const double scale = std::sqrt(std::abs(m_film.determinant()));
    return std::llround(std::max(1, std::abs(GetCurrentPen().width)) * scale);
}

// The drawing draws circles only: an ellipse is the circle its box's width gives.
void GerberDC::DrawEllipse(int left, int top, int right, int bottom)
{
    const QPointF centre = (ToDevice({left, top}) + ToDevice({right, bottom})) / 2.0;
    const GerberPoint onFilm = OnFilm(centre);
    const double scale = std::sqrt(std::abs(m_film.determinant()));
    const std::int64_t radius = std::llround(std::abs(right - left) / 2.0 * scale);
    if (radius > 0) {
        Paper();
        m_writer.Flash(2 * radius, onFilm);
    }
    Ink();
    if (radius > 0)
        m_writer.Circle(PenWidth(), onFilm, radius, m_film.determinant() < 0);
    else
        m_writer.Flash(PenWidth(), onFilm);
}

void GerberDC::DrawLine(QPoint from, QPoint to)
{
    Ink();
    m_writer.Line(PenWidth(), OnFilm(ToDevice(from)), OnFilm(ToDevice(to)));
}

// The glyphs' outlines, freed of overlaps, are closed contours that nest: the outside of a
// letter, its holes, an island in a hole. Each is a region, ink at an even depth and paper at
// an odd one, laid from the outermost in, so that a hole takes the ink away inside its letter.
const GerberDC::TracedLabel& GerberDC::Traced(const QString& text)
{
    const CFont& asked = GetCurrentFont();
    for (const TracedLabel& label : m_traced)
        if (label.text == text && label.font == asked)
            return label;
    TracedLabel label{text, asked, {}, {}};
    const QFont font = FitLabelFont(asked, kPixelsPerUnit, -kPixelsPerUnit, &m_shaping);
    QTextLayout layout(text, font, &m_shaping);
    if (const std::optional<QSizeF> cell = LayOutLabel(layout)) {
        label.cell = *cell * kTracing;
        const QPainterPath outlines = QTransform::fromScale(kTracing, kTracing).map(LabelOutlines(layout, QPointF()));
        const QList<QPolygonF> polygons = outlines.simplified().toSubpathPolygons();
        for (qsizetype i = 0; i < polygons.size(); ++i) {
            if (polygons[i].isEmpty())
                continue;
            int depth = 0;
            const QPointF first = polygons[i].first();
            for (qsizetype j = 0; j < polygons.size(); ++j)
                if (i != j && polygons[j].boundingRect().contains(first)
                    && polygons[j].containsPoint(first, Qt::OddEvenFill))
                    ++depth;
            label.contours.emplace_back(depth, polygons[i]);
        }
        std::stable_sort(label.contours.begin(), label.contours.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    m_traced.push_back(std::move(label));
    return m_traced.back();
}

void GerberDC::DrawText(int x, int y, const QString& text)
{
    if (GetCurrentFont().height == 0)
        return;
    const TracedLabel& label = Traced(text);
    if (label.cell.isEmpty())
        return;
    const QPointF corner = ToDevice({x, y});
    // Pixels of the layout (y down from the cell's corner), traced finer, as device units.
    const QTransform toDevice(1.0 / (kPixelsPerUnit * kTracing), 0.0, 0.0, -1.0 / (kPixelsPerUnit * kTracing),
                              corner.x(), corner.y());
    const auto contour = [&](const QPolygonF& polygon) {
        std::vector<GerberPoint> points;
        for (const QPointF& point : polygon) {
            const GerberPoint onFilm = OnFilm(toDevice.map(point));
            if (points.empty() || points.back() != onFilm)
                points.push_back(onFilm);
        }
        return points;
    };
    Paper();
    m_writer.Region(contour(QPolygonF(QRectF(QPointF(), label.cell))));
    for (const auto& [depth, polygon] : label.contours) {
        if (depth % 2 == 0)
            Ink();
        else
            Paper();
        m_writer.Region(contour(polygon));
    }
}
