#include "GpsdClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "FileFailure.h"
#include "GpsdSocket.h"
#include "InstallTranslators.h"

namespace {

// gpsd's longest report is a sky view of some hundred satellites, a few kilobytes: a line
// beyond this is no report of gpsd's.
constexpr qsizetype kLongestLine = 64 * 1024;
// After the first fix, how long its error and the satellites' report may take to follow it
// (gpsd sends them within the receiver's cycle, a second).
constexpr int kFixFollowMs = 1100;

// The reports as they come, and at once the last fix gpsd holds (?POLL), so that a receiver that
// has its fix is read without waiting for its next cycle.
const char kWatch[] = "?WATCH={\"enable\":true,\"json\":true};?POLL;\n";

// What the reports said so far, for the sentence that ends a wait without a fix.
struct Heard {
    bool version = false;
    bool devicesKnown = false;
    int devices = 0;
    bool tpv = false;
    std::optional<int> used, seen;
};

QString NoFixReason(const Heard& heard, const QString& where, int waitMs)
{
    const QString seconds = QString::number(waitMs / 1000.0, 'g', 3);
    if (heard.tpv)
        return QCoreApplication::translate("GpsdClient", "le récepteur GPS de gpsd (%1) n'a pas de position après %2\u00a0s\u00a0: il n'a pas de fix (ciel "
                  "dégagé, quelques minutes)")
            .arg(where, seconds);
    if (heard.devicesKnown && heard.devices == 0)
        return QCoreApplication::translate("GpsdClient", "gpsd (%1) n'a aucun récepteur GPS\u00a0: aucune position en %2\u00a0s").arg(where, seconds);
    return QCoreApplication::translate("GpsdClient", "gpsd (%1) n'a envoyé aucune position en %2\u00a0s").arg(where, seconds);
}

// The reading of gpsd's reports until a fix is complete, the reading fails or the wait ends:
// what they said so far, the fix, and how long is left.
class FixReading {
public:
    FixReading(const QString& where, int waitMs, QString* failure)
        : m_where(where), m_waitMs(waitMs), m_deadline(waitMs), m_failure(failure)
    {
        m_clock.start();
    }

    // Milliseconds left to wait, at least 1 while any is.
    qint64 WaitLeft() const
    {
        const qint64 left = m_deadline - m_clock.elapsed();
        return left > 0 ? std::max<qint64>(1, left) : 0;
    }

    // One line of the daemon's; true when the reading ends there.
    bool Take(const QByteArray& line)
    {
        if (line.trimmed().isEmpty())
            return false;
        const GpsdReport report = ParseGpsdLine(line);
        if (!m_heard.version) {
            if (report.kind != GpsdReport::Version)
                return Fail(QCoreApplication::translate("GpsdClient", "ce qui répond sur %1 n'est pas gpsd (sa première ligne n'est pas sa version)").arg(m_where));
            m_heard.version = true;
            return false;
        }
        switch (report.kind) {
        case GpsdReport::Malformed:
        case GpsdReport::Error:
            return Fail(QCoreApplication::translate("GpsdClient", "gpsd (%1)\u00a0: %2").arg(m_where, report.problem));
        case GpsdReport::Sky:
            HearCounts(report);
            return Complete();
        case GpsdReport::Tpv:
            return TakeTpv(report);
        case GpsdReport::Devices:
            m_heard.devicesKnown = true;
            m_heard.devices = report.devices;
            return false;
        default:
            return false;
        }
    }

    // Ends the reading with why; true.
    bool Fail(const QString& why)
    {
        *m_failure = why;
        m_fix.reset();
        return true;
    }

    // The fix read, with the satellites last reported, if any.
    std::optional<GpsFix> Fix() const
    {
        std::optional<GpsFix> fix = m_fix;
        if (fix) {
            fix->satellitesUsed = m_heard.used;
            fix->satellitesSeen = m_heard.seen;
        }
        return fix;
    }

    // Why the reading gave no fix, gpsd having closed the connection or not.
    QString NoFixFailure(bool closed) const
    {
        if (closed)
            return m_heard.version ? QCoreApplication::translate("GpsdClient", "gpsd (%1) a fermé la connexion avant d'envoyer une position").arg(m_where)
                                   : QCoreApplication::translate("GpsdClient", "ce qui répond sur %1 n'est pas gpsd (la connexion s'est fermée sans un mot)").arg(m_where);
        if (!m_heard.version)
            return QCoreApplication::translate("GpsdClient", "ce qui répond sur %1 n'est pas gpsd (aucune version annoncée en %2\u00a0s)")
                .arg(m_where, QString::number(m_waitMs / 1000.0, 'g', 3));
        return NoFixReason(m_heard, m_where, m_waitMs);
    }

private:
    // A fix with its error, after the satellites' report.
    bool Complete() const { return m_fix && m_fix->errorMeters && m_heard.used; }

    void HearCounts(const GpsdReport& report)
    {
        m_heard.used = report.used.has_value() ? report.used : m_heard.used;
        m_heard.seen = report.seen.has_value() ? report.seen : m_heard.seen;
    }

    bool TakeTpv(const GpsdReport& report)
    {
        m_heard.tpv = true;
        HearCounts(report);
        if (!report.problem.isEmpty())
            return Fail(QCoreApplication::translate("GpsdClient", "gpsd (%1)\u00a0: %2").arg(m_where, report.problem));
        // gpsd reports a cycle's fix as its sentences come: the first with the place, the
        // next ones with the error estimate and the third dimension. Those of the moment
        // after the first complete it.
        if (report.fix && (!m_fix || (!m_fix->errorMeters && report.fix->errorMeters) || report.fix->mode > m_fix->mode)) {
            if (!m_fix)
                m_deadline = m_clock.elapsed() + kFixFollowMs;
            m_fix = report.fix;
            m_fix->received = QDateTime::currentDateTimeUtc();
        }
        return Complete();
    }

    const QString m_where;
    const int m_waitMs;
    QElapsedTimer m_clock;
    qint64 m_deadline;
    QString* m_failure;
    Heard m_heard;
    std::optional<GpsFix> m_fix;
};

}  // namespace

QString OffsetDurationText(double seconds)
{
    const double size = std::fabs(seconds);
    if (size < 60)
        return QCoreApplication::translate("GpsdClient", "%1\u00a0s").arg(LocaleOfLanguage(InstalledLanguage()).toString(size, 'f', 1));
    const long whole = long(std::floor(size));
    if (whole < 3600)
        return QCoreApplication::translate("GpsdClient", "%1\u00a0min %2\u00a0s").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (whole < 86400)
        return QCoreApplication::translate("GpsdClient", "%1\u00a0h %2\u00a0min").arg(whole / 3600).arg(whole / 60 % 60, 2, 10, QLatin1Char('0'));
    return QCoreApplication::translate("GpsdClient", "%1\u00a0j %2\u00a0h").arg(whole / 86400).arg(whole / 3600 % 24);
}

std::optional<GpsFix> ReadGpsFix(const GpsdAddress& address, int waitMs, QString* failure, const std::atomic<bool>* cancel)
{
    failure->clear();
    const QString where = GpsdAddressText(address);
    GpsdSocket socket(address, kGpsConnectWaitMs, failure, cancel);
    if (!socket.IsOpen())
        return std::nullopt;
    if (!socket.Send(QByteArray(kWatch))) {
        *failure = QCoreApplication::translate("GpsdClient", "gpsd (%1)\u00a0: la demande n'a pas pu être envoyée (%2)").arg(where, SystemReason(errno));
        return std::nullopt;
    }

    FixReading reading(where, waitMs, failure);
    QByteArray pending;
    bool done = false;
    bool closed = false;
    while (!done && reading.WaitLeft() > 0) {
        if (cancel != nullptr && cancel->load())
            return std::nullopt;
        if (!socket.Receive(int(std::min<qint64>(kGpsdPollSliceMs, reading.WaitLeft())), &pending)) {
            closed = true;
            break;
        }
        for (qsizetype end = pending.indexOf('\n'); !done && end >= 0; end = pending.indexOf('\n')) {
            done = reading.Take(pending.left(end));
            pending.remove(0, end + 1);
        }
        if (!done && pending.size() > kLongestLine)
            done = reading.Fail(QCoreApplication::translate("GpsdClient", "gpsd (%1) a envoyé une ligne démesurée (plus de %2\u00a0octets)").arg(where).arg(kLongestLine));
    }
    if (!failure->isEmpty())
        return std::nullopt;
    if (std::optional<GpsFix> fix = reading.Fix())
        return fix;
    *failure = reading.NoFixFailure(closed);
    return std::nullopt;
}
