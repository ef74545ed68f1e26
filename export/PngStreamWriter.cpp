#include "PngStreamWriter.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cmath>

#include <zlib.h>

#include "PngRowRun.h"

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The zlib stream's header, an image data chunk of its own: deflate with a 32 KiB window,
// compressed at the fastest level.
constexpr std::array<unsigned char, 2> kStreamHeader = {0x78, 0x01};
// A last, empty block (fixed codes): ends the deflate stream after the runs' sync flushes.
constexpr std::array<unsigned char, 2> kLastBlock = {0x03, 0x00};

void PutBigEndian(std::uint32_t value, unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

}  // namespace

PngStreamWriter::PngStreamWriter(QIODevice& device) : m_device(device), m_adler(std::uint32_t(adler32(0, nullptr, 0))) {}

bool PngStreamWriter::Begin(int width, int height, int bitDepth, int dotsPerInch)
{
    // Grey, deflated, filtered row by row, not interlaced.
    std::array<unsigned char, 13> header{};
    PutBigEndian(std::uint32_t(width), header.data());
    PutBigEndian(std::uint32_t(height), header.data() + 4);
    header[8] = static_cast<unsigned char>(bitDepth);
    std::array<unsigned char, 9> resolution{};
    const auto dotsPerMeter = std::uint32_t(std::lround(dotsPerInch / 0.0254));
    PutBigEndian(dotsPerMeter, resolution.data());
    PutBigEndian(dotsPerMeter, resolution.data() + 4);
    resolution[8] = 1;  // the unit is the metre
    return Put(kSignature.data(), kSignature.size()) && WriteChunk("IHDR", header.data(), header.size())
           && WriteChunk("pHYs", resolution.data(), resolution.size())
           && WriteChunk("IDAT", kStreamHeader.data(), kStreamHeader.size());
}

bool PngStreamWriter::WriteRun(const PngRowRun& run)
{
    m_adler = std::uint32_t(adler32_combine(m_adler, run.Adler(), z_off_t(run.RawLength())));
    return WriteChunk("IDAT", run.Bytes().data(), run.Bytes().size());
}

bool PngStreamWriter::End()
{
    // The last block, then the stream's checksum of all the rows.
    std::array<unsigned char, 6> tail = {kLastBlock[0], kLastBlock[1]};
    PutBigEndian(m_adler, tail.data() + 2);
    return WriteChunk("IDAT", tail.data(), tail.size()) && WriteChunk("IEND", nullptr, 0);
}

// A chunk: its data's length, its type, its data, the CRC-32 of its type and data.
bool PngStreamWriter::WriteChunk(const char type[4], const unsigned char* data, std::size_t size)
{
    std::array<unsigned char, 8> head{};
    PutBigEndian(std::uint32_t(size), head.data());
    std::copy(type, type + 4, head.begin() + 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    if (size > 0)  // (given no data, zlib gives its initial value)
        crc = crc32_z(crc, data, size);
    std::array<unsigned char, 4> check{};
    PutBigEndian(std::uint32_t(crc), check.data());
    return Put(head.data(), head.size()) && Put(data, size) && Put(check.data(), check.size());
}

bool PngStreamWriter::Put(const unsigned char* bytes, std::size_t size)
{
    if (!m_failure.isEmpty())
        return false;
    if (size == 0 || m_device.write(reinterpret_cast<const char*>(bytes), qint64(size)) == qint64(size))
        return true;
    m_failure = QCoreApplication::translate("PngStreamWriter", "le PNG n'a pas pu être écrit");
    return false;
}
