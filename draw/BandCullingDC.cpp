#include "BandCullingDC.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

#include "CPainterDC.h"

namespace {

// Beyond the geometry: the rasterizer's rounding and a thin pen's single pixel.
constexpr double kSlackPixels = 2.0;

}  // namespace

BandCullingDC::BandCullingDC(CPainterDC& target, int rows) : m_target(target), m_rows(rows)
{
}

void BandCullingDC::Synchronise()
{
    m_target.SetMapMode(GetMapMode());
    const QPoint window = GetWindowOrg();
    m_target.SetWindowOrg(window.x(), window.y());
    const QPoint viewport = GetViewportOrg();
    m_target.SetViewportOrg(viewport.x(), viewport.y());
    m_target.SelectObject(GetCurrentPen());
    m_target.SelectObject(GetCurrentFont());
}

bool BandCullingDC::MeetsBand(double lowY, double highY, double reach) const
{
    const double first = std::min(lowY, highY) - reach - kSlackPixels;
    const double last = std::max(lowY, highY) + reach + kSlackPixels;
    return last >= 0.0 && first < m_rows;
}

double BandCullingDC::DeviceLength(int logical) const
{
    return std::abs(m_target.LogicalToDevice({logical, 0}).x() - m_target.LogicalToDevice({0, 0}).x());
}

void BandCullingDC::DrawEllipse(int left, int top, int right, int bottom)
{
    Synchronise();
    const double reach = DeviceLength(GetCurrentPen().width) / 2;
    if (MeetsBand(m_target.LogicalToDevice({left, top}).y(), m_target.LogicalToDevice({right, bottom}).y(), reach))
        m_target.Ellipse(left, top, right, bottom);
}

void BandCullingDC::DrawLine(QPoint from, QPoint to)
{
    Synchronise();
    const double reach = DeviceLength(GetCurrentPen().width) / 2;
    if (MeetsBand(m_target.LogicalToDevice(from).y(), m_target.LogicalToDevice(to).y(), reach)) {
        m_target.MoveTo(from.x(), from.y());
        m_target.LineTo(to.x(), to.y());
    }
}

// The cell hangs down from (x, y); its glyphs may reach beyond it on either side, by a whole
// cell at the most.
void BandCullingDC::DrawText(int x, int y, const QString& text)
{
    Synchronise();
    const double top = m_target.LogicalToDevice({x, y}).y();
    const double cell = std::abs(m_target.LogicalToDevice({x, y - GetCurrentFont().height}).y() - top);
    if (MeetsBand(top, top + cell, cell))
        m_target.TextOut(x, y, text);
}
