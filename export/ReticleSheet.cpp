/*
 * Lays several reticles out on A4 pages and paints them at 1:1 with cut marks. The layout is
 * computed once from the records' outer diameters, then each page's painting picks its own cells
 * out of it. Cell i belongs to record i, so painting must be given the records in the order they
 * were laid out in.
 */
#include "ReticleSheet.h"

#include <QPainter>

#include <cmath>

#include <vector>

#include "CPainterDC.h"
#include "PdfPages.h"
#include "ReticleDrawing.h"

namespace {

// An A4 page without margins is printable to its edges.
constexpr QSize kA4Area(21000, 29700);

// Takes hundredths of a millimetre and writes a decimal comma, dropping the decimals of whole
// values: 6000 gives 60, 6050 gives 60,50.
QString Millimetres(int units)
{
    return QString::number(units / 100.0, 'f', units % 100 == 0 ? 0 : 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

ReticleSheetLayout LayOutSheetOf(std::span<const ScopeSettingsRecord> records, QSize printableArea)
{
    std::vector<std::int32_t> rings;
    for (const ScopeSettingsRecord& record : records)
        rings.push_back(std::int32_t(std::int64_t(record.outerDiameter) * 100));
    // Logical y runs up and the sheet's runs down, so only x changes sign: a window origin of
    // (-3000, 3000) puts the centre 30 mm right of and below the corner.
    const QPoint centre(-kPaperDrawing.windowOrigin.x(), kPaperDrawing.windowOrigin.y());
    return LayOutReticleSheet(rings, printableArea.width(), printableArea.height(), {centre.x(), centre.y()});
}

// Rounded to whole device units, at most half a unit off: 6000 units at 1200 dpi are 2834.6, so
// 2835.
QPoint SheetCellShift(const SheetCell& cell, double dpi)
{
    const double devicePerUnit = dpi / kHimetricPerInch;
    return {int(std::lround(cell.offset.x * devicePerUnit)), int(std::lround(cell.offset.y * devicePerUnit))};
}

void PaintReticleSheetPage(QPainter& painter, double dpi, const ReticleSheetLayout& layout, int page,
                           std::span<const ScopeSettingsRecord> records, const PaperPass& pass)
{
    const QTransform base = painter.worldTransform();
    for (std::size_t i = 0; i < layout.cells.size() && i < records.size(); ++i) {
        const SheetCell& cell = layout.cells[i];
        if (cell.page != page)
            continue;
        // A cell at (0, 0) leaves the transform as it was: the single page, unchanged.
        if (const QPoint shift = SheetCellShift(cell, dpi); !shift.isNull())
            painter.setWorldTransform(QTransform::fromTranslate(shift.x(), shift.y()) * base);
        // A mirrored pass reflects within the cell, before the shift applies, so the cell keeps
        // its place on the page.
        PaintPaperPass(painter, dpi, records[i], pass);
        // Drops both the shift and any reflection the pass left on the painter; otherwise they
        // would carry over to the next cell and the cut marks.
        painter.setWorldTransform(base);
    }
    if (page < 0 || std::size_t(page) >= layout.cutMarks.size() || layout.cutMarks[std::size_t(page)].empty())
        return;
    CPainterDC dc(painter, dpi, dpi);
    dc.SetMapMode(MM_HIMETRIC);
    dc.SelectObject(CPen{kCutMarkWidth});
    // Each mark is a cross reaching kCutMarkArm each way, its y negated for the upward axis.
    for (const SheetPoint& mark : layout.cutMarks[std::size_t(page)]) {
        dc.MoveTo(mark.x - kCutMarkArm, -mark.y);
        dc.LineTo(mark.x + kCutMarkArm, -mark.y);
        dc.MoveTo(mark.x, -mark.y + kCutMarkArm);
        dc.LineTo(mark.x, -mark.y - kCutMarkArm);
    }
}

bool ExportReticleSheet(const QString& path, std::span<const ScopeSettingsRecord> records, const PaperPass& pass,
                        QString* reason)
{
    const ReticleSheetLayout layout = LayOutSheetOf(records, kA4Area);
    if (layout.pageCount == 0) {
        *reason = records.empty() ? QStringLiteral("aucun réticule à mettre sur la feuille")
                                  : QStringLiteral("une case de %1 mm ne tient pas sur une page A4")
                                        .arg(Millimetres(layout.cellSide));
        return false;
    }
    return ExportPdfPages(
        path, QString::fromUtf8(kReticleTitle), layout.pageCount,
        [&](QPainter& painter, int page) { PaintReticleSheetPage(painter, kPdfResolution, layout, page, records, pass); },
        reason);
}
