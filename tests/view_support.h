#pragma once

// Helpers of the view, print and export tests: the application object, settings filled by the
// real parameter rules, and the measurement of a rasterised reticle.

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "test_application.h"
#include "ComputeReticle.h"
#include "ScopeSettings.h"

// Readable failures.
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace view_support {

inline QApplication& Application()
{
    return TestApplication();
}


// Runs the parameters dialog's rules on these values, as its OK does, and stores the settings
// they leave. True when they passed.
inline bool ComputeSettings(double year, double focal, double inner, double outer, bool southern)
{
    const ReticleFields fields{.m_year = year,
                               .m_outerDiameter = outer,
                               .m_focalLength = focal,
                               .m_innerDiameter = inner,
                               .m_southern = southern ? 1 : 0};
    const ReticleOutcome outcome = ComputeReticleFromFields(ScopeSettings, fields);
    ScopeSettings = outcome.settings;
    return outcome.completed;
}

// Where the ring lines cross the vertical and horizontal lines through the drawing's middle,
// in millimetres from the image's top-left corner. Each crossing is the darkness-weighted
// middle of a run of dark pixels, so it is read to a fraction of a pixel.
struct RingMeasure {
    double centreX = NAN, centreY = NAN;
    double outerWidth = NAN, outerHeight = NAN;  // outer ring, across and down
    double innerHeight = NAN;                    // inner ring, down (its arms hide it across)
};

struct Run {
    double middle;  // pixels
};

inline std::vector<Run> DarkRuns(const QImage& gray, bool alongRow, int index)
{
    std::vector<Run> runs;
    const int length = alongRow ? gray.width() : gray.height();
    double weight = 0.0, moment = 0.0;
    for (int i = 0; i <= length; ++i) {
        const int value = i < length ? (alongRow ? qGray(gray.pixel(i, index)) : qGray(gray.pixel(index, i))) : 255;
        if (value < 160) {
            weight += 255 - value;
            moment += (255 - value) * (i + 0.5);
        } else if (weight > 0.0) {
            runs.push_back({moment / weight});
            weight = moment = 0.0;
        }
    }
    return runs;
}

inline std::optional<RingMeasure> MeasureRings(const QImage& image, double dotsPerInch)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    int left = gray.width(), right = -1, top = gray.height(), bottom = -1;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (line[x] < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    const std::vector<Run> across = DarkRuns(gray, true, (top + bottom) / 2);
    const std::vector<Run> down = DarkRuns(gray, false, (left + right) / 2);
    if (across.size() < 2 || down.size() < 4)
        return std::nullopt;
    const double mm = 25.4 / dotsPerInch;
    RingMeasure m;
    m.outerWidth = (across.back().middle - across.front().middle) * mm;
    m.outerHeight = (down.back().middle - down.front().middle) * mm;
    m.innerHeight = (down[down.size() - 2].middle - down[1].middle) * mm;
    m.centreX = (across.back().middle + across.front().middle) / 2 * mm;
    m.centreY = (down.back().middle + down.front().middle) / 2 * mm;
    return m;
}

// The top-left square of side millimetres of page 1 of a PDF, rasterised by pdftoppm.
inline QImage RasterisePdf(const QString& pdf, double dotsPerInch, double sideMm, const QString& prefix)
{
    const int side = int(std::lround(sideMm / 25.4 * dotsPerInch));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                   QStringLiteral("1"), QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"),
                   QStringLiteral("0"), QStringLiteral("-W"), QString::number(side), QStringLiteral("-H"),
                   QString::number(side), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

// "Page size: 595.276 x 841.89 pts (A4)" of pdfinfo, in millimetres.
inline QSizeF PdfPageSizeMm(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (!line.startsWith(QLatin1String("Page size:")))
            continue;
        const QStringList words = line.simplified().split(' ');
        if (words.size() >= 5)
            return {words[2].toDouble() * 25.4 / 72.0, words[4].toDouble() * 25.4 / 72.0};
    }
    return {};
}

}  // namespace view_support
