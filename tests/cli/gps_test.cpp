// --sky --gps through a real gpsd: Debian's daemon fed by gpsfake from NMEA logs of our own,
// on a port and control socket of the test's; and through a scripted server that answers as no
// gpsd would.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "GpsdClient.h"
#include "PrivateGpsd.h"
#include "cli_test_support.h"

using namespace cli_test;

namespace {

// The fix of the log: Paris, 48°51.396' N 2°21.132' E, on 22 December 2026 from 20:30:00 UTC.
constexpr double kLogLatitude = 48.8566;
// NMEA gives degrees and minutes, so the decimals are minutes over 60: 51.396 / 60 = 0.8566 and
// 21.132 / 60 = 0.3522.
constexpr double kLogLongitude = 2.3522;

// The macro must be a string literal, since it is joined to "/" at compile time.
QString Data(const char* name)
{
    return QStringLiteral(QUARNEL_TEST_DATA "/") + QLatin1String(name);
}

// A macro and not a function, because GTEST_SKIP and ASSERT_TRUE return from the function they
// stand in: inside a helper they would leave only the helper, and the test would run on without a
// daemon. Skipped() is asked first, so a missing gpsfake skips the test instead of failing it. It
// expands to several statements, so it must not be the body of an unbraced if.
#define START_GPSD(gpsd)                                                                  \
    if ((gpsd).Skipped())                                                                 \
        GTEST_SKIP() << "gpsfake (Debian package gpsd-clients) is not installed";         \
    ASSERT_TRUE((gpsd).Started()) << (gpsd).Failure().constData()

TEST(GpsCli, TheFixGivesThePlaceItsErrorAndTheClocksOffset)
{
    PrivateGpsd gpsd(Data("gps-paris-fix.nmea"));
    START_GPSD(gpsd);
    // --at fixes the instant, so that the sky can be compared further down with a second run; the
    // GPS supplies only the place here, and the instant is expected to be reported as "clock".
    const Outcome run = Quarnel({"--sky", "--gps", "--gpsd", gpsd.Address(), "--at", "2026-12-22T21:30Z"});
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QJsonObject sky = Json(run);
    EXPECT_NEAR(sky["latitude"].toDouble(), kLogLatitude, 1e-6);
    EXPECT_NEAR(sky["longitude"].toDouble(), kLogLongitude, 1e-6);
    EXPECT_EQ(sky["longitudeSource"].toString(), "gps");
    EXPECT_EQ(sky["latitudeSource"].toString(), "gps");
    EXPECT_EQ(sky["instantSource"].toString(), "clock");
    EXPECT_EQ(sky["gpsMode"].toInt(), 3);
    // gpsd's horizontal error from the log's HDOP of 0.9.
    EXPECT_GT(sky["gpsErrorMeters"].toDouble(), 1.0);
    EXPECT_LT(sky["gpsErrorMeters"].toDouble(), 100.0);
    EXPECT_EQ(sky["gpsSatellitesUsed"].toInt(), 8);
    // The log's time is days from the machine's clock: said, on one line, in seconds.
    ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('\n').toStdString();
    EXPECT_TRUE(run.errLines[0].contains(QString::fromUtf8("l'horloge de la machine avance de"))) << run.errLines[0].toStdString();
    EXPECT_TRUE(run.errLines[0].contains(QRegularExpression(" [0-9]+\u00a0j [0-9]+\u00a0h sur l'heure du GPS$"))) << run.errLines[0].toStdString();
    // The offset is GPS time minus machine time, hence the minus sign below: a machine 100 s ahead
    // reports -100, while secsTo from the log to now gives +100. The 60 s of tolerance absorb the
    // seconds the log has already played and the time the run takes.
    const double expected = QDateTime(QDate(2026, 12, 22), QTime(20, 30), QTimeZone::utc()).secsTo(QDateTime::currentDateTimeUtc());
    EXPECT_NEAR(-sky["gpsClockOffsetSeconds"].toDouble(), expected, 60.0);

    // The same instant with the place typed gives the same sky.
    const Outcome typed = Quarnel({"--sky", "--longitude", "2.3522", "--latitude", "48.8566", "--at", "2026-12-22T21:30Z"});
    // Compared without tolerance: a place read from the GPS must give the very numbers that the
    // same place gives when typed. Both runs need the same --at, or the sidereal time would move
    // on between them.
    EXPECT_EQ(Json(typed)["localSiderealTimeHours"].toDouble(), sky["localSiderealTimeHours"].toDouble());
    EXPECT_EQ(Json(typed)["stars"].toArray()[0].toObject()["scopeAngleDegrees"].toDouble(),
              sky["stars"].toArray()[0].toObject()["scopeAngleDegrees"].toDouble());
}

TEST(GpsCli, AnOptionGivenWinsAndTheInstantCanComeFromTheGps)
{
    PrivateGpsd gpsd(Data("gps-paris-fix.nmea"));
    START_GPSD(gpsd);
    QProcessEnvironment env;
    // The GPSD_HOST/GPSD_PORT convention, instead of --gpsd.
    env.insert("GPSD_HOST", "127.0.0.1");
    env.insert("GPSD_PORT", QString::number(gpsd.Port()));
    // Only the latitude is typed, so each coordinate has to be settled by itself: 45.5 replaces
    // the log's 48.8566, while the longitude still comes from the GPS. No --at here, as it is
    // refused beside --gps-time.
    const Outcome run = Quarnel({"--sky", "--gps", "--gps-time", "--latitude", "45.5"}, env);
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QJsonObject sky = Json(run);
    EXPECT_EQ(sky["latitude"].toDouble(), 45.5);
    EXPECT_EQ(sky["latitudeSource"].toString(), "option");
    EXPECT_NEAR(sky["longitude"].toDouble(), kLogLongitude, 1e-6);
    EXPECT_EQ(sky["instantSource"].toString(), "gps");
    // The instant is the log's, a few seconds into it, not the machine's clock.
    const QDateTime utc = QDateTime::fromString(sky["utc"].toString(), Qt::ISODateWithMs);
    const QDateTime logStart(QDate(2026, 12, 22), QTime(20, 30), QTimeZone::utc());
    // secsTo is negative when utc is before the start of the log, so the two checks hold the
    // instant between 20:30:00 and 20:30:30.
    EXPECT_GE(logStart.secsTo(utc), 0) << sky["utc"].toString().toStdString();
    EXPECT_LE(logStart.secsTo(utc), 30) << sky["utc"].toString().toStdString();
    // And the reticle is that of the GPS's year.
    EXPECT_EQ(sky["year"].toInt(), 2026);
}

TEST(GpsCli, TheCsvSaysWhereThePlaceCameFrom)
{
    PrivateGpsd gpsd(Data("gps-paris-fix.nmea"));
    START_GPSD(gpsd);
    const Outcome run = Quarnel({"--sky", "--gps", "--gpsd", gpsd.Address(), "--longitude", "2.5", "--at",
                                 "2026-12-22T21:30Z", "--until", "2026-12-22T22:00Z", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.errLines.join('\n').toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    // One header and three rows for the half hour; the checks below read the first row only.
    ASSERT_EQ(lines.size(), 4);
    const QStringList header = lines[0].split(',');
    const QStringList first = lines[1].split(',');
    // Columns are looked up by name, so their order is free; equal lengths ensure that an index
    // found in the header exists in the row too.
    ASSERT_EQ(header.size(), first.size());
    EXPECT_EQ(first[header.indexOf("longitudeSource")], "option");
    EXPECT_EQ(first[header.indexOf("latitudeSource")], "gps");
    EXPECT_EQ(first[header.indexOf("gpsMode")], "3");
    EXPECT_GT(first[header.indexOf("gpsErrorMeters")].toDouble(), 1.0);
    EXPECT_EQ(first[header.indexOf("longitude")], "2.5");
}

// Each refusal: exit 5, nothing on standard output, one line that says why, in its time.
void ExpectNoFix(const Outcome& run, const char* says, qint64 ms, qint64 withinMs)
{
    EXPECT_EQ(run.exitCode, 5) << run.errLines.join('\n').toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // A failure here leaves only this helper, before errLines[0] is read; the calling test goes
    // on, so it must not count on there being a line.
    ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('\n').toStdString();
    EXPECT_TRUE(run.errLines[0].startsWith("quarnel1: --gps\u00a0: ")) << run.errLines[0].toStdString();
    EXPECT_TRUE(run.errLines[0].contains(QString::fromUtf8(says))) << run.errLines[0].toStdString();
    EXPECT_LE(ms, withinMs) << run.errLines[0].toStdString();
}

TEST(GpsCli, NoGpsdIsSaidAtOnce)
{
    QElapsedTimer clock;
    // Started before the program is launched, so the time checked includes the start of the
    // process.
    clock.start();
    const Outcome run = Quarnel({"--sky", "--gps", "--gpsd", QStringLiteral("127.0.0.1:%1").arg(FreeLoopbackPort())});
    // Two seconds is far below the ten given to a silent receiver, so passing shows that a refused
    // connection ends the run without that wait.
    ExpectNoFix(run, "gpsd ne répond pas sur 127.0.0.1:", clock.elapsed(), 2000);
    // value(0) gives an empty string when there is no line, where [0] would read past the end of
    // the list.
    EXPECT_TRUE(run.errLines.value(0).contains(QString::fromUtf8("connexion refusée")));
}

TEST(GpsCli, AReceiverWithoutAFixIsWaitedForTenSecondsThenSaid)
{
    PrivateGpsd gpsd(Data("gps-no-fix.nmea"));
    START_GPSD(gpsd);
    QElapsedTimer clock;
    clock.start();
    const Outcome run = Quarnel({"--sky", "--gps", "--gpsd", gpsd.Address()});
    // Read once, so that the upper and lower bounds judge the same duration: 9.5 s shows that the
    // program really waited, and 14 s leaves about four seconds beyond the ten for starting and
    // ending.
    const qint64 ms = clock.elapsed();
    ExpectNoFix(run, "n'a pas de position après 10\u00a0s", ms, 14000);
    EXPECT_GE(ms, 9500);
}

TEST(GpsCli, ALogThatStopsBeforeAFixIsSaid)
{
    PrivateGpsd gpsd(Data("gps-stops.nmea"), 0.2);
    START_GPSD(gpsd);
    QElapsedTimer clock;
    clock.start();
    const Outcome run = Quarnel({"--sky", "--gps", "--gpsd", gpsd.Address()});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_TRUE(run.out.isEmpty());
    ASSERT_EQ(run.errLines.size(), 1) << run.errLines.join('\n').toStdString();
    // Whether gpsd closes with gpsfake or stays silent, the line says no place came, in time.
    EXPECT_TRUE(run.errLines[0].contains(QString::fromUtf8("position"))) << run.errLines[0].toStdString();
    // No lower bound here, unlike the test above: if gpsd closes the connection, the run may end
    // before the ten seconds are over.
    EXPECT_LE(clock.elapsed(), 14000);
}

// A server on a port of its own that greets each client with lines and then keeps still
// until it is stopped: what a gpsd could never say.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<std::string> lines) : m_lines(std::move(lines))
    {
        // The socket listens and m_port is set before the thread starts and the constructor
        // returns, so Address() is valid at once and a client can connect even before Serve()
        // reaches its first accept.
        m_fd = ListenOnLoopback(&m_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~ScriptedServer()
    {
        // The order matters: the flag ends the loop, join waits for the thread, at most about one
        // 50 ms poll when it is idle, and only then is the socket closed. Closed earlier, its
        // number could be reused while Serve() still polls it. A thread still joinable when
        // destroyed would end the whole test program.
        m_stop = true;
        m_thread.join();
        close(m_fd);
    }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    void Serve()
    {
        // Clients stay open until the stop, because closing one after its greeting would show the
        // program a lost connection instead of a server that has gone quiet.
        std::vector<int> clients;
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            // The 50 ms limit lets the loop look at m_stop again; a bare accept would block for as
            // long as no client came, and the destructor's join with it.
            if (poll(&p, 1, 50) == 1) {
                const int client = accept(m_fd, nullptr, nullptr);
                // Lines go out exactly as given, with no newline added, so a case can send one
                // that never ends. A client may refuse an early line and hang up while later ones
                // are being sent: MSG_NOSIGNAL turns that into an error from send, where SIGPIPE
                // would kill the test program.
                for (const std::string& line : m_lines)
                    send(client, line.data(), line.size(), MSG_NOSIGNAL);
                clients.push_back(client);
            }
        }
        for (int client : clients)
            close(client);
    }

    std::vector<std::string> m_lines;
    int m_fd = -1;
    int m_port = 0;
    // Atomic because it is the one member written while the thread runs; the others are set before
    // the thread starts.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A greeting in gpsd's form, sent first so that a refusal has to come from the line after it.
const char kVersion[] = "{\"class\":\"VERSION\",\"release\":\"3.22\",\"proto_major\":3,\"proto_minor\":14}\n";

TEST(GpsCli, WhatNoGpsdWouldSayIsRefusedAndNoPlaceTaken)
{
    // Only the first case lacks the greeting. The places refused are beyond 90° of latitude
    // (123.4) or 180° of longitude (-200 and 1e308, which is still a finite number). In the last
    // case 100000 characters come with no newline, so the line has to be refused for its length,
    // as its end never comes.
    const struct {
        std::vector<std::string> lines;
        const char* says;
    } cases[] = {
        {{"HTTP/1.1 400 Bad Request\r\n"}, "n'est pas gpsd"},
        {{kVersion, "{\"class\":\"TPV\",\"mode\":3,\"lat\":48.8,\"lon\":\n"}, "n'est pas un objet JSON"},
        {{kVersion, "[1,2,3]\n"}, "n'est pas un objet JSON"},
        {{kVersion, "{\"class\":\"TPV\",\"mode\":3,\"lat\":123.4,\"lon\":2.35,\"time\":\"2026-12-22T20:30:00.000Z\"}\n"},
         "hors de la Terre"},
        {{kVersion, "{\"class\":\"TPV\",\"mode\":2,\"lat\":48.8,\"lon\":-200}\n"}, "hors de la Terre"},
        {{kVersion, "{\"class\":\"TPV\",\"mode\":3,\"lat\":\"48.8\",\"lon\":2.35}\n"}, "n'est pas un nombre"},
        {{kVersion, "{\"class\":\"TPV\",\"mode\":\"3\",\"lat\":48.8,\"lon\":2.35}\n"}, "mode valable"},
        {{kVersion, "{\"class\":\"TPV\",\"mode\":3,\"lat\":48.8,\"lon\":2.35,\"time\":\"hier\"}\n"}, "heure illisible"},
        {{kVersion, "{\"class\":\"POLL\",\"tpv\":[{\"class\":\"TPV\",\"mode\":3,\"lat\":48.8,\"lon\":1e308}],\"sky\":[]}\n"},
         "hors de la Terre"},
        {{kVersion, "{\"class\":\"ERROR\",\"message\":\"Unrecognized request\"}\n"}, "refuse la demande"},
        {{kVersion, "{\"class\":\"TPV\",\"mode\":3,\"lat\":48.8,\"lon\":2.35,\"pad\":\"" + std::string(100000, 'x')},
         "ligne démesurée"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so its port, thread and clients are gone before the next one
        // begins.
        ScriptedServer server(c.lines);
        QElapsedTimer clock;
        clock.start();
        const Outcome run = Quarnel({"--sky", "--gps", "--gpsd", server.Address(), "--at", "2026-12-22T21:30Z"});
        // Cut to 80 characters, or a failure in the last case would print its 100000.
        SCOPED_TRACE(c.lines.back().substr(0, 80));
        // Three seconds is well short of the ten-second wait, so the refusal must come from what
        // was read and not from a timeout.
        ExpectNoFix(run, c.says, clock.elapsed(), 3000);
    }
}

// A gpsd that lists no receiver is waited for like one without a fix, and the sentence says
// there is no receiver rather than no fix.
TEST(GpsCli, AGpsdWithoutAReceiverIsSaidSo)
{
    // The server then stays connected and silent, so the run ends by its own time limit and not by
    // a closed connection.
    ScriptedServer server({kVersion, "{\"class\":\"DEVICES\",\"devices\":[]}\n"});
    QElapsedTimer clock;
    clock.start();
    const Outcome run = Quarnel({"--sky", "--gps", "--gpsd", server.Address(), "--at", "2026-12-22T21:30Z"});
    const qint64 ms = clock.elapsed();
    ExpectNoFix(run, "n'a aucun récepteur GPS", ms, 14000);
    EXPECT_GE(ms, 9500);
}

TEST(GpsCli, TheOptionsOfTheGpsAreChecked)
{
    // A port must be a number of at most 65535, so 99999 and the service name "http" are both
    // refused. In the last two cases, asking the GPS first would end in a refused connection, and
    // the message would not be the one expected.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--stars", "--gps"}, "--gps ne sert qu'avec --sky"},
        {{"--sky", "--longitude", "2", "--latitude", "48", "--gpsd", "localhost:2947"}, "--gpsd ne sert qu'avec --gps"},
        {{"--sky", "--longitude", "2", "--latitude", "48", "--gps-time"}, "--gps-time ne sert qu'avec --gps"},
        {{"--sky", "--gps", "--gps-time", "--at", "2026-12-22T21:30Z"}, "--gps-time et --at ne se donnent pas ensemble"},
        {{"--sky", "--gps", "--gpsd", "localhost:99999"}, "n'est pas un port"},
        {{"--sky", "--gps", "--gpsd", "localhost:http"}, "n'est pas un port"},
        {{"--sky"}, "--sky attend --longitude et --latitude (ou --gps)"},
        // Said at once, before any GPS is asked (none listens on port 1).
        {{"--sky", "--gps", "--gpsd", "127.0.0.1:1", "--tz", "Mars/Olympus", "--at", "2026-12-22T21:30"}, "--tz"},
        {{"--sky", "--gps", "--gpsd", "127.0.0.1:1", "--latitude", "-30"}, "hémisphère nord"},
    };
    for (const auto& c : cases)
        ExpectUsageError(Quarnel(c.args), c.says, c.args.join(' ').toStdString());
}

TEST(GpsdAddress, TheOptionThenTheEnvironmentThenGpsdsDefault)
{
    QProcessEnvironment env;
    env.insert("GPSD_HOST", "mast");
    env.insert("GPSD_PORT", "2950");
    const struct {
        // Empty means that --gpsd was not given, and everything then comes from the environment or
        // the defaults.
        std::optional<QString> option;
        bool withEnvironment;
        const char* host;
        int port;
    } cases[] = {
        {std::nullopt, false, "localhost", 2947},
        {std::nullopt, true, "mast", 2950},
        {QStringLiteral("pi:2948"), true, "pi", 2948},
        {QStringLiteral("pi"), true, "pi", 2950},
        {QStringLiteral("pi"), false, "pi", 2947},
        {QStringLiteral(":2948"), true, "mast", 2948},
        {QStringLiteral("[::1]:2949"), false, "::1", 2949},
        {QStringLiteral("[fe80::1]"), false, "fe80::1", 2947},
    };
    for (const auto& c : cases) {
        QString problem;
        // Host and port are settled separately: "pi" takes port 2950 from the environment or 2947
        // without it, and ":2948" keeps the host "mast". Brackets set the colons of an IPv6
        // address apart from the one before the port, and are not part of the host returned.
        const std::optional<GpsdAddress> address = GpsdAddressOf(c.option, c.withEnvironment ? env : QProcessEnvironment(), &problem);
        ASSERT_TRUE(address.has_value()) << c.option.value_or("none").toStdString() << ": " << problem.toStdString();
        EXPECT_EQ(address->host, QString::fromLatin1(c.host)) << c.option.value_or("none").toStdString();
        EXPECT_EQ(address->port, c.port) << c.option.value_or("none").toStdString();
    }
    QString problem;
    // A bracket left open and a port of 0 are refused even though the environment holds a usable
    // host and port: a bad option does not fall back on them.
    EXPECT_FALSE(GpsdAddressOf(QStringLiteral("[::1:2947"), env, &problem).has_value());
    EXPECT_FALSE(GpsdAddressOf(QStringLiteral("pi:0"), env, &problem).has_value());
    // A bad value in the environment is an error too, not a reason to use 2947, and the message
    // has to name the variable at fault.
    env.insert("GPSD_PORT", "-5");
    EXPECT_FALSE(GpsdAddressOf(std::nullopt, env, &problem).has_value());
    EXPECT_TRUE(problem.contains("GPSD_PORT")) << problem.toStdString();
}

TEST(GpsdAddress, AClockOffsetIsSaidInItsUnits)
{
    // The sign is dropped and at most two units are kept. Below a minute there is one decimal,
    // after a comma: 2.44 gives 2,4. 192 s is 3 × 60 + 12. What is smaller than the second unit is
    // cut, not rounded: 5 h 7 min 59 s stays at 07 min, and 12 days 15 h 1 s loses its second.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {2.44, "2,4\u00a0s"}, {-59.9, "59,9\u00a0s"}, {192, "3\u00a0min 12\u00a0s"}, {-3600, "1\u00a0h 00\u00a0min"},
        {5 * 3600 + 7 * 60 + 59, "5\u00a0h 07\u00a0min"}, {-(12 * 86400.0 + 15 * 3600 + 1), "12\u00a0j 15\u00a0h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OffsetDurationText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

}  // namespace
