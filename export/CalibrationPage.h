#pragma once

#include <QDate>
#include <QSize>
#include <QString>

class CDC;
class QPainter;

// What the calibration page says besides its rulers: which printer printed it, and when.
// An empty name is a page exported to a file.
struct CalibrationPageText {
    QString printerName;
    QDate date;
};

// The page's drawing, from the printable area's top-left corner: what a printable area must
// hold (0.01 mm), and where its rulers start and the lines across their 10 mm ticks alone
// that a measurement reads them on (0.01 mm from that corner, x right, y down).
inline constexpr QSize kCalibrationPageExtent(19200, 18000);
inline constexpr int kCalibrationRulerStart = 2000;
inline constexpr int kCalibrationLongTickLine = 1600;

/*
 * DrawCalibrationPage
 *
 * Draws the page that measures a printer's scale across and along the sheet.
 *
 * Given:
 *   dc    a device context in MM_HIMETRIC, its viewport origin at the top-left corner of the
 *         printable area
 *   text  the printer's name and the date the page shows
 *
 * Returned (drawn on dc, with the window origin at (0, 0)):
 *   a horizontal ruler along the sheet's width and a vertical one along its height, at right
 *   angles from one corner at (kCalibrationRulerStart, kCalibrationRulerStart), each
 *   kCalibrationRulerMm long with a tick every millimetre, longer ticks every 5 and 10 mm and
 *   a number every 10 mm; a 100 mm × 100 mm square; a title, the printer's name, the date and
 *   how to measure
 *
 * Notes:
 *   1) The ticks of the horizontal ruler rise from its line, those of the vertical ruler
 *      reach left of its line, so that a line kCalibrationLongTickLine from the corner meets
 *      only the 10 mm ticks: a ruler's length is the distance between its two end ticks.
 *      Each ruler's numbers stand beyond the ends of its 10 mm ticks (above the horizontal
 *      ruler, left of the vertical one), where they cover no line of either ruler.
 *   2) Lines are 0.1 mm wide; the page fits in kCalibrationPageExtent.
 */
void DrawCalibrationPage(CDC& dc, const CalibrationPageText& text);

// Whether a printable area (0.01 mm) holds the page.
bool CalibrationPageFits(QSize printableArea);

// The page on painter at dpi device units per inch, its origin at the top-left corner of the
// printable area. Never corrected by a printer's calibration: it is what measures it.
void PaintCalibrationPage(QPainter& painter, double dpi, const CalibrationPageText& text);

// The page as a one-page A4 PDF at 1:1, written atomically. Makes an OffscreenApplication for
// the fonts. On failure gives false and, in reason, why (French).
bool ExportCalibrationPage(const QString& path, const CalibrationPageText& text, QString* reason);
