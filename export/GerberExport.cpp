#include "GerberExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QLocale>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "GerberDC.h"
#include "GerberWriter.h"
#include "OffscreenApplication.h"
#include "PaperPass.h"
#include "ReticleDrawing.h"
#include "ReticleSheetLayout.h"
#include "WholeFile.h"

namespace {

// A sheet is laid out across an A4 page's width, as the PDF's first page is.
constexpr int kSheetWidth = 21000;

// The film's corner marks: each corner's two edges carried on outside the square, from this
// far past the corner to this far.
constexpr int kCornerMarkGap = 100;
constexpr int kCornerMarkEnd = 400;

QString Millimetres(double mm)
{
    return QString::number(mm, 'f', 3);
}

// What the file says of a reticle, in the language of the photoplot services.
QString Parameters(const ScopeSettingsRecord& record)
{
    return QStringLiteral("year %1, polar scope focal length %2 mm, inner ring %3 mm, outer ring %4 mm, %5 hemisphere")
        .arg(record.year)
        .arg(record.focalLength)
        .arg(record.innerDiameter)
        .arg(record.outerDiameter)
        .arg(record.southern == 0 ? QStringLiteral("northern") : QStringLiteral("southern"));
}

QString OuterRing(const ScopeSettingsRecord& record)
{
    return QStringLiteral("outer ring diameter %1 mm (to the middle of its line)")
        .arg(Millimetres(record.outerDiameter));
}

// One reticle of the film: where its pass puts its centre (device units of 0.01 mm, y up).
struct Placed {
    const ScopeSettingsRecord* record;
    QPoint viewport;
    QPointF centre;
};

GerberPoint Nanometres(QPointF units)
{
    return {std::llround(units.x() * kNanometresPerUnit), std::llround(units.y() * kNanometresPerUnit)};
}

// Where everything of a film goes: its reticles, the sheet's cut marks, the negative's dark
// area, all in device units (0.01 mm, y up), and the film's (0, 0) among them.
struct FilmLayout {
    std::vector<Placed> placed;
    std::vector<QPoint> cutMarks;
    QRectF exposed;
    QPointF middle;
    std::int32_t cellSide = kPaperSquareUnits;
};

// Where the paper pass puts the reticle centre: 30 mm right of and below the page's corner,
// in device units (y up).
QPoint PaperCentre()
{
    return {-kPaperDrawing.windowOrigin.x(), -kPaperDrawing.windowOrigin.y()};
}

FilmLayout SingleFilm(const ScopeSettingsRecord& record)
{
    FilmLayout layout;
    layout.placed.push_back({&record, -PaperCentre(), {}});
    layout.exposed =
        QRectF(-kPaperSquareUnits / 2.0, -kPaperSquareUnits / 2.0, kPaperSquareUnits, kPaperSquareUnits);
    return layout;
}

// The sheet of several reticles; nothing, with the reason (French), when they do not fit.
std::optional<FilmLayout> SheetFilm(std::span<const ScopeSettingsRecord> records, QString* reason)
{
    const QPoint paperCentre = PaperCentre();
    // The film is as long as a column of every cell would be: the layout needs fewer rows.
    std::vector<std::int32_t> rings;
    std::int64_t cell = kSheetCellBorder;
    for (const ScopeSettingsRecord& record : records) {
        rings.push_back(std::int32_t(std::int64_t(record.outerDiameter) * 100));
        cell = std::max<std::int64_t>(cell, std::int64_t(rings.back()) + kSheetCellBorder);
    }
    const std::int64_t height = (std::int64_t(records.size()) + 1) * cell + paperCentre.x() * 2 + kCutMarkArm * 2;
    const ReticleSheetLayout sheet =
        LayOutReticleSheet(rings, kSheetWidth, std::int32_t(std::min<std::int64_t>(height, INT32_MAX)),
                           {paperCentre.x(), -paperCentre.y()});
    if (sheet.pageCount != 1 || sheet.cells.size() != records.size()) {
        *reason = QCoreApplication::translate("GerberExport", "les réticules ne tiennent pas sur un film de %1\u00a0mm de large")
                      .arg(kSheetWidth / 100);
        return std::nullopt;
    }
    FilmLayout layout;
    layout.cellSide = sheet.cellSide;
    // Sheet points are 0.01 mm from the page's top-left corner, y down.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const SheetPoint offset = sheet.cells[i].offset;
        layout.placed.push_back({&records[i], QPoint(offset.x, -offset.y),
                                 QPointF(paperCentre.x() + offset.x, paperCentre.y() - offset.y)});
    }
    QRect marks;
    for (const SheetPoint& mark : sheet.cutMarks.front()) {
        layout.cutMarks.emplace_back(mark.x, -mark.y);
        marks |= QRect(QPoint(mark.x, -mark.y), QSize(1, 1));
    }
    layout.exposed = QRectF(marks).adjusted(-kCutMarkArm - kCutMarkWidth, -kCutMarkArm - kCutMarkWidth,
                                            kCutMarkArm + kCutMarkWidth - 1, kCutMarkArm + kCutMarkWidth - 1);
    layout.middle = layout.exposed.center();
    return layout;
}

// The file's header: what it is, its polarity and reading side, and where each reticle is.
GerberHeader FilmHeader(const FilmLayout& layout, const GerberFilm& film, const QDateTime& created)
{
    GerberHeader header{.function = QStringLiteral("Polar scope reticle film"),
                        .negative = film.negative,
                        .created = created,
                        .comments = {}};
    const std::size_t count = layout.placed.size();
    header.comments << QStringLiteral("Polar scope reticle%1 at 1:1, millimetres, drawn by quarnel1")
                           .arg(count == 1 ? QString() : QStringLiteral("s (a sheet of %1)").arg(count));
    header.comments << (film.negative ? QStringLiteral("Negative: the lines clear on an exposed (dark) film")
                                      : QStringLiteral("Positive: the lines dark on a clear film"));
    header.comments << (film.mirrored ? QStringLiteral("Mirrored left to right: right reading through the film's back, "
                                                       "for exposure emulsion side down")
                                      : QStringLiteral("Right reading on the emulsion side"));
    if (count == 1) {
        header.comments << QStringLiteral("The reticle's centre is the film's centre, at (0, 0); the film is the "
                                          "%1 mm square about it, its corners marked outside it")
                               .arg(kPaperSquareUnits / 100);
        header.comments << QStringLiteral("Reticle: ") + Parameters(*layout.placed.front().record);
        header.comments << QStringLiteral("Reticle: ") + OuterRing(*layout.placed.front().record);
    } else {
        header.comments << QStringLiteral("The sheet's centre is the film's centre, at (0, 0); cut marks at the cells' "
                                          "corners, cells %1 mm square")
                               .arg(Millimetres(layout.cellSide / 100.0));
        for (std::size_t i = 0; i < count; ++i) {
            const Placed& reticle = layout.placed[i];
            const QPointF at = (reticle.centre - layout.middle) / 100.0;
            header.comments << QStringLiteral("Reticle %1 centred at (%2, %3) mm: ")
                                       .arg(i + 1)
                                       .arg(Millimetres(at.x()), Millimetres(at.y()))
                                   + Parameters(*reticle.record) + QStringLiteral(", ") + OuterRing(*reticle.record);
        }
    }
    return header;
}

// The negative's dark area, then each reticle (mirrored about its own centre when asked) and
// the sheet's cut marks.
void DrawFilm(GerberWriter& writer, const FilmLayout& layout, const GerberFilm& film)
{
    const QTransform toFilm = QTransform::fromTranslate(-layout.middle.x(), -layout.middle.y())
                              * QTransform::fromScale(kNanometresPerUnit, kNanometresPerUnit);
    if (film.negative) {
        const QRectF area = toFilm.mapRect(layout.exposed);
        writer.Region({{std::llround(area.left()), std::llround(area.top())},
                       {std::llround(area.right()), std::llround(area.top())},
                       {std::llround(area.right()), std::llround(area.bottom())},
                       {std::llround(area.left()), std::llround(area.bottom())}});
    }
    GerberDC dc(writer, film.negative);
    dc.SetMapMode(MM_HIMETRIC);
    for (const Placed& reticle : layout.placed) {
        // The reflection about the vertical line through this reticle's centre.
        const QTransform mirror = film.mirrored ? QTransform(-1.0, 0.0, 0.0, 1.0, 2.0 * reticle.centre.x(), 0.0)
                                                : QTransform();
        dc.SetFilmTransform(mirror * toFilm);
        dc.SetViewportOrg(reticle.viewport.x(), reticle.viewport.y());
        dc.SetWindowOrg(0, 0);
        DrawReticle(dc, kPaperDrawing, *reticle.record);
    }
    dc.SetFilmTransform(toFilm);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(0, 0);
    dc.SelectObject(CPen{kCutMarkWidth});
    for (const QPoint& mark : layout.cutMarks) {
        dc.MoveTo(mark.x() - kCutMarkArm, mark.y());
        dc.LineTo(mark.x() + kCutMarkArm, mark.y());
        dc.MoveTo(mark.x(), mark.y() + kCutMarkArm);
        dc.LineTo(mark.x(), mark.y() - kCutMarkArm);
    }
}

// Marks of one reticle's film, dark on either polarity, outside the square.
void MarkFilmCorners(GerberWriter& writer)
{
    writer.SetDark(true);
    const int half = kPaperSquareUnits / 2;
    for (const int sx : {-1, 1}) {
        for (const int sy : {-1, 1}) {
            const auto at = [&](int along, int across) { return Nanometres(QPointF(sx * along, sy * across)); };
            writer.Line(std::int64_t(kCutMarkWidth) * kNanometresPerUnit, at(half + kCornerMarkGap, half),
                        at(half + kCornerMarkEnd, half));
            writer.Line(std::int64_t(kCutMarkWidth) * kNanometresPerUnit, at(half, half + kCornerMarkGap),
                        at(half, half + kCornerMarkEnd));
        }
    }
}

// The Gerber file of records, created at created; nothing, with the reason (French), when a
// sheet cannot be laid out.
QByteArray ReticleGerber(std::span<const ScopeSettingsRecord> records, const GerberFilm& film, const QDateTime& created,
                         QString* reason)
{
    const std::optional<FilmLayout> layout = records.size() == 1 ? SingleFilm(records.front()) : SheetFilm(records, reason);
    if (!layout) {
        return {};
    }
    GerberWriter writer(FilmHeader(*layout, film, created));
    DrawFilm(writer, *layout, film);
    if (records.size() == 1) {
        MarkFilmCorners(writer);
    }
    return writer.Finish();
}

}  // namespace

bool WriteReticleGerber(QIODevice& device, std::span<const ScopeSettingsRecord> records, const GerberFilm& film,
                        QString* reason)
{
    const QByteArray text = ReticleGerber(records, film, QDateTime::currentDateTime(), reason);
    return !text.isEmpty() && device.write(text) == text.size();
}

bool ExportReticleGerber(const QString& path, std::span<const ScopeSettingsRecord> records, const GerberFilm& film,
                         QString* reason)
{
    const OffscreenApplication application;
    return WriteWholeFile(
        path, [&](QIODevice& device, QString* why) { return WriteReticleGerber(device, records, film, why); }, reason);
}
