#pragma once

#include <QString>

#include <cstddef>

class QIODevice;

struct png_struct_def;
struct png_info_def;

// How the rows are compressed: the row filter (PNG_FILTER_* flags), zlib's level and strategy.
struct PngEncoding {
    int filters;
    int level;
    int strategy;
};

// The encoding of the reticle's images: mostly white, a few thin black lines. No filter and
// zlib's run-length strategy at level 1 compress them fastest and smallest (see bench/).
PngEncoding ReticlePngEncoding();

// Writes a grey PNG row by row to a device, so that the image is never held whole: the header
// with the resolution, then the rows in order, top first, then the end.
class PngStreamWriter {
public:
    explicit PngStreamWriter(QIODevice& device);
    ~PngStreamWriter();
    PngStreamWriter(const PngStreamWriter&) = delete;
    PngStreamWriter& operator=(const PngStreamWriter&) = delete;

    // A width × height image of bitDepth (1 or 8) grey bits a pixel at dotsPerInch. Each step
    // gives false, and the writer then does nothing more, when the encoder or the device
    // fails; Failure() says why (French).
    bool Begin(int width, int height, int bitDepth, int dotsPerInch, const PngEncoding& encoding);
    // count rows of the image, stride bytes apart, each packed as the bit depth asks (1 bit a
    // pixel: the leftmost in the high bit, 0 black and 1 white).
    bool WriteRows(const unsigned char* first, std::ptrdiff_t stride, int count);
    bool End();

    const QString& Failure() const { return m_failure; }

private:
    static void Write(png_struct_def* png, unsigned char* data, std::size_t size);
    static void Flush(png_struct_def* png);
    static void Fail(png_struct_def* png, const char* message);
    static void Warn(png_struct_def* png, const char* message);

    QIODevice& m_device;
    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
    QString m_failure;
};
