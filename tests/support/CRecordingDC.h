#pragma once

#include <vector>

#include "CDC.h"

// A device context that draws nothing and logs every primitive in logical units, with the
// window origin, pen and font in effect, so that tests can read a drawing exactly.
class CRecordingDC final : public CDC {
public:
    enum class Kind { Ellipse, Line, Text };

    struct Primitive {
        Kind kind;
        QPoint windowOrg;
        int penWidth;
        CFont font;        // Text only
        QPoint a;          // Ellipse: (left, top); Line: from; Text: top-left of the cell
        QPoint b;          // Ellipse: (right, bottom); Line: to
        QString text;
    };

    const std::vector<Primitive>& Primitives() const { return m_primitives; }

protected:
    void DrawEllipse(int left, int top, int right, int bottom) override;
    void DrawLine(QPoint from, QPoint to) override;
    void DrawText(int x, int y, const QString& text) override;

private:
    std::vector<Primitive> m_primitives;
};
