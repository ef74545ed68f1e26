#include "ReticleExport.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

#include "CPainterDC.h"
#include "OffscreenApplication.h"
#include "ReticleDrawing.h"
#include "ScopeSettings.h"
#include "WholeFile.h"

namespace {

constexpr int kPdfResolution = 1200;
// SVG user units of 0.01 mm: the 60 mm square is 6000 units wide, exactly.
constexpr int kSvgResolution = 2540;
constexpr int kSquareUnits = 6000;
constexpr double kSquareInches = 60.0 / 25.4;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

bool WritePdf(QIODevice& device, QString* reason)
{
    QPdfWriter writer(&device);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(kPdfResolution);
    writer.setTitle(Utf8(kReticleTitle));
    writer.setCreator(QStringLiteral("Quarnel"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        *reason = QStringLiteral("le PDF n'a pas pu être commencé");
        return false;
    }
    PaintPaperPass(painter, kPdfResolution);
    return painter.end();
}

bool WriteSvg(QIODevice& device, QString* reason)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(QSize(kSquareUnits, kSquareUnits));
    generator.setViewBox(QRect(0, 0, kSquareUnits, kSquareUnits));
    generator.setResolution(kSvgResolution);
    generator.setTitle(Utf8(kReticleTitle));
    QPainter painter;
    if (!painter.begin(&generator)) {
        *reason = QStringLiteral("le SVG n'a pas pu être commencé");
        return false;
    }
    // A reader of the SVG has its own fonts: the labels go as outlines to keep their shape.
    PaintPaperPass(painter, kSvgResolution, true);
    return painter.end();
}

bool WritePng(QIODevice& device, int dpi, QString* reason)
{
    const int side = int(std::lround(kSquareInches * dpi));
    QImage image(side, side, QImage::Format_Grayscale8);
    if (image.isNull()) {
        *reason = QStringLiteral("mémoire insuffisante pour une image de %1 × %1 pixels").arg(side);
        return false;
    }
    image.fill(Qt::white);
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        PaintPaperPass(painter, dpi);
    }
    if (!image.save(&device, "PNG")) {
        *reason = QStringLiteral("le PNG n'a pas pu être écrit");
        return false;
    }
    return true;
}

}  // namespace

void PaintPaperPass(QPainter& painter, double dpi, bool textAsOutlines)
{
    painter.setRenderHint(QPainter::Antialiasing);
    CPainterDC dc(painter, dpi, dpi);
    dc.SetTextAsOutlines(textAsOutlines);
    dc.SetMapMode(MM_HIMETRIC);
    dc.SetViewportOrg(0, 0);
    ReticlePassState state;
    DrawReticle(dc, kPaperDrawing, ScopeSettings, state);
}

std::optional<ExportFormat> ExportFormatOf(const QString& path)
{
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".pdf")))
        return ExportFormat::Pdf;
    if (lower.endsWith(QLatin1String(".svg")))
        return ExportFormat::Svg;
    if (lower.endsWith(QLatin1String(".png")))
        return ExportFormat::Png;
    return std::nullopt;
}

bool ExportReticle(const QString& path, ExportFormat format, int dpi, QString* reason)
{
    const OffscreenApplication application;
    return WriteWholeFile(
        path,
        [&](QIODevice& device, QString* why) {
            switch (format) {
            case ExportFormat::Pdf:
                return WritePdf(device, why);
            case ExportFormat::Svg:
                return WriteSvg(device, why);
            case ExportFormat::Png:
                return WritePng(device, dpi, why);
            }
            return false;
        },
        reason);
}
