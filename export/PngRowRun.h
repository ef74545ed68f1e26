#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <zlib.h>

// A run of a PNG's rows compressed on its own, so that several runs can be compressed at once
// on different threads: each row behind its filter byte (none), deflated with zlib's run-length
// strategy at level 1, the run ended on a byte boundary (a sync flush) without ending the
// stream. Runs laid one after the other, with the stream's header before them and its end after
// them (PngStreamWriter), make the PNG's image data, as pigz joins the parts it compresses in
// parallel. No filter and the run-length strategy at level 1 compress the reticle's images,
// mostly white with a few thin lines, fastest and smallest (bench/png_settings).
class PngRowRun {
public:
    PngRowRun();
    ~PngRowRun();
    PngRowRun(const PngRowRun&) = delete;
    PngRowRun& operator=(const PngRowRun&) = delete;

    // Compresses count rows of rowBytes bytes, stride bytes apart, in place of the run it held.
    // Gives false when there is no memory for it.
    bool Compress(const unsigned char* first, std::ptrdiff_t stride, std::size_t rowBytes, int count);

    // The compressed run.
    const std::vector<unsigned char>& Bytes() const { return m_bytes; }
    // The Adler-32 checksum of the rows with their filter bytes, and their length in bytes.
    uLong Adler() const { return m_adler; }
    std::uint64_t RawLength() const { return m_rawLength; }

private:
    z_stream m_stream{};
    bool m_ready = false;
    std::vector<unsigned char> m_bytes;
    uLong m_adler = 0;
    std::uint64_t m_rawLength = 0;
};
