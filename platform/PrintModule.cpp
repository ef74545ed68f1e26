#include "PrintEntry.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cerrno>
#include <optional>

#include "CalibrationPage.h"
#include "NightCard.h"
#include "OffscreenApplication.h"
#include "PrintJob.h"
#include "ReticleExport.h"
#include "ReticleSheet.h"

namespace {

// The bounds of the first request: CUPS's own waits are minutes for a server that accepts a
// connection and never answers, and Qt's print plug-in asks with those.
constexpr int kConnectMilliseconds = 5000;
constexpr double kAnswerSeconds = 5.0;

// Stops a wait on the server as soon as it passes its bound.
int StopWaiting(http_t*, void*)
{
    return 0;
}

// Asks the print server for its default queue, every wait bounded, before Qt asks it anything.
// Gives nothing when it answered (a refusal is an answer too), otherwise why not, in French.
std::optional<QString> ServerFailure()
{
    const QString server = QString::fromLocal8Bit(cupsServer());
    const QString silent = QCoreApplication::translate("PrintModule", "le serveur d'impression «\u00a0%1\u00a0» ne répond pas").arg(server);
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kConnectMilliseconds, nullptr);
    if (http == nullptr)
        return silent;
    httpSetTimeout(http, kAnswerSeconds, StopWaiting, nullptr);
    ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const int error = httpError(http);
    httpClose(http);
    if (response != nullptr) {
        ippDelete(response);
        return std::nullopt;
    }
    if (error == ETIMEDOUT)
        return silent;
    return QCoreApplication::translate("PrintModule", "le serveur d'impression «\u00a0%1\u00a0» répond de façon incompréhensible").arg(server);
}

QString OnPrinter(const QString& name, const QString& reason)
{
    return QCoreApplication::translate("PrintModule", "imprimante «\u00a0%1\u00a0»\u00a0: %2").arg(name, reason);
}

// CUPS's own name of the queue name, which CUPS finds whatever the case of its letters; nothing
// when there is no such queue.
std::optional<QString> CupsQueueName(const QString& name)
{
    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = name.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (dest == nullptr)
        return std::nullopt;
    QString own = QString::fromUtf8(dest->name);
    if (dest->instance != nullptr)
        own += QLatin1Char('/') + QString::fromUtf8(dest->instance);
    cupsFreeDests(1, dest);
    return own;
}

// CUPS's own name of the queue requested names (empty: the default one), once the server has
// answered and with the application object made; nothing, and why in failure, when there is
// no such queue.
std::optional<QString> ExistingQueue(const QString& requested, QString* failure)
{
    QString name = requested;
    if (name.isEmpty()) {
        name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty()) {
            *failure = QCoreApplication::translate("PrintModule", "imprimante par défaut\u00a0: aucune n'est définie (--printer NOM en choisit une)");
            return std::nullopt;
        }
    }
    const std::optional<QString> own = CupsQueueName(name);
    if (!own || QPrinterInfo::printerInfo(*own).isNull()) {
        *failure = OnPrinter(name, QCoreApplication::translate("PrintModule", "cette file d'impression n'existe pas"));
        return std::nullopt;
    }
    return own;
}

// Whether the server answers; if not, why in failure.
bool ServerAnswers(const QString& requested, QString* failure)
{
    if (const std::optional<QString> server = ServerFailure()) {
        *failure = requested.isEmpty() ? QCoreApplication::translate("PrintModule", "imprimante par défaut\u00a0: %1").arg(*server)
                                       : OnPrinter(requested, *server);
        return false;
    }
    return true;
}

// What a print job paints, page by page, and the calibration stored for its queue.
struct PrintedPages {
    std::function<void(QPainter&, int)> paint;
    int pageCount = 1;
    StoredCalibration stored;
};

// The pages of request on printer, the queue name; nothing, and why in failure, when they do
// not fit its printable area.
std::optional<PrintedPages> PagesOf(const PrintRequest& request, QPrinter& printer, const QString& name,
                                    QString* failure)
{
    const double dpi = printer.resolution();
    const QSize areaHundredths = PrintableAreaHundredths(printer);
    PrintedPages pages;
    if (request.card) {
        const QSizeF areaMm = QSizeF(areaHundredths) / 100.0;
        if (int(request.card->rows.size()) > NightCardCapacity(areaMm)) {
            *failure = OnPrinter(name, QCoreApplication::translate(
                                           "PrintRequest", "sa zone imprimable est trop petite pour les %1 lignes de la nuit")
                                           .arg(request.card->rows.size()));
            return std::nullopt;
        }
        pages.paint = [dpi, &request, areaMm](QPainter& painter, int) { PaintNightCard(painter, dpi, areaMm, *request.card); };
    } else if (request.calibrationPage) {
        if (!CalibrationPageFits(areaHundredths)) {
            *failure = OnPrinter(name, QCoreApplication::translate(
                                           "PrintRequest", "sa zone imprimable est trop petite pour la page d'étalonnage"));
            return std::nullopt;
        }
        const CalibrationPageText text{name, QDate::currentDate()};
        pages.paint = [dpi, text](QPainter& painter, int) { PaintCalibrationPage(painter, dpi, text); };
    } else {
        pages.stored = QueueCalibration(printer);
        const PaperPass pass{.mirrored = request.mirrored};
        if (request.records.size() == 1) {
            pages.paint = [dpi, &request, pass](QPainter& painter, int) { PaintPaperPass(painter, dpi, request.records[0], pass); };
        } else {
            const ReticleSheetLayout layout = LayOutSheetOf(request.records, areaHundredths);
            if (layout.pageCount == 0) {
                *failure = OnPrinter(name, QCoreApplication::translate(
                                               "PrintRequest", "sa zone imprimable est trop petite pour une case de la planche"));
                return std::nullopt;
            }
            pages.pageCount = layout.pageCount;
            pages.paint = [dpi, &request, layout, pass](QPainter& painter, int page) {
                PaintReticleSheetPage(painter, dpi, layout, page, request.records, pass);
            };
        }
    }
    return pages;
}

// What the job's result tells the user: true when it printed, with the calibration it applied
// (or found unreadable) on the queue name in applied; otherwise false, and why in failure.
bool PrintOutcome(PageResult result, const QString& name, const StoredCalibration& stored, const QString& refusal,
                  QString* applied, QString* failure)
{
    switch (result) {
    case PageResult::Printed:
        if (stored.Applied())
            *applied = OnPrinter(name, DescribePrinterCalibration(stored.factors));
        else if (stored.state == StoredCalibration::State::Unreadable)
            *applied = OnPrinter(name, DescribeUnreadableCalibration());
        return true;
    case PageResult::NotStarted:
        *failure = OnPrinter(name, QCoreApplication::translate("PrintModule", "l'impression n'a pas pu démarrer"));
        return false;
    case PageResult::Failed:
        *failure = OnPrinter(name, QCoreApplication::translate("PrintModule", "l'impression a échoué"));
        return false;
    case PageResult::Refused:
        *failure = OnPrinter(name, refusal);
        return false;
    }
    return false;
}

}  // namespace

bool Quarnel1CheckQueue(const QString& requested, QString* queue, QString* failure)
{
    if (!ServerAnswers(requested, failure))
        return false;
    const OffscreenApplication application;
    const std::optional<QString> own = ExistingQueue(requested, failure);
    if (own)
        *queue = *own;
    return own.has_value();
}

bool Quarnel1PrintReticle(const PrintRequest& request, const QString& requested, const QString& title,
                          QString* applied, QString* failure)
{
    if (!ServerAnswers(requested, failure))
        return false;
    const OffscreenApplication application;
    const std::optional<QString> queue = ExistingQueue(requested, failure);
    if (!queue)
        return false;
    const QString name = *queue;

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    UseQueuePaper(printer);
    printer.setDocName(title);
    const std::optional<PrintedPages> pages = PagesOf(request, printer, name, failure);
    if (!pages)
        return false;
    QString refusal;
    const PageResult result = PrintPages(printer, true, pages->pageCount, pages->stored.Applied(), pages->paint, &refusal);
    return PrintOutcome(result, name, pages->stored, refusal, applied, failure);
}
