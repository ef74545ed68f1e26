#include "ZoneLocation.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <numbers>

namespace {

// The table is a few hundred lines; anything far larger is not the table.
constexpr qint64 kMaxTabBytes = 1 << 20;

// One ISO 6709 angle: sign, degreeDigits digits of degrees, minutes, optional seconds.
double Angle(const QString& sign, const QString& digits, int degreeDigits)
{
    const double degrees = digits.left(degreeDigits).toInt();
    const double minutes = digits.mid(degreeDigits, 2).toInt();
    const double seconds = digits.size() > degreeDigits + 2 ? digits.mid(degreeDigits + 2, 2).toInt() : 0;
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    return sign == QLatin1String("-") ? -value : value;
}

// The table's lines that are not comments, or nothing when it cannot be read.
std::optional<QStringList> TableLines(const QString& tabPath)
{
    QFile file(tabPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList lines = QString::fromUtf8(file.read(kMaxTabBytes)).split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1Char('#')); });
    return lines;
}

// The place a line's coordinates give, or nothing when they are in no form the table uses.
std::optional<ZoneLocation> PlaceOf(const QString& coordinates)
{
    // Two-digit degrees of latitude and three of longitude, both with or both without seconds.
    static const QRegularExpression kCoordinates(
        QStringLiteral(R"(^([+-])([0-9]{4}|[0-9]{6})([+-])([0-9]{5}|[0-9]{7})$)"));
    const QRegularExpressionMatch m = kCoordinates.match(coordinates.trimmed());
    if (!m.hasMatch() || (m.captured(2).size() == 6) != (m.captured(4).size() == 7))
        return std::nullopt;
    const ZoneLocation place = {Angle(m.captured(1), m.captured(2), 2), Angle(m.captured(3), m.captured(4), 3)};
    if (place.latitude > 90 || place.longitude > 180 || place.latitude < -90 || place.longitude < -180)
        return std::nullopt;
    return place;
}

}  // namespace

std::optional<ZoneLocation> ZoneLocationOf(const QString& zoneId, const QString& tabPath)
{
    const std::optional<QStringList> lines = TableLines(tabPath);
    if (!lines)
        return std::nullopt;
    for (const QString& line : *lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 3 && fields[2].trimmed() == zoneId)
            return PlaceOf(fields[1]);
    }
    return std::nullopt;
}

std::optional<QString> NearestZone(double latitude, double longitude, const QString& tabPath)
{
    const std::optional<QStringList> lines = TableLines(tabPath);
    if (!lines)
        return std::nullopt;
    constexpr double kRadians = std::numbers::pi / 180;
    std::optional<QString> nearest;
    double best = 0;
    for (const QString& line : *lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        const std::optional<ZoneLocation> place = fields.size() >= 3 ? PlaceOf(fields[1]) : std::nullopt;
        if (!place)
            continue;
        // The cosine of the angle between the two places: the largest is the nearest.
        const double closeness = std::sin(latitude * kRadians) * std::sin(place->latitude * kRadians)
                                 + std::cos(latitude * kRadians) * std::cos(place->latitude * kRadians)
                                       * std::cos((longitude - place->longitude) * kRadians);
        if (!nearest || closeness > best) {
            nearest = fields[2].trimmed();
            best = closeness;
        }
    }
    return nearest;
}
