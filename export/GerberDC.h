#pragma once

#include <QImage>
#include <QPolygonF>
#include <QSizeF>
#include <QTransform>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "CDC.h"
#include "GerberWriter.h"

// A device context that writes what it draws into a Gerber file, at 1:1 in MM_HIMETRIC: each
// ring a circular arc drawn with a round aperture of the pen's width, each line a draw, each
// circle's white inside a clear (on a negative, dark) flash under its ring, each label's
// opaque cell a region under its glyphs, the glyphs regions traced from the outlines that the
// other exports fill. On a positive film ink is dark and paper clear; on a negative the
// reverse, over an area exposed beforehand. Device units are 0.01 mm, y up, as the logical
// ones; a film transform then places them on the film (a shift, a reflection).
class GerberDC final : public CDC {
public:
    GerberDC(GerberWriter& writer, bool negative);

    // From device units (0.01 mm) to the film's nanometres; a reflection reverses the arcs.
    void SetFilmTransform(const QTransform& transform) { m_film = transform; }

protected:
    void DrawEllipse(int left, int top, int right, int bottom) override;
    void DrawLine(QPoint from, QPoint to) override;
    void DrawText(int x, int y, const QString& text) override;

private:
    // A point in device units, on the film.
    GerberPoint OnFilm(QPointF device) const;
    QPointF ToDevice(QPoint logical) const;
    // The pen's width on the film (nm); a pen of width 0, the thinnest line a device draws,
    // is one unit (0.01 mm) wide here.
    std::int64_t PenWidth() const;
    // A label's cell and its glyphs' contours with their depths, outermost first, in pixels of
    // the tracing from the cell's top-left corner, y down; kept for the labels drawn again.
    struct TracedLabel {
        QString text;
        CFont font;
        QSizeF cell;
        std::vector<std::pair<int, QPolygonF>> contours;
    };
    const TracedLabel& Traced(const QString& text);
    void Ink() { m_writer.SetDark(!m_negative); }
    void Paper() { m_writer.SetDark(m_negative); }

    GerberWriter& m_writer;
    const bool m_negative;
    QTransform m_film;
    QImage m_shaping;  // the device the labels are laid out on
    std::deque<TracedLabel> m_traced;
};
