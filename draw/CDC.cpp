/*
 * Holds the drawing state and hands back each replaced value so that a caller can restore it,
 * while the primitives pass logical coordinates unchanged to the derived class's Draw methods.
 */
#include "CDC.h"

#include <utility>

int CDC::SetMapMode(int mode)
{
    return std::exchange(m_mapMode, mode);
}

QPoint CDC::SetWindowOrg(int x, int y)
{
    return std::exchange(m_windowOrg, QPoint(x, y));
}

QPoint CDC::SetViewportOrg(int x, int y)
{
    return std::exchange(m_viewportOrg, QPoint(x, y));
}

CPen CDC::SelectObject(const CPen& pen)
{
    return std::exchange(m_pen, pen);
}

CFont CDC::SelectObject(const CFont& font)
{
    return std::exchange(m_font, font);
}

void CDC::Ellipse(int left, int top, int right, int bottom)
{
    DrawEllipse(left, top, right, bottom);
}

QPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_position, QPoint(x, y));
}

void CDC::LineTo(int x, int y)
{
    const QPoint to(x, y);
    // The line starts where the last MoveTo or LineTo ended, so the position advances only after
    // drawing.
    DrawLine(m_position, to);
    m_position = to;
}

void CDC::TextOut(int x, int y, const QString& text)
{
    DrawText(x, y, text);
}
