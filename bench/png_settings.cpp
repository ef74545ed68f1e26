// How a PNG encoder's settings (row filter, zlib level and strategy) do on the program's own
// images: the reticle exported by quarnel1 at each resolution given, decoded, then encoded again
// in memory by libpng with each setting, and by the program's own writer (no filter, level 1,
// run-length, the image in runs compressed apart). Prints the median encoding time and the size
// of each.
//
//   png_settings [dpi...]      (default 1200 4800)
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "PngRowRun.h"
#include "PngStreamWriter.h"
#include "ReticleExport.h"

namespace {

// How libpng is asked to encode: the row filter (PNG_FILTER_* flags), zlib's level and strategy.
struct PngEncoding {
    int filters;
    int level;
    int strategy;
};

struct Setting {
    const char* name;
    PngEncoding encoding;
};

const Setting kSettings[] = {
    {"adaptive, level 6, filtered (libpng's defaults)", {PNG_ALL_FILTERS, 6, Z_FILTERED}},
    {"adaptive, level 1, default", {PNG_ALL_FILTERS, 1, Z_DEFAULT_STRATEGY}},
    {"adaptive, level 1, rle", {PNG_ALL_FILTERS, 1, Z_RLE}},
    {"paeth, level 1, rle", {PNG_FILTER_PAETH, 1, Z_RLE}},
    {"up, level 1, rle", {PNG_FILTER_UP, 1, Z_RLE}},
    {"sub, level 1, rle", {PNG_FILTER_SUB, 1, Z_RLE}},
    {"sub, level 1, default", {PNG_FILTER_SUB, 1, Z_DEFAULT_STRATEGY}},
    {"none, level 9, default", {PNG_FILTER_NONE, 9, Z_DEFAULT_STRATEGY}},
    {"none, level 6, default", {PNG_FILTER_NONE, 6, Z_DEFAULT_STRATEGY}},
    {"none, level 1, default", {PNG_FILTER_NONE, 1, Z_DEFAULT_STRATEGY}},
    {"none, level 1, huffman only", {PNG_FILTER_NONE, 1, Z_HUFFMAN_ONLY}},
    {"none, level 9, rle", {PNG_FILTER_NONE, 9, Z_RLE}},
    {"none, level 1, rle", {PNG_FILTER_NONE, 1, Z_RLE}},
};

// The program's own writer, its bands (kPngBandBytes) compressed one after the other.
constexpr const char* kOwnWriter = "none, level 1, rle, runs of 1 MiB (the export's)";

// The reticle at dpi as quarnel1 exports it, decoded to grey pixels.
QImage Reticle(int dpi, const QString& folder)
{
    const QString path = folder + QStringLiteral("/reticle-%1.png").arg(dpi);
    QProcess::execute(QStringLiteral(QUARNEL1_PATH),
                      {QStringLiteral("--export"), path, QStringLiteral("--dpi"), QString::number(dpi)});
    QImageReader reader(path);
    return reader.read().convertToFormat(QImage::Format_Grayscale8);
}

void AppendToBuffer(png_structp png, png_bytep data, size_t size)
{
    static_cast<QBuffer*>(png_get_io_ptr(png))->write(reinterpret_cast<const char*>(data), qint64(size));
}

// Encodes image with libpng into buffer; false when libpng fails.
bool EncodeWithLibpng(const QImage& image, const PngEncoding& encoding, QBuffer& buffer)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &buffer, AppendToBuffer, nullptr);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, encoding.filters);
    png_set_compression_level(png, encoding.level);
    png_set_compression_strategy(png, encoding.strategy);
    png_write_info(png, info);
    for (int row = 0; row < image.height(); ++row)
        png_write_row(png, image.constScanLine(row));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Encodes image with the program's writer into buffer.
bool EncodeWithOwnWriter(const QImage& image, QBuffer& buffer)
{
    const int bandRows = std::max(1, kPngBandBytes / image.width());
    PngStreamWriter png(buffer);
    PngRowRun run;
    bool written = png.Begin(image.width(), image.height(), 8, 1200);
    for (int top = 0; written && top < image.height(); top += bandRows)
        written = run.Compress(image.constScanLine(top), image.bytesPerLine(), std::size_t(image.width()),
                               std::min(bandRows, image.height() - top))
                  && png.WriteRun(run);
    return written && png.End();
}

// Encodes image in memory (with libpng, or with the program's writer when encoding is null);
// gives the milliseconds taken and the bytes written.
std::pair<double, qint64> Encode(const QImage& image, const PngEncoding* encoding)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto start = std::chrono::steady_clock::now();
    if (!(encoding != nullptr ? EncodeWithLibpng(image, *encoding, buffer) : EncodeWithOwnWriter(image, buffer))) {
        std::fprintf(stderr, "encoding failed\n");
        std::exit(1);
    }
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), buffer.size()};
}

// Prints the median time and the size of runs encodings of image.
void PrintSetting(const char* name, const QImage& image, const PngEncoding* encoding, int runs)
{
    std::vector<double> times;
    qint64 bytes = 0;
    for (int run = 0; run < runs; ++run) {
        const auto [ms, size] = Encode(image, encoding);
        times.push_back(ms);
        bytes = size;
    }
    std::sort(times.begin(), times.end());
    std::printf("  %-50s %10.1f %12lld\n", name, times[times.size() / 2], static_cast<long long>(bytes));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int> resolutions;
    for (int i = 1; i < argc; ++i)
        resolutions.push_back(std::atoi(argv[i]));
    if (resolutions.empty())
        resolutions = {1200, 4800};
    QImageReader::setAllocationLimit(0);
    QTemporaryDir folder;

    for (const int dpi : resolutions) {
        const QImage image = Reticle(dpi, folder.path());
        if (image.isNull()) {
            std::fprintf(stderr, "no image at %d dpi\n", dpi);
            return 1;
        }
        const int runs = dpi <= 2400 ? 5 : 3;
        std::printf("%d dpi, %d × %d pixels, median of %d runs\n", dpi, image.width(), image.height(), runs);
        std::printf("  %-50s %10s %12s\n", "filter, zlib level, strategy", "ms", "bytes");
        for (const Setting& setting : kSettings)
            PrintSetting(setting.name, image, &setting.encoding, runs);
        PrintSetting(kOwnWriter, image, nullptr, runs);
    }
    return 0;
}
