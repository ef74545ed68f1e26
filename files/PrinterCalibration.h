#pragma once

#include <QPointF>
#include <QString>
#include <QTransform>

#include <optional>

class ProfileText;

// What a printer's page is multiplied by so that it comes out at true size: across the sheet
// (x, its width) and along it (y, its height). A printer that prints a 150 mm ruler 149.4 mm
// long is corrected by 150 / 149.4.
struct PrinterCalibration {
    double x = 1.0;
    double y = 1.0;

    bool operator==(const PrinterCalibration&) const = default;
};

// What the settings file holds for a queue: nothing, factors that are applied, or what cannot
// be read as factors (a file edited by hand, or one that cannot be read at all), which is never
// applied and is told to the user, who would otherwise believe it in effect.
struct StoredCalibration {
    enum class State { None, Factors, Unreadable };
    State state = State::None;
    PrinterCalibration factors;  // with State::Factors

    // The factors to print with: none unless State::Factors.
    std::optional<PrinterCalibration> Applied() const
    {
        return state == State::Factors ? std::optional(factors) : std::nullopt;
    }
};

// The rulers of the calibration page, and the factors a measurement of them may give: a ruler
// read more than 5 % off was misread, not misprinted.
inline constexpr double kCalibrationRulerMm = 150.0;
inline constexpr double kLeastCalibrationFactor = 0.95;
inline constexpr double kGreatestCalibrationFactor = 1.05;

// The settings file's section of the calibrations, one entry a CUPS queue.
inline constexpr char kCalibrationSection[] = "Printer Calibration";

/*
 * CalibrationFromMeasurements
 *
 * The correction of a printer from its calibration page's rulers as measured.
 *
 * Given:
 *   measuredWidthMm   the length of the horizontal ruler (across the sheet) as printed, mm
 *   measuredHeightMm  the length of the vertical ruler (along the sheet) as printed, mm
 *
 * Returned:
 *   the factors kCalibrationRulerMm / measured, or nothing when either lies outside
 *   kLeastCalibrationFactor to kGreatestCalibrationFactor (or a length is no positive number);
 *   then reason holds why, one French line naming each ruler refused
 */
std::optional<PrinterCalibration> CalibrationFromMeasurements(double measuredWidthMm, double measuredHeightMm,
                                                              QString* reason);

/*
 * ReadPrinterCalibration, StorePrinterCalibration, RemovePrinterCalibration
 *
 * A CUPS queue's calibration in the settings file's text: section kCalibrationSection, one
 * entry a queue, its two factors as "x y".
 *
 * Given:
 *   text   the settings file's text (ProfileText), every other line kept as it is
 *   queue  the CUPS queue's name exactly (case and every character kept; not empty)
 *
 * Returned:
 *   Read: the queue's factors; None when no entry is stored; Unreadable when what is stored
 *         is not two finite factors within the range a measurement may give (a file edited by
 *         hand is never applied beyond it)
 *   Store, Remove: whether the text changed (false for an empty queue, for factors outside
 *         the range, for the factors already stored, for a queue without calibration)
 *
 * Notes:
 *   1) A queue's name may hold what a settings key treats specially ("/", "\", "=", ";", "[",
 *      "%", blanks, letters beyond ASCII): the entry's key is the name's UTF-8 with every byte
 *      but letters, digits and "-._~" written %XX, so that each name has its own entry and
 *      reads back unchanged.
 */
StoredCalibration ReadPrinterCalibration(const ProfileText& text, const QString& queue);
bool StorePrinterCalibration(ProfileText& text, const QString& queue, const PrinterCalibration& calibration);
bool RemovePrinterCalibration(ProfileText& text, const QString& queue);

// The same on the program's settings file (ProfileFile), for the window and the command line.
// The queue's stored factors (Unreadable for every queue when the file cannot be read; None
// when there is no configuration folder); saving writes the file only when the entry changes
// (nothing removes it) and is false, with why in reason (French) when given, when the file
// could not be read or written.
StoredCalibration StoredPrinterCalibration(const QString& queue);
bool SavePrinterCalibration(const QString& queue, const std::optional<PrinterCalibration>& calibration,
                            QString* reason = nullptr);

// The correction in words, for the print dialog and the command line: "correction ×0,9960 en
// largeur, ×1,0040 en hauteur".
QString DescribePrinterCalibration(const PrinterCalibration& calibration);
// What is said of a stored correction that cannot be read: that it is not applied, and how to
// mend it.
QString DescribeUnreadableCalibration();

/*
 * PrinterCalibrationTransform
 *
 * The world transform that corrects a printed page.
 *
 * Given:
 *   calibration      the printer's factors
 *   printableCorner  the top-left corner of the printable area in the painter's coordinates
 *
 * Returned:
 *   the scaling by the factors about printableCorner: the printer's own error, which grows
 *   from that corner, brings every point back to where it belongs. A reticle centre 30 mm from
 *   the corner is sent 30 mm × factor from it and printed 30 mm from it, and the drawing about
 *   it is scaled by the factors; identity for factors of 1.
 */
QTransform PrinterCalibrationTransform(const PrinterCalibration& calibration, QPointF printableCorner);
