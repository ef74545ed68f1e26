// The PNG export is painted and encoded band by band, each band given only what can reach it:
// decoded, it must give exactly the pixels of a single render of the whole square, in both
// kinds, with band edges that cut through the rings, the labels and the star circles. The
// writer lays out rows compressed in runs apart: decoded, they must be the rows it was given.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <zlib.h>

#include "PngRowRun.h"
#include "PngStreamWriter.h"
#include "ReticleExport.h"
#include "view_support.h"

namespace {

QByteArray Encode(const PngSettings& settings)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    EXPECT_TRUE(WriteReticlePng(buffer, ScopeSettings, settings, &reason)) << reason.toStdString();
    return buffer.data();
}

QImage Decode(const QByteArray& png)
{
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_Grayscale8);
}

// Whether a band edge (a row where a band begins) falls strictly between two heights given in
// millimetres above the reticle centre, which is 30 mm below the top of the square.
bool BandEdgeBetween(double lowMm, double highMm, int dpi, int bandRows)
{
    const double top = (30.0 - highMm) / 25.4 * dpi;
    const double bottom = (30.0 - lowMm) / 25.4 * dpi;
    const int firstEdge = (int(std::floor(top)) / bandRows + 1) * bandRows;
    return firstEdge < bottom;
}

struct Difference {
    int count = 0;
    QPoint first{-1, -1};
};

Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.constScanLine(y)[x] != b.constScanLine(y)[x] && d.count++ == 0)
                d.first = {x, y};
    return d;
}

TEST(PngBands, BandsGiveThePixelsOfOneWholeRender)
{
    view_support::Application();
    ASSERT_TRUE(view_support::ComputeSettings(2000, 150, 20, 35, false));
    const ScopeSettingsRecord& s = ScopeSettings;

    const struct {
        int dpi;
        bool mono;
        int bandRows;
    } cases[] = {
        {1200, false, 7}, {1200, false, 64}, {1200, true, 7}, {1200, true, 64}, {2400, false, 101}, {2400, true, 89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << (c.mono ? "1 bit" : "8 bits") << ", bands of "
                                        << c.bandRows << " rows");
        // The bands really cut the figures: the parameter label (its cell hangs 1 mm inside the
        // top of the inner ring and is 0.9 mm high), a star circle, and the rings.
        const double labelTop = s.innerDiameter / 2 - 1.0;
        EXPECT_TRUE(BandEdgeBetween(labelTop - 0.9, labelTop, c.dpi, c.bandRows));
        bool circleCut = false;
        for (const StarOffset& star : s.stars)
            for (const double sign : {1.0, -1.0})
                circleCut = circleCut || BandEdgeBetween(sign * star.y - 0.3, sign * star.y + 0.3, c.dpi, c.bandRows);
        EXPECT_TRUE(circleCut);

        const QImage whole = Decode(Encode({.dpi = c.dpi, .mono = c.mono, .bandRows = PngSide(c.dpi)}));
        const QImage banded = Decode(Encode({.dpi = c.dpi, .mono = c.mono, .bandRows = c.bandRows}));
        ASSERT_EQ(whole.size(), QSize(PngSide(c.dpi), PngSide(c.dpi)));
        ASSERT_EQ(banded.size(), whole.size());
        const Difference d = Compare(banded, whole);
        EXPECT_EQ(d.count, 0) << "first at (" << d.first.x() << ", " << d.first.y() << ")";
        // Not a blank square: the reticle is there.
        const auto rings = view_support::MeasureRings(whole, c.dpi);
        ASSERT_TRUE(rings.has_value());
        EXPECT_NEAR(rings->outerWidth, 35.0, 0.05);
    }
}

// The square painted whole in one grey image, every primitive given to the painter, as the
// export paints it; in 1 bit a pixel, thresholded at half grey.
QImage PaintedWhole(int dpi, bool mono)
{
    const int side = PngSide(dpi);
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintPaperPass(painter, dpi, ScopeSettings, {.antialiased = !mono, .text = CPainterDC::TextDrawing::Stamped});
    }
    if (mono)
        for (int y = 0; y < side; ++y) {
            uchar* row = image.scanLine(y);
            for (int x = 0; x < side; ++x)
                row[x] = row[x] >= 128 ? 255 : 0;
        }
    return image;
}

// Ink in the parameter label's cell (1 mm inside the top of the inner ring, 0.9 mm high), away
// from the vertical arm, which the label's white cell covers.
int LabelInk(const QImage& image, int dpi, double innerDiameter)
{
    const auto pixel = [dpi](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    const int centre = pixel(30.0);
    const int top = centre - pixel(innerDiameter / 2 - 1.0);
    int ink = 0;
    for (int y = top; y < top + pixel(0.9); ++y)
        for (int x = centre - pixel(4.0); x < centre + pixel(4.0); ++x)
            ink += std::abs(x - centre) > pixel(0.3) && image.constScanLine(y)[x] < 128;
    return ink;
}

TEST(PngBands, TheExportHasThePixelsOfEveryPrimitivePaintedWhole)
{
    view_support::Application();
    const struct {
        int dpi;
        bool mono;
        int bandRows;  // 0: the export's own
        bool southern;
        double inner, outer;
    } cases[] = {
        {300, true, 0, false, 15, 20},  {1200, true, 0, false, 20, 34}, {1200, false, 0, true, 15, 20},
        {2400, true, 0, true, 30, 40},  {2400, true, 7, false, 20, 34}, {2400, false, 13, false, 20, 34},
        {1200, true, 1, true, 15, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << (c.mono ? "1 bit" : "8 bits") << ", bands of "
                                        << c.bandRows << " rows, rings " << c.inner << " and " << c.outer
                                        << (c.southern ? ", south" : ", north"));
        ASSERT_TRUE(view_support::ComputeSettings(2030, 200, c.inner, c.outer, c.southern));
        const QImage whole = PaintedWhole(c.dpi, c.mono);
        const QImage exported = Decode(Encode({.dpi = c.dpi, .mono = c.mono, .bandRows = c.bandRows}));
        ASSERT_EQ(exported.size(), whole.size());
        const Difference d = Compare(exported, whole);
        EXPECT_EQ(d.count, 0) << "first at (" << d.first.x() << ", " << d.first.y() << ")";
        EXPECT_GT(LabelInk(whole, c.dpi, ScopeSettings.innerDiameter), 20);
        const auto rings = view_support::MeasureRings(whole, c.dpi);
        ASSERT_TRUE(rings.has_value());
        EXPECT_NEAR(rings->outerWidth, ScopeSettings.outerDiameter, std::max(0.05, 2 * 25.4 / c.dpi));
    }
}

// The image data of a PNG read strictly: every chunk's CRC checked, the IDAT chunks' stream
// inflated by zlib, which checks its Adler-32 (libpng only warns of a wrong one). Empty when
// anything is wrong.
std::optional<QByteArray> StrictImageData(const QByteArray& png)
{
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(kSignature))
        return std::nullopt;
    const auto word = [&](qsizetype at) {
        return quint32(quint8(png[at])) << 24 | quint32(quint8(png[at + 1])) << 16 | quint32(quint8(png[at + 2])) << 8
               | quint32(quint8(png[at + 3]));
    };
    QByteArray stream;
    for (qsizetype at = kSignature.size(); at + 12 <= png.size();) {
        const qsizetype length = word(at);
        if (at + 12 + length > png.size())
            return std::nullopt;
        const auto* typeAndData = reinterpret_cast<const Bytef*>(png.constData() + at + 4);
        if (crc32(0, typeAndData, uInt(4 + length)) != word(at + 8 + length))
            return std::nullopt;
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IDAT")
            stream += png.mid(at + 8, length);
        if (type == "IEND")
            break;
        at += 12 + length;
    }
    QByteArray data(64 << 20, Qt::Uninitialized);
    uLongf size = uLongf(data.size());
    if (uncompress(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(stream.constData()),
                   uLong(stream.size()))
        != Z_OK)
        return std::nullopt;
    data.resize(qsizetype(size));
    return data;
}

// The rows compressed in runs apart and laid one after the other must be, read strictly, the
// rows given behind their filter bytes, and decode to their pixels by a reader of its own (Qt's,
// on libpng), whatever the runs' lengths: a run of one row, runs that do not divide the image,
// one run for the whole image.
TEST(PngStreamWriter, RowsInRunsCompressedApartDecodeToThemselves)
{
    const struct {
        int width, height, bitDepth, runRows;
    } cases[] = {
        {1, 5, 8, 1}, {9, 31, 8, 4}, {9, 31, 1, 7}, {8, 16, 1, 16}, {300, 97, 8, 13}, {301, 64, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " × " << c.height << ", " << c.bitDepth << " bits, runs of "
                                        << c.runRows << " rows");
        // A pattern that no run repeats from another, and white and black pixels both.
        const int rowBytes = c.bitDepth == 8 ? c.width : (c.width + 7) / 8;
        std::vector<unsigned char> rows(std::size_t(rowBytes) * c.height);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        PngStreamWriter png(buffer);
        PngRowRun run;
        bool written = png.Begin(c.width, c.height, c.bitDepth, 1200);
        for (int top = 0; written && top < c.height; top += c.runRows)
            written = run.Compress(rows.data() + top * rowBytes, rowBytes, std::size_t(rowBytes),
                                   std::min(c.runRows, c.height - top))
                      && png.WriteRun(run);
        ASSERT_TRUE(written && png.End()) << png.Failure().toStdString();

        QByteArray filtered;
        for (int y = 0; y < c.height; ++y)
            filtered += '\0' + QByteArray(reinterpret_cast<const char*>(rows.data()) + y * rowBytes, rowBytes);
        EXPECT_EQ(StrictImageData(buffer.data()), filtered);

        const QImage decoded = QImage::fromData(buffer.data(), "PNG").convertToFormat(QImage::Format_Grayscale8);
        ASSERT_EQ(decoded.size(), QSize(c.width, c.height));
        EXPECT_NEAR(decoded.dotsPerMeterX(), 1200 / 0.0254, 1);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const unsigned char* row = rows.data() + y * rowBytes;
                const int expected = c.bitDepth == 8 ? row[x] : ((row[x / 8] >> (7 - x % 8)) & 1) * 255;
                wrong += decoded.constScanLine(y)[x] != expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A device that refuses to take more gives a French reason, and the writer then writes nothing.
TEST(PngStreamWriter, AFailedWriteIsSaidAndEndsTheWriting)
{
    QByteArray taken;
    QBuffer buffer(&taken);
    buffer.open(QIODevice::ReadOnly);  // every write fails
    PngStreamWriter png(buffer);
    EXPECT_FALSE(png.Begin(8, 8, 8, 300));
    EXPECT_EQ(png.Failure(), QStringLiteral("le PNG n'a pas pu être écrit"));
    PngRowRun run;
    const std::vector<unsigned char> rows(64, 0xFF);
    ASSERT_TRUE(run.Compress(rows.data(), 8, 8, 8));
    EXPECT_FALSE(png.WriteRun(run));
    EXPECT_FALSE(png.End());
    EXPECT_TRUE(taken.isEmpty());
}

}  // namespace
