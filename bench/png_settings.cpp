// How the PNG encoder's settings (row filter, zlib level and strategy) do on the program's own
// images: the reticle exported by quarnel1 at each resolution given, decoded, then encoded again
// in memory with each setting. Prints the median encoding time and the size of each.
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

#include "PngStreamWriter.h"

namespace {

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
    {"none, level 1, rle (chosen)", {PNG_FILTER_NONE, 1, Z_RLE}},
};

// The reticle at dpi as quarnel1 exports it, decoded to grey pixels.
QImage Reticle(int dpi, const QString& folder)
{
    const QString path = folder + QStringLiteral("/reticle-%1.png").arg(dpi);
    QProcess::execute(QStringLiteral(QUARNEL1_PATH),
                      {QStringLiteral("--export"), path, QStringLiteral("--dpi"), QString::number(dpi)});
    QImageReader reader(path);
    return reader.read().convertToFormat(QImage::Format_Grayscale8);
}

// Encodes image in memory; gives the milliseconds taken and the bytes written.
std::pair<double, qint64> Encode(const QImage& image, const PngEncoding& encoding)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto start = std::chrono::steady_clock::now();
    PngStreamWriter png(buffer);
    if (!png.Begin(image.width(), image.height(), 8, 1200, encoding)
        || !png.WriteRows(image.constBits(), image.bytesPerLine(), image.height()) || !png.End()) {
        std::fprintf(stderr, "encoding failed\n");
        std::exit(1);
    }
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), buffer.size()};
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
        for (const Setting& setting : kSettings) {
            std::vector<double> times;
            qint64 bytes = 0;
            for (int run = 0; run < runs; ++run) {
                const auto [ms, size] = Encode(image, setting.encoding);
                times.push_back(ms);
                bytes = size;
            }
            std::sort(times.begin(), times.end());
            std::printf("  %-50s %10.1f %12lld\n", setting.name, times[times.size() / 2], static_cast<long long>(bytes));
            std::fflush(stdout);
        }
    }
    return 0;
}
