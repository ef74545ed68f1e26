/*
 * Runs a caller's drawing function on a painter whose output is SVG written to the given device.
 */
#include "SvgPage.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

bool WriteSvgPage(QIODevice& device, const QString& title, QSize units, const std::function<void(QPainter&)>& paint,
                  QString* reason)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(units);
    generator.setViewBox(QRect(QPoint(0, 0), units));
    generator.setResolution(kSvgResolution);
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator)) {
        *reason = QCoreApplication::translate("ReticleExport", "le SVG n'a pas pu être commencé");
        return false;
    }
    // paint must leave the painter active: if it ended it, the end() below would return false.
    paint(painter);
    return painter.end();
}
