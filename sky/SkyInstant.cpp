#include "SkyInstant.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

#include "InstallTranslators.h"

namespace {

constexpr int kLeapSecond = 60;
constexpr int kMaxOffsetHours = 18;
// Wide enough around a local time to hold every change of time that could reach it.
constexpr qint64 kChangeWindowSeconds = 36 * 3600;

QString Text(const char* french)
{
    return QCoreApplication::translate("SkyInstant", french);
}

QString Hhmm(int offsetSeconds)
{
    const int minutes = std::abs(offsetSeconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ClockOf(const QDateTime& wall)
{
    return wall.time().toString(QStringLiteral("HH:mm"));
}

// Why a date that the form accepts does not exist.
QString MissingDate(const QString& written, int year, int month)
{
    if (month < 1 || month > 12)
        return Text(QT_TRANSLATE_NOOP("SkyInstant", "la date %1 n'existe pas (les mois vont de 01 à 12)")).arg(written);
    return Text(QT_TRANSLATE_NOOP("SkyInstant", "la date %1 n'existe pas (%2 %3 a %4 jours)"))
        .arg(written, LocaleOfLanguage(InstalledLanguage()).monthName(month), QString::number(year))
        .arg(QDate(year, month, 1).daysInMonth());
}

// The UTC readings of a local wall-clock time in zone: none in a gap, two in a repeat. The
// offsets tried are those in force around it; a reading holds when the zone gives that offset
// at that moment.
QList<QDateTime> UtcReadings(const QDateTime& wallAsUtc, const QTimeZone& zone,
                             QTimeZone::OffsetDataList* changes)
{
    *changes = zone.transitions(wallAsUtc.addSecs(-kChangeWindowSeconds), wallAsUtc.addSecs(kChangeWindowSeconds));
    QList<int> offsets = {zone.offsetFromUtc(wallAsUtc.addSecs(-kChangeWindowSeconds)),
                          zone.offsetFromUtc(wallAsUtc.addSecs(kChangeWindowSeconds))};
    for (const QTimeZone::OffsetData& change : *changes)
        offsets << change.offsetFromUtc << zone.offsetFromUtc(change.atUtc.addSecs(-1));
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());

    QList<QDateTime> readings;
    for (const int offset : offsets) {
        const QDateTime utc = wallAsUtc.addSecs(-offset);
        if (zone.offsetFromUtc(utc) == offset)
            readings << utc;
    }
    std::sort(readings.begin(), readings.end());
    return readings;
}

// The change of time whose skipped or repeated hour holds the wall-clock time, as "les
// horloges passent de 02:00 à 03:00 (de +01:00 à +02:00)".
QString ChangeAround(const QDateTime& wallAsUtc, const QTimeZone& zone, const QTimeZone::OffsetDataList& changes)
{
    for (const QTimeZone::OffsetData& change : changes) {
        const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
        const QDateTime from = change.atUtc.addSecs(before);
        const QDateTime to = change.atUtc.addSecs(change.offsetFromUtc);
        if (wallAsUtc >= std::min(from, to) && wallAsUtc < std::max(from, to))
            return Text(to > from ? QT_TRANSLATE_NOOP("SkyInstant", "les horloges passent de %1 à %2 (de %3 à %4)")
                                  : QT_TRANSLATE_NOOP("SkyInstant", "les horloges reviennent de %1 à %2 (de %3 à %4)"))
                .arg(ClockOf(from), ClockOf(to), Hhmm(before), Hhmm(change.offsetFromUtc));
    }
    return QString();
}

// The moment of a local time in zone, or nothing with the reason.
std::optional<QDateTime> LocalMoment(QDate date, QTime time, const QTimeZone& zone, const QString& written,
                                     QString* problem)
{
    const QDateTime wallAsUtc(date, time, Qt::UTC);
    QTimeZone::OffsetDataList changes;
    const QList<QDateTime> readings = UtcReadings(wallAsUtc, zone, &changes);
    const QString place = QString::fromUtf8(zone.id());
    if (readings.size() == 1)
        return readings.front();
    if (readings.isEmpty()) {
        *problem = Text(QT_TRANSLATE_NOOP("SkyInstant", "%1 n'existe pas à l'heure de %2\u00a0: au changement d'heure, %3"))
                       .arg(written, place, ChangeAround(wallAsUtc, zone, changes));
        return std::nullopt;
    }
    // An offset of whole minutes is written after the time; one with seconds (local mean times
    // before the zones) cannot be, so both readings are then offered in UTC.
    const int firstOffset = static_cast<int>(readings.front().secsTo(wallAsUtc));
    const int secondOffset = static_cast<int>(readings.back().secsTo(wallAsUtc));
    const bool wholeMinutes = firstOffset % 60 == 0 && secondOffset % 60 == 0;
    const auto reading = [&](const QDateTime& utc, int offset) {
        return wholeMinutes ? written + Hhmm(offset) : utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    };
    const QString first = reading(readings.front(), firstOffset);
    const QString second = reading(readings.back(), secondOffset);
    *problem = Text(QT_TRANSLATE_NOOP("SkyInstant", "%1 existe deux fois à l'heure de %2\u00a0: au changement d'heure, %3\u00a0; "
                                                    "écrivez %4 (la première fois) ou %5 (la seconde)"))
                   .arg(written, place, ChangeAround(wallAsUtc, zone, changes), first, second);
    return std::nullopt;
}

// Up to three of the known zone names that the user may have meant: those whose city is the
// name given ("Paris", "berlin"), else those that hold it ("Europe" gives its first three),
// else those of the same length or so that differ in one or two letters ("Europe/Pari").
QStringList NearZoneNames(const QString& name, const QList<QByteArray>& known)
{
    constexpr int kMost = 3;
    if (name.isEmpty())
        return {};
    const auto distance = [](const QString& a, const QString& b) {
        std::vector<int> row(b.size() + 1);
        for (int j = 0; j <= b.size(); ++j)
            row[j] = j;
        for (int i = 1; i <= a.size(); ++i) {
            int diagonal = row[0];
            row[0] = i;
            for (int j = 1; j <= b.size(); ++j) {
                const int above = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1].toLower() == b[j - 1].toLower() ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    };
    QStringList city, holding, close;
    for (const QByteArray& id : known) {
        const QString zone = QString::fromUtf8(id);
        const QString last = zone.section(QLatin1Char('/'), -1);
        if (last.compare(name, Qt::CaseInsensitive) == 0)
            city << zone;
        else if (zone.contains(name, Qt::CaseInsensitive))
            holding << zone;
        else if (std::abs(zone.size() - name.size()) <= 2 && distance(zone, name) <= 2)
            close << zone;
    }
    for (const QStringList& found : {city, holding, close})
        if (!found.isEmpty())
            return found.mid(0, kMost);
    return {};
}

// The system's zone files. Qt lists only the zones of the tables (zone1970.tab), not the other
// names the database holds for them ("Etc/UTC", what /etc/timezone says on many machines,
// "US/Eastern", "CET").
constexpr char kZoneFolder[] = "/usr/share/zoneinfo/";

// Whether id names a zone file of the system's database: words of letters, digits, "_", "-"
// and "+" between slashes (never "." or ".."), a regular file in the zone folder, or a link
// that stays in it, that starts as every compiled zone does. Nothing else is ever opened.
bool IsSystemZoneFile(const QByteArray& id)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*$"));
    if (!form.match(QString::fromLatin1(id)).hasMatch())
        return false;
    const QFileInfo info(QString::fromLatin1(kZoneFolder) + QString::fromLatin1(id));
    if (!info.canonicalFilePath().startsWith(QLatin1String(kZoneFolder)) || !QFileInfo(info.canonicalFilePath()).isFile())
        return false;
    QFile file(info.canonicalFilePath());
    return file.open(QIODevice::ReadOnly) && file.read(4) == "TZif";
}

// The moment of a date and time of day read by ParseIsoInstant's form (m), in UTC for "Z", at
// the offset given, or else at the zone's offset for that local time (written as the user
// wrote it, for the sentences); nothing, with why in *problem, for an offset that does not
// exist or a local time that the zone skips or repeats.
std::optional<QDateTime> MomentOf(const QRegularExpressionMatch& m, const QDate& date, const QTime& time,
                                  const QTimeZone& zone, const QString& written, QString* problem)
{
    const QString offset = m.captured(8);
    if (offset.isEmpty()) {
        // The machine's zone is read only when a local time needs it: it costs a file's reading.
        const QTimeZone local = zone.isValid() ? zone : QTimeZone::systemTimeZone();
        return LocalMoment(date, time, local, written, problem);
    }
    if (offset.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0)
        return QDateTime(date, time, Qt::UTC);
    const int hours = m.captured(10).toInt();
    const int minutes = m.captured(11).toInt();
    if (hours > kMaxOffsetHours || minutes > 59 || (hours == kMaxOffsetHours && minutes > 0)) {
        *problem = Text(QT_TRANSLATE_NOOP("SkyInstant", "le décalage %1 n'existe pas (de -18:00 à +18:00)")).arg(offset);
        return std::nullopt;
    }
    const int sign = m.captured(9) == QLatin1String("-") ? -1 : 1;
    return QDateTime(date, time, Qt::UTC).addSecs(-sign * (hours * 3600 + minutes * 60));
}

}  // namespace

std::optional<UtcInstant> ParseIsoInstant(const QString& text, const QTimeZone& zone, QString* problem)
{
    static const QRegularExpression kDate(QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})(?![0-9]))"));
    static const QRegularExpression kForm(QStringLiteral(
        R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})([.,][0-9]{1,9})?)?([Zz]|([+-])([0-9]{2})(?::?([0-9]{2}))?)?$)"));
    const QString trimmed = text.trimmed();

    // 1. The date first: a day that does not exist is said so, whatever follows it.
    if (const QRegularExpressionMatch d = kDate.match(trimmed); d.hasMatch()) {
        const int year = d.captured(1).toInt(), month = d.captured(2).toInt();
        if (!QDate(year, month, d.captured(3).toInt()).isValid()) {
            *problem = MissingDate(d.captured(0), year, month);
            return std::nullopt;
        }
    }
    const QRegularExpressionMatch m = kForm.match(trimmed);
    if (!m.hasMatch()) {
        *problem = Text(QT_TRANSLATE_NOOP("SkyInstant", "ce n'est pas une date et heure ISO 8601 (par exemple 2026-12-22T21:30, "
                                                        "2026-12-22T20:30Z ou 2026-12-22T21:30+01:00)"));
        return std::nullopt;
    }
    auto number = [&m](int group) { return m.captured(group).toInt(); };

    // 2. The time of day. A leap second is read as second 59 of the clock and put back once
    //    the time is in UTC: the offsets are whole minutes, so it is second 60 there too.
    const QDate date(number(1), number(2), number(3));
    const int second = number(6);
    const bool leap = second == kLeapSecond;
    const QTime time(number(4), number(5), leap ? kLeapSecond - 1 : second);
    if (!time.isValid()) {
        *problem = Text(QT_TRANSLATE_NOOP("SkyInstant", "l'heure %1 n'existe pas (de 00:00:00 à 23:59:59, ou la seconde 60 "
                                                        "d'une seconde intercalaire)"))
                       .arg(trimmed.mid(11, m.captured(6).isEmpty() ? 5 : 8));
        return std::nullopt;
    }
    QString fraction = m.captured(7);
    fraction.replace(QLatin1Char(','), QLatin1Char('.'));

    // 3. The offset: UTC, a given offset, or the zone's at that local time.
    const QString written = trimmed.left(m.capturedStart(8) < 0 ? trimmed.size() : m.capturedStart(8))
                                .replace(QLatin1Char(' '), QLatin1Char('T'));
    const std::optional<QDateTime> moment = MomentOf(m, date, time, zone, written, problem);
    if (!moment)
        return std::nullopt;

    UtcInstant instant = UtcInstantOf(*moment);
    instant.second += (leap ? 1 : 0) + (fraction.isEmpty() ? 0.0 : fraction.toDouble());
    return instant;
}

std::optional<QTimeZone> ZoneNamed(const QString& name, QString* problem)
{
    // Only the system's own names: any other text would reach the zone files as a path
    // ("../..") or be taken for UTC in silence ("Paris").
    static const QList<QByteArray> known = QTimeZone::availableTimeZoneIds();
    const QByteArray id = name.trimmed().toUtf8();
    if (!id.isEmpty() && (known.contains(id) || IsSystemZoneFile(id)))
        if (const QTimeZone zone(id); zone.isValid())
            return zone;
    const QStringList near = NearZoneNames(QString::fromUtf8(id), known);
    if (near.isEmpty())
        *problem = Text(QT_TRANSLATE_NOOP("SkyInstant", "le fuseau horaire «\u00a0%1\u00a0» est inconnu (un nom de la base IANA, par "
                                                        "exemple Europe/Paris ou America/New_York)"))
                       .arg(name);
    else
        *problem = Text(QT_TRANSLATE_NOOP("SkyInstant", "le fuseau horaire «\u00a0%1\u00a0» est inconnu\u00a0; les noms proches\u00a0: %2"))
                       .arg(name, near.join(QStringLiteral(", ")));
    return std::nullopt;
}

UtcInstant UtcInstantOf(const QDateTime& moment)
{
    const QDateTime utc = moment.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
}

QString FormatUtcInstant(const UtcInstant& instant)
{
    const double whole = std::floor(instant.second);
    QString seconds = QStringLiteral("%1").arg(static_cast<int>(whole), 2, 10, QLatin1Char('0'));
    // Milliseconds, cut rather than rounded, so that 59.9996 never shows as 60.
    if (const int ms = static_cast<int>((instant.second - whole) * 1000); ms != 0)
        seconds += QStringLiteral(".%1").arg(ms, 3, 10, QLatin1Char('0'));
    return QStringLiteral("%1-%2-%3T%4:%5:%6Z")
        .arg(instant.year, 4, 10, QLatin1Char('0'))
        .arg(instant.month, 2, 10, QLatin1Char('0'))
        .arg(instant.day, 2, 10, QLatin1Char('0'))
        .arg(instant.hour, 2, 10, QLatin1Char('0'))
        .arg(instant.minute, 2, 10, QLatin1Char('0'))
        .arg(seconds);
}
