// The PNG's painter of bands, and the packing of its grey rows into 1 bit a pixel.
#include "BandPainter.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <cstring>

#include "PaperPass.h"
#include "ReticleMirror.h"

namespace {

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

}  // namespace

QString NoMemoryForBand(int side, int rows)
{
    return QCoreApplication::translate("ReticleExport", "mémoire insuffisante pour une bande de %1 × %2\u00a0pixels")
        .arg(side)
        .arg(rows);
}

BandPainter::BandPainter(const ScopeSettingsRecord& record, int dpi, bool mono, bool mirrored, int side, int rows)
    : m_record(record), m_mono(mono), m_side(side), m_rows(rows), m_band(side, rows, QImage::Format_Grayscale8),
      m_painted(m_painter, dpi, dpi), m_culled(m_painted, rows)
{
    if (m_band.isNull())
        return;
    m_painter.begin(&m_band);
    if (mirrored)
        m_painter.setWorldTransform(ReticleMirror(dpi));
    SetSmoothEdges(m_painter, !m_mono);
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

QString BandPainter::Failure() const
{
    if (m_band.isNull())
        return NoMemoryForBand(m_side, m_rows);
    return {};
}

bool BandPainter::Paint(int top, int rows, QString* reason)
{
    std::memset(m_band.bits(), 0xFF, m_band.sizeInBytes());
    PaintPaperPass(m_culled, m_record, top);
    const std::size_t packedWidth = m_whitePacked.size();
    const bool compressed = m_mono ? m_run.Compress(Pack(rows), std::ptrdiff_t(packedWidth), packedWidth, rows)
                                   : m_run.Compress(m_band.constBits(), m_band.bytesPerLine(), std::size_t(m_side), rows);
    if (!compressed)
        *reason = QCoreApplication::translate("PngStreamWriter", "mémoire insuffisante pour l'encodeur PNG");
    return compressed;
}

const uchar* BandPainter::Pack(int rows)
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
