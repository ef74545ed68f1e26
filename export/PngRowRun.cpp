#include "PngRowRun.h"

#include <new>

namespace {

constexpr int kLevel = 1;
constexpr int kRawDeflate = -15;  // a 32 KiB window, no zlib header or checksum of its own
constexpr int kMemoryLevel = 8;
const unsigned char kFilterNone = 0;

}  // namespace

PngRowRun::PngRowRun()
{
    m_ready = deflateInit2(&m_stream, kLevel, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_RLE) == Z_OK;
}

PngRowRun::~PngRowRun()
{
    if (m_ready)
        deflateEnd(&m_stream);
}

bool PngRowRun::Compress(const unsigned char* first, std::ptrdiff_t stride, std::size_t rowBytes, int count)
{
    if (!m_ready || deflateReset(&m_stream) != Z_OK)
        return false;
    m_rawLength = std::uint64_t(rowBytes + 1) * std::uint64_t(count);
    // Room for the worst case, so that deflate never runs out of it: its bound for the whole
    // run, and the sync flush's empty stored block.
    try {
        m_bytes.resize(deflateBound(&m_stream, uLong(m_rawLength)) + 16);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_stream.next_out = m_bytes.data();
    m_stream.avail_out = uInt(m_bytes.size());
    m_adler = adler32(0, nullptr, 0);

    const auto feed = [this](const unsigned char* data, std::size_t size, int flush) {
        m_stream.next_in = const_cast<unsigned char*>(data);
        m_stream.avail_in = uInt(size);
        return deflate(&m_stream, flush) == Z_OK && m_stream.avail_in == 0;
    };
    for (int row = 0; row < count; ++row) {
        const unsigned char* bytes = first + row * stride;
        m_adler = adler32_z(adler32(m_adler, &kFilterNone, 1), bytes, rowBytes);
        if (!feed(&kFilterNone, 1, Z_NO_FLUSH) || !feed(bytes, rowBytes, Z_NO_FLUSH))
            return false;
    }
    if (!feed(nullptr, 0, Z_SYNC_FLUSH) || m_stream.avail_out == 0)
        return false;
    m_bytes.resize(m_bytes.size() - m_stream.avail_out);
    return true;
}
