#include "CRecordingDC.h"

void CRecordingDC::DrawEllipse(int left, int top, int right, int bottom)
{
    m_primitives.push_back({Kind::Ellipse, GetWindowOrg(), GetCurrentPen().width, {}, {left, top}, {right, bottom}, {}});
}

void CRecordingDC::DrawLine(QPoint from, QPoint to)
{
    m_primitives.push_back({Kind::Line, GetWindowOrg(), GetCurrentPen().width, {}, from, to, {}});
}

void CRecordingDC::DrawText(int x, int y, const QString& text)
{
    m_primitives.push_back({Kind::Text, GetWindowOrg(), GetCurrentPen().width, GetCurrentFont(), {x, y}, {}, text});
}
