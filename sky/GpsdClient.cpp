#include "GpsdClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "FileFailure.h"
#include "InstallTranslators.h"

namespace {

// gpsd's longest report is a sky view of some hundred satellites, a few kilobytes: a line
// beyond this is no report of gpsd's.
constexpr qsizetype kLongestLine = 64 * 1024;
// After the first fix, how long its error and the satellites' report may take to follow it
// (gpsd sends them within the receiver's cycle, a second).
constexpr int kFixFollowMs = 1100;
// Each wait on the socket, so that a cancel is seen soon.
constexpr int kPollSliceMs = 100;

// The reports as they come, and at once the last fix gpsd holds (?POLL), so that a receiver that
// has its fix is read without waiting for its next cycle.
const char kWatch[] = "?WATCH={\"enable\":true,\"json\":true};?POLL;\n";


// A number of the report, when it is one.
std::optional<double> Number(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

GpsdReport Report(GpsdReport::Kind kind, const QString& problem = {})
{
    GpsdReport report;
    report.kind = kind;
    report.problem = problem;
    return report;
}

GpsdReport Malformed(const QString& problem)
{
    return Report(GpsdReport::Malformed, problem);
}

GpsdReport ReadTpv(const QJsonObject& object)
{
    GpsdReport report = Report(GpsdReport::Tpv);
    const QJsonValue mode = object.value(QLatin1String("mode"));
    if (!mode.isDouble() || mode.toDouble() != std::floor(mode.toDouble()) || mode.toDouble() < 0 || mode.toDouble() > 3)
        return Malformed(QCoreApplication::translate("GpsdClient", "un rapport de position (TPV) de gpsd n'a pas de mode valable"));
    report.mode = mode.toInt();
    // gpsd sends the mode before the place of a new fix: such a report is passed over.
    const bool hasPlace = object.contains(QLatin1String("lat")) || object.contains(QLatin1String("lon"));
    if (report.mode < 2 || !hasPlace)
        return report;
    const std::optional<double> latitude = Number(object, "lat");
    const std::optional<double> longitude = Number(object, "lon");
    if (!latitude || !longitude || !std::isfinite(*latitude) || !std::isfinite(*longitude))
        return Malformed(QCoreApplication::translate("GpsdClient", "gpsd donne une position dont la latitude ou la longitude n'est pas un nombre"));
    if (std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180) {
        report.problem = QCoreApplication::translate("GpsdClient", "gpsd donne une position hors de la Terre (latitude %1°, longitude %2°)\u00a0: elle n'est pas prise")
                             .arg(*latitude, 0, 'g', 10)
                             .arg(*longitude, 0, 'g', 10);
        return report;
    }
    GpsFix fix;
    fix.mode = report.mode;
    fix.latitude = *latitude;
    fix.longitude = *longitude;
    if (const std::optional<double> eph = Number(object, "eph"); eph && std::isfinite(*eph) && *eph >= 0)
        fix.errorMeters = eph;
    else if (const std::optional<double> x = Number(object, "epx"), y = Number(object, "epy");
             x && y && std::isfinite(*x) && std::isfinite(*y) && *x >= 0 && *y >= 0)
        fix.errorMeters = std::hypot(*x, *y);
    const QJsonValue time = object.value(QLatin1String("time"));
    if (time.isString()) {
        QDateTime at = QDateTime::fromString(time.toString(), Qt::ISODateWithMs);
        if (!at.isValid() || at.timeSpec() != Qt::UTC)
            return Malformed(QCoreApplication::translate("GpsdClient", "gpsd donne une heure illisible\u00a0: «\u00a0%1\u00a0»").arg(time.toString().left(40)));
        fix.time = at;
    }
    report.fix = fix;
    return report;
}

GpsdReport ReadSky(const QJsonObject& object)
{
    GpsdReport report = Report(GpsdReport::Sky);
    const QJsonValue satellites = object.value(QLatin1String("satellites"));
    if (satellites.isArray()) {
        int used = 0;
        for (const QJsonValue& satellite : satellites.toArray())
            used += satellite.toObject().value(QLatin1String("used")).toBool() ? 1 : 0;
        report.used = used;
        report.seen = int(satellites.toArray().size());
    }
    if (const std::optional<double> u = Number(object, "uSat"); u && *u >= 0 && *u < 1000)
        report.used = int(*u);
    if (const std::optional<double> n = Number(object, "nSat"); n && *n >= 0 && *n < 1000)
        report.seen = int(*n);
    return report;
}

// A connected socket to address, or -1 with why in *failure (empty when cancelled). Each
// attempt waits at most kGpsConnectWaitMs, looking at cancel every slice.
int Connect(const GpsdAddress& address, QString* failure, const std::atomic<bool>* cancel)
{
    const QString where = GpsdAddressText(address);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray host = address.host.toUtf8();
    const QByteArray port = QByteArray::number(address.port);
    if (getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0 || found == nullptr) {
        *failure = QCoreApplication::translate("GpsdClient", "gpsd\u00a0: la machine «\u00a0%1\u00a0» est inconnue").arg(address.host);
        return -1;
    }
    int error = ECONNREFUSED;
    int connected = -1;
    for (addrinfo* a = found; a != nullptr && connected < 0; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            connected = fd;
            break;
        }
        if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int ready = 0;
            for (int waited = 0; ready == 0 && waited < kGpsConnectWaitMs; waited += kPollSliceMs) {
                if (cancel != nullptr && cancel->load()) {
                    close(fd);
                    freeaddrinfo(found);
                    return -1;
                }
                ready = poll(&p, 1, kPollSliceMs);
            }
            int soError = 0;
            socklen_t length = sizeof soError;
            if (ready == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length) == 0 && soError == 0) {
                connected = fd;
                break;
            }
            error = ready == 0 ? ETIMEDOUT : (soError != 0 ? soError : errno);
        } else {
            error = errno;
        }
        close(fd);
    }
    freeaddrinfo(found);
    if (connected < 0)
        *failure = QCoreApplication::translate("GpsdClient", "gpsd ne répond pas sur %1 (%2)\u00a0: le démon gpsd est-il lancé\u00a0?").arg(where, SystemReason(error));
    return connected;
}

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

std::optional<double> GpsFix::ClockOffsetSeconds() const
{
    if (!time)
        return std::nullopt;
    return received.msecsTo(*time) / 1000.0;
}

std::optional<GpsdAddress> GpsdAddressOf(const std::optional<QString>& option, const QProcessEnvironment& environment,
                                         QString* problem)
{
    GpsdAddress address;
    QString host = environment.value(QStringLiteral("GPSD_HOST"));
    QString port = environment.value(QStringLiteral("GPSD_PORT"));
    QString source = QStringLiteral("GPSD_HOST/GPSD_PORT");
    if (option) {
        source = QStringLiteral("--gpsd");
        const QString text = option->trimmed();
        // "[::1]:2947", "host:2947", "host", ":2947"
        const int close = text.startsWith('[') ? int(text.indexOf(']')) : -1;
        const int colon = int(text.lastIndexOf(':'));
        if (text.startsWith('[') && close < 0) {
            *problem = QCoreApplication::translate("GpsdClient", "«\u00a0%1\u00a0»\u00a0: un crochet n'est pas fermé").arg(*option);
            return std::nullopt;
        }
        // A part left out is the environment's, or else gpsd's default.
        QString optionHost = text, optionPort;
        if (close > 0) {
            optionHost = text.mid(1, close - 1);
            optionPort = close + 1 < text.size() && text[close + 1] == ':' ? text.mid(close + 2) : QString();
        } else if (colon >= 0 && text.indexOf(':') == colon) {
            optionHost = text.left(colon);
            optionPort = text.mid(colon + 1);
        }
        if (!optionHost.isEmpty())
            host = optionHost;
        if (!optionPort.isEmpty())
            port = optionPort;
    }
    if (!host.isEmpty())
        address.host = host;
    if (!port.isEmpty()) {
        bool ok = false;
        const int number = port.toInt(&ok);
        if (!ok || number < 1 || number > 65535 || !port.at(0).isDigit()) {
            *problem = QCoreApplication::translate("GpsdClient", "%1\u00a0: «\u00a0%2\u00a0» n'est pas un port (de 1 à 65535)").arg(source, port);
            return std::nullopt;
        }
        address.port = number;
    }
    return address;
}

QString GpsdAddressText(const GpsdAddress& address)
{
    const QString host = address.host.contains(':') ? '[' + address.host + ']' : address.host;
    return QStringLiteral("%1:%2").arg(host).arg(address.port);
}

GpsdReport ParseGpsdLine(const QByteArray& line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Malformed(QCoreApplication::translate("GpsdClient", "gpsd a envoyé une ligne qui n'est pas un objet JSON"));
    const QJsonObject object = document.object();
    const QString kind = object.value(QLatin1String("class")).toString();
    if (kind == QLatin1String("VERSION"))
        return Report(GpsdReport::Version);
    if (kind == QLatin1String("TPV"))
        return ReadTpv(object);
    if (kind == QLatin1String("SKY"))
        return ReadSky(object);
    // The last fix and sky of the receivers, as a TPV with the SKY's counts.
    if (kind == QLatin1String("POLL")) {
        const QJsonArray tpv = object.value(QLatin1String("tpv")).toArray();
        const QJsonArray sky = object.value(QLatin1String("sky")).toArray();
        if (tpv.isEmpty())
            return {};
        GpsdReport report = ReadTpv(tpv.first().toObject());
        if (report.kind == GpsdReport::Tpv && !sky.isEmpty()) {
            const GpsdReport counts = ReadSky(sky.first().toObject());
            report.used = counts.used;
            report.seen = counts.seen;
        }
        return report;
    }
    if (kind == QLatin1String("ERROR"))
        return Report(GpsdReport::Error, QCoreApplication::translate("GpsdClient", "gpsd refuse la demande\u00a0: «\u00a0%1\u00a0»")
                                             .arg(object.value(QLatin1String("message")).toString().left(200)));
    return {};
}

std::optional<GpsFix> ReadGpsFix(const GpsdAddress& address, int waitMs, QString* failure, const std::atomic<bool>* cancel)
{
    failure->clear();
    const QString where = GpsdAddressText(address);
    const int fd = Connect(address, failure, cancel);
    if (fd < 0)
        return std::nullopt;
    // Written at once: a socket just connected has room for one short line.
    if (send(fd, kWatch, sizeof kWatch - 1, MSG_NOSIGNAL) != qsizetype(sizeof kWatch - 1)) {
        *failure = QCoreApplication::translate("GpsdClient", "gpsd (%1)\u00a0: la demande n'a pas pu être envoyée (%2)").arg(where, SystemReason(errno));
        close(fd);
        return std::nullopt;
    }

    QElapsedTimer clock;
    clock.start();
    qint64 deadline = waitMs;
    Heard heard;
    std::optional<GpsFix> fix;
    QByteArray pending;
    const auto fail = [&](const QString& why) {
        *failure = why;
        fix.reset();
        return true;
    };
    // A fix with its error, after the satellites' report.
    const auto complete = [&] { return fix && fix->errorMeters && heard.used; };
    // One line of the daemon's; true when the reading ends there.
    const auto take = [&](const QByteArray& line) {
        if (line.trimmed().isEmpty())
            return false;
        const GpsdReport report = ParseGpsdLine(line);
        if (!heard.version) {
            if (report.kind != GpsdReport::Version)
                return fail(QCoreApplication::translate("GpsdClient", "ce qui répond sur %1 n'est pas gpsd (sa première ligne n'est pas sa version)").arg(where));
            heard.version = true;
            return false;
        }
        switch (report.kind) {
        case GpsdReport::Malformed:
        case GpsdReport::Error:
            return fail(QCoreApplication::translate("GpsdClient", "gpsd (%1)\u00a0: %2").arg(where, report.problem));
        case GpsdReport::Sky:
            heard.used = report.used.has_value() ? report.used : heard.used;
            heard.seen = report.seen.has_value() ? report.seen : heard.seen;
            return complete();
        case GpsdReport::Tpv:
            heard.tpv = true;
            heard.used = report.used.has_value() ? report.used : heard.used;
            heard.seen = report.seen.has_value() ? report.seen : heard.seen;
            if (!report.problem.isEmpty())
                return fail(QCoreApplication::translate("GpsdClient", "gpsd (%1)\u00a0: %2").arg(where, report.problem));
            // gpsd reports a cycle's fix as its sentences come: the first with the place, the
            // next ones with the error estimate and the third dimension. Those of the moment
            // after the first complete it.
            if (report.fix && (!fix || (!fix->errorMeters && report.fix->errorMeters) || report.fix->mode > fix->mode)) {
                if (!fix)
                    deadline = clock.elapsed() + kFixFollowMs;
                fix = report.fix;
                fix->received = QDateTime::currentDateTimeUtc();
            }
            return complete();
        default: {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object.value(QLatin1String("class")).toString() == QLatin1String("DEVICES")) {
                heard.devicesKnown = true;
                heard.devices = int(object.value(QLatin1String("devices")).toArray().size());
            }
            return false;
        }
        }
    };

    bool done = false;
    bool closed = false;
    while (!done && clock.elapsed() < deadline) {
        if (cancel != nullptr && cancel->load()) {
            close(fd);
            return std::nullopt;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, int(std::min<qint64>(kPollSliceMs, std::max<qint64>(1, deadline - clock.elapsed()))));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        char buffer[8192];
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0) {
            closed = true;
            break;
        }
        pending.append(buffer, got);
        for (qsizetype end = pending.indexOf('\n'); !done && end >= 0; end = pending.indexOf('\n')) {
            done = take(pending.left(end));
            pending.remove(0, end + 1);
        }
        if (!done && pending.size() > kLongestLine)
            done = fail(QCoreApplication::translate("GpsdClient", "gpsd (%1) a envoyé une ligne démesurée (plus de %2\u00a0octets)").arg(where).arg(kLongestLine));
    }
    close(fd);
    if (!failure->isEmpty())
        return std::nullopt;
    if (fix) {
        fix->satellitesUsed = heard.used;
        fix->satellitesSeen = heard.seen;
        return fix;
    }
    if (closed)
        *failure = heard.version ? QCoreApplication::translate("GpsdClient", "gpsd (%1) a fermé la connexion avant d'envoyer une position").arg(where)
                                 : QCoreApplication::translate("GpsdClient", "ce qui répond sur %1 n'est pas gpsd (la connexion s'est fermée sans un mot)").arg(where);
    else if (!heard.version)
        *failure = QCoreApplication::translate("GpsdClient", "ce qui répond sur %1 n'est pas gpsd (aucune version annoncée en %2\u00a0s)")
                       .arg(where, QString::number(waitMs / 1000.0, 'g', 3));
    else
        *failure = NoFixReason(heard, where, waitMs);
    return std::nullopt;
}
