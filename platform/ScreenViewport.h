#pragma once

#include <QSizeF>
#include <QString>
#include <QWidget>

#include <optional>

class QAbstractScrollArea;
class QScreen;

// Where a screen's size on the glass comes from.
enum class ScreenSizeSource {
    Calibrated,  // measured by the user with a ruler ("Étalonner l'écran…")
    Reported,    // the size the screen reports, which looks plausible
    Guessed,     // the screen reports none that is plausible: 96 pixels an inch
};

// A screen's pixels in a millimetre of its glass, in its own device pixels (not Qt's scaled
// ones), so that the figure is the same at every scale factor.
struct ScreenScale {
    double devicePixelsPerMm;
    ScreenSizeSource source;
};

ScreenScale ScreenScaleOf(const QScreen& screen);

// The name under which a screen's calibration is kept: its name and its size in device pixels.
QString ScreenCalibrationKey(const QScreen& screen);

// Keeps the measured pixels a millimetre for the screen of key in the settings file, or, with
// none, forgets them. false, with why in reason (French), when the file could not be written.
bool StoreScreenCalibration(const QString& key, std::optional<double> devicePixelsPerMm, QString* reason);

// Whether pixels a millimetre could be a real screen's.
bool PlausibleScreenScale(double devicePixelsPerMm);

// The device pixels a millimetre of the screen widget stands on (the primary screen before it
// is shown; 96 pixels an inch without any screen).
double DevicePixelsPerMmUnder(const QWidget& widget);

// A scroll area's viewport whose millimetre is a millimetre on the glass, whatever the scale
// factor: Qt's own physical resolution is in its scaled pixels and rounded to a whole number.
// A screen that reports no plausible size is taken at 96 pixels an inch until it is calibrated.
class ScreenViewport : public QWidget {
public:
    // Puts a new one in area's place of its viewport, with the old one's palette and filling.
    static void Install(QAbstractScrollArea& area);

    // Pixels of this widget (Qt's scaled ones) an inch of the glass, across and down.
    QSizeF DotsPerInch() const;

protected:
    int metric(PaintDeviceMetric metric) const override;
};
