#include "NightPictures.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Each pixel's red from how dark it is; its green and blue go.
// A pixel's red from its lightness, or from its darkness when the picture is turned over.
QRgb NightPixel(QRgb pixel, bool turnOver)
{
    const int light = turnOver ? 255 - qGray(pixel) : qGray(pixel);
    return qRgba(light * qRed(kNightRed) / 255, 0, 0, qAlpha(pixel));
}

// Whether a picture's ground is dark already: it is mostly opaque and dark on average (a
// night sky). Pictures on a light ground, and those on a clear one whose strokes would vanish
// on black, are turned over.
bool DarkGround(const QImage& picture)
{
    qint64 opaque = 0, lightness = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(row[x]) >= 128) {
                ++opaque;
                lightness += qGray(row[x]);
            }
    }
    const qint64 pixels = qint64(picture.width()) * picture.height();
    return opaque * 4 >= pixels * 3 && lightness < opaque * 128;
}

}  // namespace

// Difference with white inverts; multiplying by the red then keeps black black and makes white red.
void PaintNightVision(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(area, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(area, QColor::fromRgb(kNightRed));
    painter.restore();
}

QImage NightPicture(const QImage& picture)
{
    QImage night = picture.convertToFormat(QImage::Format_ARGB32);
    const bool turnOver = !DarkGround(night);
    for (int y = 0; y < night.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(night.scanLine(y));
        for (int x = 0; x < night.width(); ++x)
            row[x] = NightPixel(row[x], turnOver);
    }
    return night;
}

QPixmap NightPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return pixmap;
    QPixmap night = QPixmap::fromImage(NightPicture(pixmap.toImage()));
    night.setDevicePixelRatio(pixmap.devicePixelRatio());
    return night;
}

// Qt draws a text field's cursor by inverting what lies under it, which makes it white on a
// black field: every light is kept as red.
void TurnLightsRed(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgba(std::max({qRed(row[x]), qGreen(row[x]), qBlue(row[x])}), 0, 0, qAlpha(row[x]));
    }
}
