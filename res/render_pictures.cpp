// Draws the toolbar strips and the splash picture from their scalable pictures when the program
// is built, so that the window does not parse and draw them each time it opens.
//
//   render_pictures SOURCE_FOLDER OUTPUT_FOLDER
// reads each strip's SVG from SOURCE_FOLDER and writes its pixels, kStripScale times the
// strip's size, to OUTPUT_FOLDER, both under their resource names: premultiplied RGBA bytes,
// row after row, which the window takes as they are. The splash picture is drawn the same way
// at its own size on black, as the splash window draws it on a screen that does not scale.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

#include "MainFrameResources.h"

namespace {

// Draws the SVG picture named like scalable in source on background, at size, into the file
// named like pixels in output; false, with a line on standard error, when it cannot.
bool Render(const QDir& source, const char* scalable, const QDir& output, const char* pixels, QSize size,
            Qt::GlobalColor background)
{
    const QString svg = source.filePath(QFileInfo(QString::fromUtf8(scalable)).fileName());
    const QString raw = output.filePath(QFileInfo(QString::fromUtf8(pixels)).fileName());
    QSvgRenderer picture(svg);
    if (!picture.isValid()) {
        std::fprintf(stderr, "render_pictures: %s cannot be read\n", qPrintable(svg));
        return false;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    {
        QPainter painter(&image);
        picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    QFile file(raw);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()) {
        std::fprintf(stderr, "render_pictures: %s cannot be written\n", qPrintable(raw));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("render_pictures SOURCE_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    // Text in a picture needs the fonts of a GUI application; no window opens.
    QGuiApplication application(argc, argv);
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    for (const ToolbarTemplate* toolbar : kToolbars) {
        const QSize size = QSize(toolbar->buttonWidth * StripPictures(*toolbar), toolbar->buttonHeight) * kStripScale;
        if (!Render(source, toolbar->scalable, output, toolbar->images, size, Qt::transparent))
            return 1;
    }
    const QSize splash = QSvgRenderer(source.filePath(QFileInfo(QString::fromUtf8(kSplashPath)).fileName())).defaultSize();
    return Render(source, kSplashPath, output, kSplashPixelsPath, splash, Qt::black) ? 0 : 1;
}
