#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class PngRowRun;
class QIODevice;

// Writes a grey PNG to a device as its rows come, so that the image is never held whole: the
// header with the resolution and the compressed stream's, then runs of rows compressed apart
// (PngRowRun) in order, top first, each as an image data chunk, then the end of the stream and
// of the file.
class PngStreamWriter {
public:
    explicit PngStreamWriter(QIODevice& device);

    // A width × height image of bitDepth (1 or 8) grey bits a pixel at dotsPerInch. Each step
    // gives false, and the writer then does nothing more, when the device fails; Failure()
    // says why (French).
    bool Begin(int width, int height, int bitDepth, int dotsPerInch);
    // The next rows of the image (1 bit a pixel: the leftmost in the high bit, 0 black and 1
    // white).
    bool WriteRun(const PngRowRun& run);
    bool End();

    const QString& Failure() const { return m_failure; }

private:
    bool WriteChunk(const char type[4], const unsigned char* data, std::size_t size);
    bool Put(const unsigned char* bytes, std::size_t size);

    QIODevice& m_device;
    QString m_failure;
    std::uint32_t m_adler;  // of the rows written so far
};
