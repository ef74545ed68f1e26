// Draws the toolbar strips from their scalable pictures when the program is built, so that the
// window does not parse and draw them each time it opens.
//
//   render_toolbar_strips SOURCE_FOLDER OUTPUT_FOLDER
// reads each strip's SVG from SOURCE_FOLDER and writes its pixels, kStripScale times the
// strip's size, to OUTPUT_FOLDER, both under their resource names: premultiplied RGBA bytes,
// row after row, which the window takes as they are.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

#include "MainFrameResources.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("render_toolbar_strips SOURCE_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    // Text in a picture needs the fonts of a GUI application; no window opens.
    QGuiApplication application(argc, argv);
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    for (const ToolbarTemplate* toolbar : kToolbars) {
        const QString svg = source.filePath(QFileInfo(QString::fromUtf8(toolbar->scalable)).fileName());
        const QString raw = output.filePath(QFileInfo(QString::fromUtf8(toolbar->images)).fileName());
        QSvgRenderer strip(svg);
        if (!strip.isValid()) {
            std::fprintf(stderr, "render_toolbar_strips: %s cannot be read\n", qPrintable(svg));
            return 1;
        }
        QImage image(toolbar->buttonWidth * StripPictures(*toolbar) * kStripScale, toolbar->buttonHeight * kStripScale,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            strip.render(&painter);
        }
        image.convertTo(QImage::Format_RGBA8888_Premultiplied);
        QFile file(raw);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()) {
            std::fprintf(stderr, "render_toolbar_strips: %s cannot be written\n", qPrintable(raw));
            return 1;
        }
    }
    return 0;
}
