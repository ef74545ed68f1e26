#include "SkyInstant.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int kLeapSecond = 60;
constexpr int kMaxOffsetHours = 18;

}  // namespace

std::optional<UtcInstant> ParseIsoInstant(const QString& text)
{
    static const QRegularExpression kForm(QStringLiteral(
        R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})([.,][0-9]{1,9})?)?(Z|([+-])([0-9]{2})(?::?([0-9]{2}))?)?$)"));
    const QRegularExpressionMatch m = kForm.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    auto number = [&m](int group) { return m.captured(group).toInt(); };

    const QDate date(number(1), number(2), number(3));
    const int second = number(6);
    QString fraction = m.captured(7);
    fraction.replace(QLatin1Char(','), QLatin1Char('.'));
    // A leap second is read as second 59 of the clock and put back once the time is in UTC:
    // the offsets are whole minutes, so it is second 60 there too.
    const bool leap = second == kLeapSecond;
    const QTime time(number(4), number(5), leap ? kLeapSecond - 1 : second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    QDateTime moment;
    if (m.captured(8).isEmpty()) {
        moment = QDateTime(date, time, Qt::LocalTime);
        if (!moment.isValid())
            return std::nullopt;
    } else if (m.captured(8) == QLatin1String("Z")) {
        moment = QDateTime(date, time, Qt::UTC);
    } else {
        const int hours = number(10);
        const int minutes = number(11);
        if (hours > kMaxOffsetHours || minutes > 59)
            return std::nullopt;
        const int sign = m.captured(9) == QLatin1String("-") ? -1 : 1;
        moment = QDateTime(date, time, Qt::UTC).addSecs(-sign * (hours * 3600 + minutes * 60));
    }

    UtcInstant instant = UtcInstantOf(moment);
    instant.second += (leap ? 1 : 0) + (fraction.isEmpty() ? 0.0 : fraction.toDouble());
    return instant;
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
