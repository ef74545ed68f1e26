/*
 * Turns a computed night into a one-page card and writes it as PDF, SVG or PNG. MakeNightCard
 * first reduces the sky rows to local times, angles and finished text lines, so painting computes
 * nothing about the sky. PaintNightCard takes its places in millimetres from LayOutNightCard,
 * scales them by the resolution, and draws the view through PaintNightView, then the details and
 * the table. ExportNightCard gives that one painting routine to the writer of the chosen format,
 * so the formats share a single layout.
 */
#include "NightCard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "InstallTranslators.h"
#include "OffscreenApplication.h"
#include "PdfPages.h"
#include "SvgPage.h"
#include "TurnedReticle.h"
#include "WholeFile.h"

namespace {

// The page, mm: margins, the view's square and the gap before the table.
constexpr double kMarginMm = 6.0;
constexpr double kViewShare = 0.56;
constexpr double kGapMm = 6.0;
constexpr double kTitleMm = 6.0;
constexpr double kRowPitchMm = 5.0;
// The dial leaves room outside it for the hour labels.
constexpr double kLabelRoomMm = 9.0;
// The reticle's extent fills this much of the dial, so that its outer ring stands apart.
constexpr double kReticleShare = 0.92;
// The pole star's marks and their leaders, mm of lettering scale.
constexpr double kMarkRadiusMm = 0.9;
constexpr double kLeaderWidthMm = 0.25;
constexpr double kPathWidthMm = 0.2;
constexpr double kDialWidthMm = 0.3;
const QColor kPathGrey(150, 150, 150);


// The unit vector for an angle on the dial. The painter's y grows downward, hence the minus: 0°
// gives (0, -1), the top, and 90° gives (1, 0), the right.
QPointF Direction(double degreesClockwiseFromTop)
{
    const double a = degreesClockwiseFromTop * std::numbers::pi / 180;
    return {std::sin(a), -std::cos(a)};
}

QFont Lettering(double unitsPerMm, double emMm, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels, not points, ties the lettering to the painter's units whatever resolution
    // the device reports. Qt refuses a pixel size below 1, which a very small scale would round
    // to.
    font.setPixelSize(std::max(1, int(std::lround(emMm * unitsPerMm))));
    font.setBold(bold);
    return font;
}

// "3 h 07": hours of time cut to the minute.
QString HourAngleText(double hours)
{
    // The whole angle is cut to minutes before it is split, so the minutes cannot reach 60: 3.125
    // h is 187.5, cut to 187, "3 h 07", and 3.999 h gives "3 h 59".
    const long minutes = long(std::floor(hours * 60));
    return QStringLiteral("%1 h %2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

NightCard MakeNightCard(const ScopeSettingsRecord& record, const std::vector<SkyNightRow>& rows, const QTimeZone& zone,
                        double longitude, double latitude, const SkyAir& air)
{
    NightCard card;
    card.record = record;
    const QLocale locale = LocaleOfLanguage(InstalledLanguage());
    QDate firstDate;
    for (const SkyNightRow& row : rows) {
        // QTime accepts seconds 0 to 59 only; a value of 59 or more is held at 59, as 60 would
        // make the time invalid.
        const QDateTime utc(QDate(row.utc.year, row.utc.month, row.utc.day),
                            QTime(row.utc.hour, row.utc.minute, int(std::min(row.utc.second, 59.0))), QTimeZone::utc());
        // An invalid zone stands for the machine's own; the zone name further down makes the same
        // choice, so the card names the clock it shows.
        const QDateTime there = zone.isValid() ? utc.toTimeZone(zone) : utc.toLocalTime();
        // Star 0 is taken as the pole star here, and PaintNightView takes the circle's radius from
        // the record's star 0: the two must stay the same star.
        const SkyStar& pole = row.sky.stars[0];
        NightCardRow line;
        line.localTime = there.toString(QStringLiteral("HH:mm"));
        // Tested on local time, not UTC, because zones may be off by part of an hour: 19:30 UTC is
        // 01:00 at +05:30 and is marked.
        line.marked = there.time().minute() == 0 && there.time().second() == 0;
        line.scopeAngleDegrees = pole.scopeAngleDegrees;
        line.clock = QLatin1String(pole.clock);
        line.hourAngleHours = pole.hourAngleHours;
        line.altitudeDegrees = pole.altitudeDegrees;
        card.rows.push_back(line);
        if (!firstDate.isValid())
            firstDate = there.date();
    }
    // This has to wait until the rows are all in. Rows at 21:10, 21:30 and 21:50 would otherwise
    // leave the circle bare; with no rows the loop does nothing.
    if (std::none_of(card.rows.begin(), card.rows.end(), [](const NightCardRow& r) { return r.marked; }))
        for (NightCardRow& r : card.rows)
            r.marked = true;
    // Calling front() on an empty vector is undefined, so a night without rows keeps rotation 0
    // and an empty first time.
    if (!rows.empty()) {
        card.rotationDegrees = rows.front().sky.patternRotationDegrees;
        card.firstTime = card.rows.front().localTime;
    }
    const QString zoneName = zone.isValid() ? QString::fromLatin1(zone.id())
                                            : QString::fromLatin1(QTimeZone::systemTimeZoneId());
    // The sign of a coordinate becomes a letter beside its absolute value. The date is the first
    // row's local one, so a night that runs past midnight bears the date it began on.
    card.details << QCoreApplication::translate("NightCard", "Lieu : %1° %2, %3° %4")
                        .arg(locale.toString(std::fabs(latitude), 'f', 4), latitude < 0 ? QCoreApplication::translate("NightCard", "S") : QCoreApplication::translate("NightCard", "N"),
                             locale.toString(std::fabs(longitude), 'f', 4), longitude < 0 ? QCoreApplication::translate("NightCard", "O") : QCoreApplication::translate("NightCard", "E"))
                 << QCoreApplication::translate("NightCard", "Fuseau : %1").arg(zoneName)
                 << QCoreApplication::translate("NightCard", "Nuit du %1").arg(locale.toString(firstDate, QStringLiteral("d MMMM yyyy")))
                 << QCoreApplication::translate("NightCard", "Réticule : %1, focale %2 mm%3").arg(record.year).arg(record.focalLength)
                        .arg(record.southern != 0 ? QCoreApplication::translate("NightCard", ", sud") : QString())
                 << QCoreApplication::translate("NightCard", "Cercles : %1 et %2 mm").arg(record.innerDiameter).arg(record.outerDiameter)
                 << QCoreApplication::translate("NightCard", "Air : %1 °C, %2 hPa")
                        .arg(locale.toString(air.temperatureC, 'g', 6), locale.toString(air.pressureHpa, 'g', 7))
                 << QCoreApplication::translate("NightCard", "Motif tourné comme à %1").arg(card.firstTime)
                 << (record.southern != 0 ? QCoreApplication::translate("NightCard", "● : σ Octantis à chaque heure")
                                          : QCoreApplication::translate("NightCard", "● : l'étoile polaire à chaque heure"))
                 << QCoreApplication::translate("NightCard", "En haut : le côté du zénith");
    return card;
}

// Takes off both margins, the title and one pitch for the heads, then counts whole rows: on A4,
// 297 - 12 - 6 - 5 = 274 mm, and 274 / 5 = 54.8 gives 54. An area too low gives 0, not a negative
// count.
int NightCardCapacity(QSizeF areaMm)
{
    const double rowsHeight = areaMm.height() - 2 * kMarginMm - kTitleMm - kRowPitchMm;
    return std::max(0, int(std::floor(rowsHeight / kRowPitchMm)));
}

// On A4 the view's square is 0.56 × 198 = 110.88 mm wide, its centre at (61.44, 67.44) and its
// dial radius 55.44 - 9 = 46.44 mm. The table takes the width left, from 122.88 to 204 mm.
NightCardLayout LayOutNightCard(QSizeF areaMm)
{
    NightCardLayout layout;
    const double side = kViewShare * (areaMm.width() - 2 * kMarginMm);
    const double top = kMarginMm + kTitleMm;
    layout.viewCentre = QPointF(kMarginMm + side / 2, top + side / 2);
    layout.dialRadius = side / 2 - kLabelRoomMm;
    const double tableLeft = kMarginMm + side + kGapMm;
    layout.table = QRectF(tableLeft, top, areaMm.width() - kMarginMm - tableLeft, areaMm.height() - kMarginMm - top);
    layout.rowCapacity = NightCardCapacity(areaMm);
    return layout;
}

void PaintNightView(QPainter& painter, QPointF centre, double dialRadius, double unitsPerMm, const NightCard& card)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Painter units per millimetre of reticle. The pole star's circle uses this scale too, so that
    // it agrees with the reticle drawn beneath it.
    const double scale = kReticleShare * dialRadius / ReticleExtentMm(card.record);

    // The dial stays still, 12 at the top, the side of the zenith, while the reticle turns.
    painter.setPen(QPen(Qt::black, kDialWidthMm * unitsPerMm));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, dialRadius, dialRadius);
    PaintTurnedReticle(painter, centre, scale, card.rotationDegrees, card.record);

    // The pole star's circle, then each hour's place on it, a leader out to its label.
    const double poleRadius = std::hypot(card.record.stars[0].x, card.record.stars[0].y) * scale;
    // Turning about the centre does not change a star's distance from it, so this radius needs no
    // rotation.
    painter.setPen(QPen(kPathGrey, kPathWidthMm * unitsPerMm));
    painter.drawEllipse(centre, poleRadius, poleRadius);
    painter.setFont(Lettering(unitsPerMm, kCardLetteringMm));
    const QFontMetricsF metrics(painter.font());
    for (const NightCardRow& row : card.rows) {
        if (!row.marked)
            continue;
        // The angle is already measured from the still dial's top; adding the pattern's rotation
        // would count the turn twice.
        const QPointF direction = Direction(row.scopeAngleDegrees);
        const QPointF mark = centre + direction * poleRadius;
        // The pen is set anew for each mark because the dot below removes it. The flat cap ends
        // the leader exactly at its end point, 0.5 mm outside the dial.
        painter.setPen(QPen(Qt::black, kLeaderWidthMm * unitsPerMm, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(mark, centre + direction * (dialRadius + 0.5 * unitsPerMm));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(mark, kMarkRadiusMm * unitsPerMm, kMarkRadiusMm * unitsPerMm);
        painter.setBrush(Qt::NoBrush);
        // The label just outside the dial, its centre on the leader's line.
        // "21 h" on the hour; a night whose rows miss the hours marks each row at its time.
        const QString text = row.localTime.endsWith(QLatin1String(":00"))
                                 ? row.localTime.left(2) + QCoreApplication::translate("NightCard", " h")
                                 : row.localTime;
        // The height of capitals, not the font's full height, since digits have no descenders and
        // would look off centre.
        const QSizeF size(metrics.horizontalAdvance(text), metrics.capHeight());
        // The half-size is weighted by direction, so wide labels move out further at the sides
        // than at the top. One 7 mm wide and 3 mm high has its centre 3 mm beyond the dial at the
        // top, 5 mm at the right.
        const double reach = dialRadius + 1.5 * unitsPerMm + 0.5 * std::hypot(size.width() * direction.x(), size.height() * direction.y());
        const QPointF at = centre + direction * reach;
        painter.setPen(Qt::black);
        // drawText takes the left end of the baseline, so half the height is added to go down from
        // the centre.
        painter.drawText(QPointF(at.x() - size.width() / 2, at.y() + size.height() / 2), text);
    }
    painter.restore();
}

void PaintNightCard(QPainter& painter, double dpi, QSizeF areaMm, const NightCard& card)
{
    const double unitsPerMm = dpi / 25.4;
    const NightCardLayout layout = LayOutNightCard(areaMm);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    const auto at = [unitsPerMm](double x, double y) { return QPointF(x * unitsPerMm, y * unitsPerMm); };

    painter.setFont(Lettering(unitsPerMm, 5.5, true));
    painter.drawText(at(kMarginMm, kMarginMm + 4.5), QCoreApplication::translate("NightCard", "La nuit au viseur polaire"));

    PaintNightView(painter, at(layout.viewCentre.x(), layout.viewCentre.y()), layout.dialRadius * unitsPerMm, unitsPerMm, card);

    // The details under the view.
    painter.setFont(Lettering(unitsPerMm, kCardLetteringMm));
    // Starts 6 mm below the view's square, at 128.88 mm on A4; the nine lines MakeNightCard gives
    // end at 176.88 mm.
    double y = layout.viewCentre.y() + layout.dialRadius + kLabelRoomMm + 6.0;
    for (const QString& line : card.details) {
        painter.drawText(at(kMarginMm, y), line);
        y += 6.0;
    }

    // The table: local time, clock reading, hour angle, altitude.
    const QRectF& t = layout.table;
    // Column edges as fractions of the table's width: four columns need five edges, since a cell
    // reads the edge to its right.
    const double columns[] = {0.0, 0.21, 0.48, 0.77, 1.0};
    const QString heads[] = {QCoreApplication::translate("NightCard", "Heure"), QCoreApplication::translate("NightCard", "Horloge"), QCoreApplication::translate("NightCard", "Angle h."), QCoreApplication::translate("NightCard", "Haut.")};
    // Aligns text right, 1 mm short of the column's edge. The width must be measured in the font
    // just set, as bold text is wider.
    const auto cell = [&](int column, double baseline, const QString& text, bool bold) {
        QFont font = Lettering(unitsPerMm, kCardLetteringMm, bold);
        painter.setFont(font);
        const double right = (t.left() + columns[column + 1] * t.width() - 1.0) * unitsPerMm;
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        painter.drawText(QPointF(right - width, baseline * unitsPerMm), text);
    };
    const QLocale locale = LocaleOfLanguage(InstalledLanguage());
    double baseline = t.top() + 4.0;
    for (int c = 0; c < 4; ++c)
        cell(c, baseline, heads[c], false);
    painter.setPen(QPen(Qt::black, 0.3 * unitsPerMm));
    painter.drawLine(at(t.left(), baseline + 1.2), at(t.right(), baseline + 1.2));
    // Rows past the capacity are left out of the table, while the view still marks theirs. On A4
    // the last baseline, row 54, is 16 + 54 × 5 = 286 mm, above the margin at 291.
    const int shown = std::min<int>(int(card.rows.size()), layout.rowCapacity);
    for (int i = 0; i < shown; ++i) {
        const NightCardRow& row = card.rows[i];
        baseline += kRowPitchMm;
        cell(0, baseline, row.localTime, row.marked);
        cell(1, baseline, row.clock, row.marked);
        cell(2, baseline, HourAngleText(row.hourAngleHours), row.marked);
        cell(3, baseline, locale.toString(row.altitudeDegrees, 'f', 1) + QStringLiteral("°"), row.marked);
    }
    painter.restore();
}

namespace {

bool WriteCardSvg(QIODevice& device, const NightCard& card, QString* reason)
{
    // A hundred units to the millimetre, 21000 × 29700. The painting scales by kSvgResolution, so
    // that must be 2540 units per inch for the card to fit its page.
    const QSize units(int(kCardPageMm.width() * 100), int(kCardPageMm.height() * 100));
    return WriteSvgPage(device, QCoreApplication::translate("NightCard", "La nuit au viseur polaire"), units,
                        [&](QPainter& painter) {
                            // An SVG has no background of its own; without this the black card
                            // would lie on whatever is behind it.
                            painter.fillRect(QRect(QPoint(0, 0), units), Qt::white);
                            PaintNightCard(painter, kSvgResolution, kCardPageMm, card);
                        },
                        reason);
}

bool WriteCardPng(QIODevice& device, const NightCard& card, int dpi, QString* reason)
{
    // Rounded to whole pixels: at 300 dpi, 2480 × 3508.
    const QSize pixels(int(std::lround(kCardPageMm.width() / 25.4 * dpi)), int(std::lround(kCardPageMm.height() / 25.4 * dpi)));
    QImage image(pixels, QImage::Format_Grayscale8);
    // QImage reports a failed allocation as a null image. At one byte per pixel, 1200 dpi takes
    // about 139 MB.
    if (image.isNull()) {
        *reason = QCoreApplication::translate("NightCard", "mémoire insuffisante pour une image de %1 × %2\u00a0pixels")
                      .arg(pixels.width())
                      .arg(pixels.height());
        return false;
    }
    // A new QImage holds undefined pixels, and PaintNightCard paints no background.
    image.fill(Qt::white);
    // PNG stores its resolution per metre, 300 dpi as 11811; programs that respect it print the
    // card at its true size.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    {
        // Held in its own block so that the painter has finished with the image before it is
        // encoded.
        QPainter painter(&image);
        PaintNightCard(painter, dpi, kCardPageMm, card);
    }
    QImageWriter writer(&device, "png");
    if (!writer.write(image)) {
        *reason = QCoreApplication::translate("NightCard", "le PNG n'a pas pu être écrit");
        return false;
    }
    return true;
}

}  // namespace

bool ExportNightCard(const QString& path, ExportFormat format, const NightCard& card, int dpi, QString* reason)
{
    const QString title = QCoreApplication::translate("NightCard", "La nuit au viseur polaire");
    if (format == ExportFormat::Pdf)
        return ExportPdfPages(
            path, title, 1, [&card](QPainter& painter, int) { PaintNightCard(painter, kPdfResolution, kCardPageMm, card); },
            reason);
    // Must be made before text is painted and outlive the write, as Qt's fonts need a GUI
    // application.
    const OffscreenApplication application;
    return WriteWholeFile(
        path,
        [&](QIODevice& device, QString* why) {
            // The PDF has already returned, so whatever is not SVG is written as PNG, the one
            // format that uses dpi.
            return format == ExportFormat::Svg ? WriteCardSvg(device, card, why) : WriteCardPng(device, card, dpi, why);
        },
        reason);
}
