#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

#include "BandCullingDC.h"
#include "CPainterDC.h"
#include "PngRowRun.h"
#include "ScopeSettings.h"

// Why there is no memory for a band of rows rows of a square side pixels wide (French).
QString NoMemoryForBand(int side, int rows);

// A painter of bands: an image of a band's height with its painter and device contexts, which
// paints the bands it is given, the pass moved up by each band's top row, and compresses each
// for the PNG. One painter and device context serve all of its bands, so that a label that
// several of them cross is drawn on its mask once (CPainterDC keeps the masks). It is made on
// the thread that uses it.
class BandPainter {
public:
    // At dpi pixels per inch; mono: 1 bit a pixel, no grey; mirrored: left to right.
    BandPainter(const ScopeSettingsRecord& record, int dpi, bool mono, bool mirrored, int side, int rows);

    // Why it cannot paint (French), or nothing.
    QString Failure() const;

    // Paints and compresses the band whose first row is top, rows of it (the last band of the
    // square may be shorter than the image). Gives false, with its reason, when zlib has no
    // memory for it.
    bool Paint(int top, int rows, QString* reason);

    // The band last painted.
    const PngRowRun& Run() const { return m_run; }

private:
    // The band's rows packed 1 bit a pixel.
    const uchar* Pack(int rows);

    const ScopeSettingsRecord& m_record;
    const bool m_mono;
    const int m_side;
    const int m_rows;
    QImage m_band;
    QPainter m_painter;
    CPainterDC m_painted;
    BandCullingDC m_culled;
    std::vector<uchar> m_white, m_whitePacked, m_packed;
    PngRowRun m_run;
};
