#include "ReticleExport.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "BandCullingDC.h"
#include "CPainterDC.h"
#include "GerberExport.h"
#include "OffscreenApplication.h"
#include "PdfPages.h"
#include "PngRowRun.h"
#include "PngStreamWriter.h"
#include "ReticleDrawing.h"
#include "ReticleMirror.h"
#include "SvgPage.h"
#include "WholeFile.h"

namespace {

// The 60 mm square is 6000 SVG units wide, exactly.
constexpr int kSquareUnits = 6000;
constexpr double kSquareInches = 60.0 / 25.4;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

bool WritePdf(QIODevice& device, const ScopeSettingsRecord& record, bool mirrored, QString* reason)
{
    return WritePdfPages(
        device, Utf8(kReticleTitle), 1,
        [&record, mirrored](QPainter& painter, int) {
            PaintPaperPass(painter, kPdfResolution, record, {.mirrored = mirrored});
        },
        reason);
}

bool WriteSvg(QIODevice& device, const ScopeSettingsRecord& record, bool mirrored, QString* reason)
{
    // A reader of the SVG has its own fonts: the labels go as outlines to keep their shape.
    return WriteSvgPage(device, Utf8(kReticleTitle), QSize(kSquareUnits, kSquareUnits), [&](QPainter& painter) {
        PaintPaperPass(painter, kSvgResolution, record, {.text = CPainterDC::TextDrawing::Outlines, .mirrored = mirrored});
    }, reason);
}

// The bits of each byte in the reverse order.
constexpr std::array<uchar, 256> kReversed = [] {
    std::array<uchar, 256> reversed{};
    for (int byte = 0; byte < 256; ++byte)
        for (int bit = 0; bit < 8; ++bit)
            if ((byte & (1 << bit)) != 0)
                reversed[byte] |= uchar(0x80 >> bit);
    return reversed;
}();

// Packs a row of grey pixels one bit each, the leftmost in the high bit: 1 (white) where the
// grey is light (128 or more), 0 (ink) where it is dark. Eight pixels at a time: read as one
// little-endian word, their high bits are gathered into its top byte, leftmost lowest, by one
// multiplication (each lands on a bit of its own, so nothing carries), then put in order.
void PackBits(const uchar* grey, int width, uchar* bits)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    constexpr std::uint64_t kGather = 0x0002040810204081;
    const int whole = width / 8;
    for (int byte = 0; byte < whole; ++byte) {
        std::uint64_t eight;
        std::memcpy(&eight, grey + 8 * byte, sizeof eight);
        bits[byte] = kReversed[((eight & kHighBits) * kGather) >> 56];
    }
    if (whole * 8 < width) {
        uchar last = 0;
        for (int x = whole * 8; x < width; ++x)
            last |= uchar(grey[x] >= 128 ? 0x80 >> (x - whole * 8) : 0);
        bits[whole] = last;
    }
}

// Smooth edges (grey levels), or none.
void SetEdges(QPainter& painter, bool antialiased)
{
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
}

// The paper pass of record on dc, moved up by top device rows.
void PaintPass(CDC& dc, const ScopeSettingsRecord& record, int top)
{
    dc.SetMapMode(MM_HIMETRIC);
    dc.SetViewportOrg(0, -top);
    DrawReticle(dc, kPaperDrawing, record);
}

}  // namespace

void PaintPaperPass(QPainter& painter, double dpi, const ScopeSettingsRecord& record, const PaperPass& pass)
{
    if (pass.mirrored)
        painter.setWorldTransform(ReticleMirror(dpi), true);
    SetEdges(painter, pass.antialiased);
    CPainterDC dc(painter, dpi, dpi);
    dc.SetTextDrawing(pass.text);
    PaintPass(dc, record, pass.top);
}

namespace {

QString NoMemoryForBand(int side, int rows)
{
    return QCoreApplication::translate("ReticleExport", "mémoire insuffisante pour une bande de %1 × %2\u00a0pixels")
        .arg(side)
        .arg(rows);
}

// A painter of bands: an image of a band's height with its painter and device contexts, which
// paints the bands it is given, the pass moved up by each band's top row, and compresses each
// for the PNG. One painter and device context serve all of its bands, so that a label that
// several of them cross is drawn on its mask once (CPainterDC keeps the masks). It is made on
// the thread that uses it.
class BandPainter {
public:
    BandPainter(const ScopeSettingsRecord& record, const PngSettings& settings, int side, int rows)
        : m_record(record), m_mono(settings.mono), m_side(side), m_rows(rows), m_band(side, rows, QImage::Format_Grayscale8),
          m_painted(m_painter, settings.dpi, settings.dpi), m_culled(m_painted, rows)
    {
        if (m_band.isNull())
            return;
        m_painter.begin(&m_band);
        if (settings.mirrored)
            m_painter.setWorldTransform(ReticleMirror(settings.dpi));
        SetEdges(m_painter, !m_mono);
        m_painted.SetTextDrawing(CPainterDC::TextDrawing::Stamped);
        if (!m_mono)
            return;
        // Most rows of the square are white: in 1 bit a pixel they are found by comparison
        // with a white row and written as its packed copy.
        const int packedWidth = (side + 7) / 8;
        m_white.assign(side, 0xFF);
        m_whitePacked.resize(packedWidth);
        PackBits(m_white.data(), side, m_whitePacked.data());
        m_packed.resize(std::size_t(packedWidth) * rows);
    }

    // Why it cannot paint (French), or nothing.
    QString Failure() const
    {
        if (m_band.isNull())
            return NoMemoryForBand(m_side, m_rows);
        return {};
    }

    // Paints and compresses the band whose first row is top, rows of it (the last band of the
    // square may be shorter than the image). Gives false, with its reason, when zlib has no
    // memory for it.
    bool Paint(int top, int rows, QString* reason)
    {
        std::memset(m_band.bits(), 0xFF, m_band.sizeInBytes());
        PaintPass(m_culled, m_record, top);
        const std::size_t packedWidth = m_whitePacked.size();
        const bool compressed = m_mono ? m_run.Compress(Pack(rows), std::ptrdiff_t(packedWidth), packedWidth, rows)
                                       : m_run.Compress(m_band.constBits(), m_band.bytesPerLine(), std::size_t(m_side), rows);
        if (!compressed)
            *reason = QCoreApplication::translate("PngStreamWriter", "mémoire insuffisante pour l'encodeur PNG");
        return compressed;
    }

    // The band last painted.
    const PngRowRun& Run() const { return m_run; }

private:
    // The band's rows packed 1 bit a pixel.
    const uchar* Pack(int rows)
    {
        for (int row = 0; row < rows; ++row) {
            const uchar* grey = m_band.constScanLine(row);
            uchar* packed = m_packed.data() + row * m_whitePacked.size();
            if (std::memcmp(grey, m_white.data(), m_white.size()) == 0)
                std::memcpy(packed, m_whitePacked.data(), m_whitePacked.size());
            else
                PackBits(grey, m_side, packed);
        }
        return m_packed.data();
    }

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

// What the painters and the writer tell each other: for each painter, the band it holds
// painted for the writer (-1 while it holds none) and where it is; why a painter could not
// paint; whether the writer stopped.
struct BandHandOver {
    struct Slot {
        int painted = -1;
        const BandPainter* painter = nullptr;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Slot> painters;
    QString failure;
    bool stopped = false;
};

// Painter p of count: bands p, p + count, p + 2 count..., each once the writer has had the last
// one it painted. It stays until the writer has had its last band, or stops.
void PaintBandsOf(const ScopeSettingsRecord& record, const PngSettings& settings, int side, int bandRows, int p,
                  int count, BandHandOver& handOver)
{
    BandPainter own(record, settings, side, bandRows);
    BandHandOver::Slot& slot = handOver.painters[p];
    const auto free = [&] { return slot.painted < 0 || handOver.stopped; };
    QString failure = own.Failure();
    std::unique_lock lock(handOver.mutex);
    slot.painter = &own;
    for (int band = p; failure.isEmpty() && band * bandRows < side; band += count) {
        handOver.changed.wait(lock, free);
        if (handOver.stopped)
            return;
        lock.unlock();
        const int top = band * bandRows;
        const bool painted = own.Paint(top, std::min(bandRows, side - top), &failure);
        lock.lock();
        if (painted)
            slot.painted = band;
        handOver.changed.notify_all();
    }
    if (!failure.isEmpty()) {
        handOver.failure = failure;
        handOver.changed.notify_all();
        return;
    }
    handOver.changed.wait(lock, free);
}

// The same on a thread of its own, where a failed allocation must not end the program: it is
// said as the band's. (The writer is never reading a band the painter is painting.)
void PaintBands(const ScopeSettingsRecord& record, const PngSettings& settings, int side, int bandRows, int p,
                int count, BandHandOver& handOver)
{
    try {
        PaintBandsOf(record, settings, side, bandRows, p, count, handOver);
    } catch (const std::bad_alloc&) {
        const std::lock_guard lock(handOver.mutex);
        handOver.failure = NoMemoryForBand(side, bandRows);
        handOver.changed.notify_all();
    }
}

}  // namespace

int PngSide(int dpi)
{
    return int(std::lround(kSquareInches * dpi));
}

// The drawing is painted band by band, each band encoded as soon as it is painted, so that
// memory holds a band a painter whatever the resolution. Every primitive that reaches a band is
// painted whole in it and the device clips it, so each pixel comes out as in a single image of
// the whole square (the labels stamped: see CPainterDC::TextDrawing); one that cannot reach the
// band is left out (BandCullingDC), which spares most bands most of the drawing.
//
// With more than one band and more than one processor, two painters paint them on threads of
// their own, the odd bands and the even ones, and this thread writes them in order. (Qt's raster
// engine hands long runs of spans to four threads of its own besides, which the painters share:
// a third one made no export faster, 1200 to 9600 dpi.) Otherwise, or with no thread to be had,
// this thread paints and writes each band in turn.
bool WriteReticlePng(QIODevice& device, const ScopeSettingsRecord& record, const PngSettings& settings, QString* reason)
{
    const int side = PngSide(settings.dpi);
    const int bandRows = std::clamp(settings.bandRows > 0 ? settings.bandRows : kPngBandBytes / side, 1, side);
    const int bands = (side + bandRows - 1) / bandRows;
    PngStreamWriter png(device);
    if (!png.Begin(side, side, settings.mono ? 1 : 8, settings.dpi)) {
        *reason = png.Failure();
        return false;
    }
    const auto write = [&](const BandPainter& painter) {
        if (png.WriteRun(painter.Run()))
            return true;
        *reason = png.Failure();
        return false;
    };

    BandHandOver handOver;
    std::vector<std::thread> threads;
    const auto stop = [&] {
        {
            const std::lock_guard lock(handOver.mutex);
            handOver.stopped = true;
            handOver.changed.notify_all();
        }
        for (std::thread& thread : threads)
            thread.join();
        threads.clear();
    };
    const int count = bands > 1 && QThread::idealThreadCount() > 1 ? 2 : 0;
    handOver.painters.resize(count);
    try {
        for (int p = 0; p < count; ++p)
            threads.emplace_back(PaintBands, std::cref(record), std::cref(settings), side, bandRows, p, count,
                                 std::ref(handOver));
    } catch (const std::system_error&) {
        stop();
    }

    bool written = true;
    if (threads.empty()) {
        BandPainter own(record, settings, side, bandRows);
        *reason = own.Failure();
        written = reason->isEmpty();
        for (int top = 0; written && top < side; top += bandRows)
            written = own.Paint(top, std::min(bandRows, side - top), reason) && write(own);
    } else {
        for (int band = 0; written && band < bands; ++band) {
            BandHandOver::Slot& slot = handOver.painters[band % count];
            std::unique_lock lock(handOver.mutex);
            handOver.changed.wait(lock, [&] { return slot.painted == band || !handOver.failure.isEmpty(); });
            if (!handOver.failure.isEmpty()) {
                *reason = handOver.failure;
                written = false;
                break;
            }
            lock.unlock();
            written = write(*slot.painter);
            lock.lock();
            slot.painted = -1;
            handOver.changed.notify_all();
        }
    }
    stop();
    if (written && !png.End()) {
        *reason = png.Failure();
        written = false;
    }
    return written;
}

std::optional<ExportFormat> ExportFormatOf(const QString& path)
{
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".pdf")))
        return ExportFormat::Pdf;
    if (lower.endsWith(QLatin1String(".svg")))
        return ExportFormat::Svg;
    if (lower.endsWith(QLatin1String(".png")))
        return ExportFormat::Png;
    if (lower.endsWith(QLatin1String(".gbr")))
        return ExportFormat::Gerber;
    return std::nullopt;
}

bool ExportReticle(const QString& path, ExportFormat format, const ScopeSettingsRecord& record, const PngSettings& png,
                   QString* reason)
{
    const OffscreenApplication application;
    return WriteWholeFile(
        path,
        [&](QIODevice& device, QString* why) {
            switch (format) {
            case ExportFormat::Pdf:
                return WritePdf(device, record, png.mirrored, why);
            case ExportFormat::Svg:
                return WriteSvg(device, record, png.mirrored, why);
            case ExportFormat::Png:
                return WriteReticlePng(device, record, png, why);
            case ExportFormat::Gerber:
                return WriteReticleGerber(device, {&record, 1}, {.mirrored = png.mirrored}, why);
            }
            return false;
        },
        reason);
}
