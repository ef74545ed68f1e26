/*
 * Runs one painter over a PDF writer for a whole document and hands it to the caller's callback
 * page by page. ExportPdfPages wraps the same work in WriteWholeFile, so the callback runs inside
 * that call, while the application object exists.
 */
#include "PdfPages.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "OffscreenApplication.h"
#include "WholeFile.h"

bool WritePdfPages(QIODevice& device, const QString& title, int pageCount,
                   const std::function<void(QPainter& painter, int page)>& paintPage, QString* reason)
{
    QPdfWriter writer(&device);
    // Layout and resolution are set before the painter begins, because it takes its device metrics
    // from the writer at that point.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(kPdfResolution);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quarnel"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        *reason = QCoreApplication::translate("PdfPages", "le PDF n'a pas pu être commencé");
        return false;
    }
    for (int page = 0; page < pageCount; ++page) {
        // The writer already stands on its first page once painting begins: calling newPage for
        // page 0 would put a blank page in front.
        if (page > 0 && !writer.newPage()) {
            *reason = QCoreApplication::translate("PdfPages", "la page %1 du PDF n'a pas pu être commencée").arg(page + 1);
            painter.end();
            return false;
        }
        paintPage(painter, page);
    }
    return painter.end();
}

bool ExportPdfPages(const QString& path, const QString& title, int pageCount,
                    const std::function<void(QPainter& painter, int page)>& paintPage, QString* reason)
{
    const OffscreenApplication application;
    return WriteWholeFile(
        path, [&](QIODevice& device, QString* why) { return WritePdfPages(device, title, pageCount, paintPage, why); },
        reason);
}
