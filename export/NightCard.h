#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <vector>

#include "ComputeSkyPosition.h"
#include "ReticleExport.h"
#include "ScopeSettings.h"

class QPainter;

// The night on one card, to read at the telescope under a red torch: the polar scope's view
// (the reticle turned as the sky stands at the night's first row, its rings and pattern, and
// the pole star's place at each hour on its circle, marked and labelled with the local time),
// beside it the table of the rows, and the place, zone, date, reticle and air. Black on white,
// no lettering under 3 mm.

// One row of the table.
struct NightCardRow {
    QString localTime;      // "21:45" on the zone's clock
    bool marked = false;    // on the hour: marked on the pole star's circle
    double scopeAngleDegrees = 0;  // the pole star's, clockwise from the top
    QString clock;          // its clock reading, "h:mm"
    double hourAngleHours = 0;
    double altitudeDegrees = 0;
};

struct NightCard {
    ScopeSettingsRecord record{};
    double rotationDegrees = 0;  // the pattern's turn at the first row
    QString firstTime;           // the first row's local time, the instant the pattern is drawn for
    std::vector<NightCardRow> rows;
    QStringList details;         // the place, zone, date, reticle and air, a line each
};

// The card of a night computed for record: rows as ComputeSkyNight gives them, their local
// times on zone's clock (QTimeZone(): the machine's), the place and air they were computed for.
// The rows on the hour are marked (all of them when none is).
NightCard MakeNightCard(const ScopeSettingsRecord& record, const std::vector<SkyNightRow>& rows, const QTimeZone& zone,
                        double longitude, double latitude, const SkyAir& air);

// Where the card's parts go on a printable area (mm, origin at its top-left corner).
struct NightCardLayout {
    QPointF viewCentre;   // the reticle's centre
    double dialRadius = 0;  // the view's dial, mm
    QRectF table;
    int rowCapacity = 0;  // rows the table holds
};

// The lettering's em, mm: its capitals stand 3 mm tall and more.
inline constexpr double kCardLetteringMm = 4.3;

NightCardLayout LayOutNightCard(QSizeF areaMm);

// The rows an A4 page's card holds.
int NightCardCapacity(QSizeF areaMm);

// The view alone: centre and dial radius in the painter's units, unitsPerMm of those a mm of
// lettering takes (so that the screen letters it at its own size); the reticle scaled to fill
// the dial.
void PaintNightView(QPainter& painter, QPointF centre, double dialRadius, double unitsPerMm, const NightCard& card);

// The whole card on painter, its origin at the printable area's top-left corner, at dpi device
// units per inch, on an area of areaMm.
void PaintNightCard(QPainter& painter, double dpi, QSizeF areaMm, const NightCard& card);

// The card written to path atomically: a PDF A4 portrait page without margins, an SVG of the
// same page, or a PNG of it at dpi. Makes an OffscreenApplication when there is none. On failure
// gives false and, in reason, why (French).
bool ExportNightCard(const QString& path, ExportFormat format, const NightCard& card, int dpi, QString* reason);

// The finest PNG card: an A4 page at 1200 dpi is 140 million grey pixels, painted whole.
inline constexpr int kCardMaxDpi = 1200;

// The A4 page, mm.
inline constexpr QSizeF kCardPageMm(210.0, 297.0);
