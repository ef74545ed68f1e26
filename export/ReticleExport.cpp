#include "ReticleExport.h"

#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "BandPainter.h"
#include "CPainterDC.h"
#include "GerberExport.h"
#include "OffscreenApplication.h"
#include "PdfPages.h"
#include "PngStreamWriter.h"
#include "SvgPage.h"
#include "WholeFile.h"

namespace {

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
    return WriteSvgPage(device, Utf8(kReticleTitle), QSize(kPaperSquareUnits, kPaperSquareUnits), [&](QPainter& painter) {
        PaintPaperPass(painter, kSvgResolution, record, {.text = CPainterDC::TextDrawing::Outlines, .mirrored = mirrored});
    }, reason);
}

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
    BandPainter own(record, settings.dpi, settings.mono, settings.mirrored, side, bandRows);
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

// What writes a painted band into the PNG; false, with the reason, when it cannot.
using BandWrite = std::function<bool(const BandPainter&)>;

// The painters on threads of their own, count of them (none when there is no thread to be
// had), and the hand-over between them and the writer. The threads are stopped and joined
// when it goes.
class BandThreads {
public:
    BandThreads(const ScopeSettingsRecord& record, const PngSettings& settings, int side, int bandRows, int count)
    {
        m_handOver.painters.resize(count);
        try {
            for (int p = 0; p < count; ++p)
                m_threads.emplace_back(PaintBands, std::cref(record), std::cref(settings), side, bandRows, p, count,
                                       std::ref(m_handOver));
        } catch (const std::system_error&) {
            Stop();
        }
    }
    ~BandThreads() { Stop(); }
    BandThreads(const BandThreads&) = delete;
    BandThreads& operator=(const BandThreads&) = delete;

    bool Running() const { return !m_threads.empty(); }

    // Writes the bands, in order, as their painters hand them over; false, with the reason,
    // when a painter could not paint one or write could not take it.
    bool WriteBands(int bands, const BandWrite& write, QString* reason)
    {
        const int count = int(m_handOver.painters.size());
        for (int band = 0; band < bands; ++band) {
            BandHandOver::Slot& slot = m_handOver.painters[band % count];
            std::unique_lock lock(m_handOver.mutex);
            m_handOver.changed.wait(lock, [&] { return slot.painted == band || !m_handOver.failure.isEmpty(); });
            if (!m_handOver.failure.isEmpty()) {
                *reason = m_handOver.failure;
                return false;
            }
            lock.unlock();
            const bool written = write(*slot.painter);
            lock.lock();
            slot.painted = -1;
            m_handOver.changed.notify_all();
            if (!written)
                return false;
        }
        return true;
    }

private:
    void Stop()
    {
        {
            const std::lock_guard lock(m_handOver.mutex);
            m_handOver.stopped = true;
            m_handOver.changed.notify_all();
        }
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
    }

    BandHandOver m_handOver;
    std::vector<std::thread> m_threads;
};

// Paints and writes each band in turn on this thread.
bool WriteBandsHere(const ScopeSettingsRecord& record, const PngSettings& settings, int side, int bandRows,
                    const BandWrite& write, QString* reason)
{
    BandPainter own(record, settings.dpi, settings.mono, settings.mirrored, side, bandRows);
    *reason = own.Failure();
    bool written = reason->isEmpty();
    for (int top = 0; written && top < side; top += bandRows)
        written = own.Paint(top, std::min(bandRows, side - top), reason) && write(own);
    return written;
}

}  // namespace

int PngSide(int dpi)
{
    return int(std::lround(kPaperSquareUnits / kHimetricPerInch * dpi));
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
    const BandWrite write = [&](const BandPainter& painter) {
        if (png.WriteRun(painter.Run()))
            return true;
        *reason = png.Failure();
        return false;
    };
    bool written;
    {
        BandThreads painters(record, settings, side, bandRows, bands > 1 && QThread::idealThreadCount() > 1 ? 2 : 0);
        written = painters.Running() ? painters.WriteBands(bands, write, reason)
                                     : WriteBandsHere(record, settings, side, bandRows, write, reason);
    }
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
