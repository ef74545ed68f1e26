#include "ScreenViewport.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <cmath>
#include <map>

#include "ProfileFile.h"
#include "ProfileSettings.h"

namespace {

constexpr double kMmPerInch = 25.4;
// A screen that reports nothing plausible is taken at the usual desktop resolution.
constexpr double kGuessedDevicePixelsPerMm = 96 / kMmPerInch;
// Plausible screens: from a large television (about 1.5 pixels a millimetre, 38 an inch) to
// the finest phone (about 32, 800 an inch); both directions alike within a tenth.
constexpr double kLowestPixelsPerMm = 1.5;
constexpr double kHighestPixelsPerMm = 32;
constexpr double kSquarePixelsWithin = 0.1;

const char kCalibrationSection[] = "Screen Calibration";

// The calibrations read so far, by key: the views ask at every paint.
std::map<QString, std::optional<double>>& KnownCalibrations()
{
    static std::map<QString, std::optional<double>> known;
    return known;
}

QString EntryOf(const QString& key)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(key));
}

std::optional<double> StoredCalibration(const QString& key)
{
    auto& known = KnownCalibrations();
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    bool ok = false;
    const double value = GetProfileString(kCalibrationSection, EntryOf(key)).toDouble(&ok);
    const std::optional<double> stored = ok && PlausibleScreenScale(value) ? std::optional(value) : std::nullopt;
    known.emplace(key, stored);
    return stored;
}

}  // namespace

bool PlausibleScreenScale(double devicePixelsPerMm)
{
    return std::isfinite(devicePixelsPerMm) && devicePixelsPerMm >= kLowestPixelsPerMm
           && devicePixelsPerMm <= kHighestPixelsPerMm;
}

QString ScreenCalibrationKey(const QScreen& screen)
{
    const QSize pixels = (QSizeF(screen.geometry().size()) * screen.devicePixelRatio()).toSize();
    const QString size = QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height());
    return screen.name().isEmpty() ? size : screen.name() + QLatin1Char(' ') + size;
}

ScreenScale ScreenScaleOf(const QScreen& screen)
{
    if (const std::optional<double> stored = StoredCalibration(ScreenCalibrationKey(screen)))
        return {*stored, ScreenSizeSource::Calibrated};
    // The screen's size in millimetres does not change with the scale factor; its size in
    // device pixels is the scaled size times the scale.
    const QSizeF millimetres = screen.physicalSize();
    const QSizeF pixels = QSizeF(screen.geometry().size()) * screen.devicePixelRatio();
    if (millimetres.width() > 0 && millimetres.height() > 0) {
        const double across = pixels.width() / millimetres.width();
        const double down = pixels.height() / millimetres.height();
        if (PlausibleScreenScale(across) && PlausibleScreenScale(down)
            && std::abs(across - down) <= kSquarePixelsWithin * std::max(across, down))
            return {(across + down) / 2, ScreenSizeSource::Reported};
    }
    return {kGuessedDevicePixelsPerMm, ScreenSizeSource::Guessed};
}

bool StoreScreenCalibration(const QString& key, std::optional<double> devicePixelsPerMm, QString* reason)
{
    const QByteArray entry = EntryOf(key).toLatin1();
    const bool stored = UpdateProfileText(
        [&](ProfileText& text) {
            if (!devicePixelsPerMm)
                return text.Remove(kCalibrationSection, entry);
            return text.SetValue(kCalibrationSection, entry, QByteArray::number(*devicePixelsPerMm, 'f', 6));
        },
        reason);
    if (stored)
        KnownCalibrations()[key] = devicePixelsPerMm;
    return stored;
}

void ScreenViewport::Install(QAbstractScrollArea& area)
{
    auto* viewport = new ScreenViewport;
    viewport->setPalette(area.viewport()->palette());
    viewport->setAutoFillBackground(area.viewport()->autoFillBackground());
    area.setViewport(viewport);
}

double DevicePixelsPerMmUnder(const QWidget& widget)
{
    const QScreen* shown = widget.screen() != nullptr ? widget.screen() : QGuiApplication::primaryScreen();
    return shown != nullptr ? ScreenScaleOf(*shown).devicePixelsPerMm : kGuessedDevicePixelsPerMm;
}

QSizeF ScreenViewport::DotsPerInch() const
{
    const double perInch = DevicePixelsPerMmUnder(*this) * kMmPerInch / devicePixelRatioF();
    return {perInch, perInch};
}

int ScreenViewport::metric(PaintDeviceMetric metric) const
{
    if (metric == PdmPhysicalDpiX)
        return static_cast<int>(std::lround(DotsPerInch().width()));
    if (metric == PdmPhysicalDpiY)
        return static_cast<int>(std::lround(DotsPerInch().height()));
    return QWidget::metric(metric);
}
