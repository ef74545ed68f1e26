#include "PrivateCupsServer.h"

#include "SharedTemporaryTemplate.h"
#include "StopProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cups/cups.h>
#include <sys/prctl.h>

#include <csignal>

namespace {

// The scheduler: its socket in the folder (%1) and no port, no browsing, no web pages, anyone
// on the socket may do anything (as root or not, nobody has to be in the lpadmin group).
// Job files are kept, so that a test can read what the program handed CUPS.
const char kCupsdConf[] = R"(Listen %1/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// Its files, all in the folder; queues may print into files.
const char kCupsFilesConf[] = R"(ServerRoot %1/etc
RequestRoot %1/spool
TempDir %1/spool/tmp
CacheDir %1/cache
StateDir %1/state
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
Printcap %1/etc/printcap
FileDevice Yes
CreateSelfSignedCerts No
)";

const char* const kFolders[] = {"etc/ppd", "spool/tmp", "cache", "state", "log", "out", "client", "home"};

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

PrivateCupsServer::PrivateCupsServer() : m_dir(SharedTemporaryTemplate(QStringLiteral("qcups"))) {}

PrivateCupsServer::~PrivateCupsServer()
{
    if (!m_environment.empty()) {
        while (!m_environment.empty())
            m_environment.pop_back();  // the last set first
        cupsSetServer(nullptr);
    }
    if (m_cupsd)
        StopProcess(*m_cupsd, 10000);
}

bool PrivateCupsServer::Start(QString* error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString root = m_dir.path();
    // Run as root, cupsd's filters run as lp, who must reach the PPDs and the spool.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char* folder : kFolders)
        QDir(root).mkpath(QString::fromLatin1(folder));
    const QString cupsdConf = root + QStringLiteral("/cupsd.conf");
    const QString filesConf = root + QStringLiteral("/cups-files.conf");
    if (!WriteText(cupsdConf, QString::fromUtf8(kCupsdConf).arg(root))
        || !WriteText(filesConf, QString::fromUtf8(kCupsFilesConf).arg(root))) {
        *error = QStringLiteral("cannot write the configuration in ") + root;
        return false;
    }

    m_cupsd = std::make_unique<QProcess>();
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd->setProcessEnvironment(ClientEnvironment());
    // The server ends with the test program, even one that crashed.
    m_cupsd->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd->start(QStringLiteral("/usr/sbin/cupsd"),
                   {QStringLiteral("-f"), QStringLiteral("-c"), cupsdConf, QStringLiteral("-s"), filesConf});
    if (!m_cupsd->waitForStarted(10000)) {
        *error = QStringLiteral("cupsd did not start: ") + m_cupsd->errorString();
        return false;
    }
    const QByteArray socket = QFile::encodeName(Socket());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        if (m_cupsd->state() == QProcess::NotRunning) {
            *error = QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(m_cupsd->readAll()) + ErrorLog();
            return false;
        }
        if (http_t* http = httpConnect2(socket.constData(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr)) {
            httpClose(http);
            return true;
        }
        QThread::msleep(50);
    }
    *error = QStringLiteral("cupsd does not answer on ") + Socket() + ErrorLog();
    return false;
}

// CUPS's administration tools are named by their place: /usr/sbin is not in an ordinary
// user's PATH on Debian.
bool PrivateCupsServer::Admin(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.setProcessEnvironment(ClientEnvironment());
    process.start(program, QStringList{QStringLiteral("-h"), Socket()} + arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + ' ' + arguments.join(' ') + QStringLiteral(": ") + process.errorString() + '\n'
                 + QString::fromLocal8Bit(process.readAllStandardError()) + ErrorLog();
        return false;
    }
    return true;
}

bool PrivateCupsServer::AddQueue(const QString& name, const QString& ppd, QString* error)
{
    return Admin(QStringLiteral("/usr/sbin/lpadmin"),
                 {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                  QStringLiteral("file://") + DeviceFile(name), QStringLiteral("-P"), ppd},
                 error);
}

bool PrivateCupsServer::AddFilteredQueue(const QString& name, const QString& ppd, const QString& filter,
                                         const QString& ppdLines, QString* error)
{
    const QString folder = m_dir.path() + QStringLiteral("/filter");
    const QString program = folder + QStringLiteral("/") + name;
    const QString filteredPpd = folder + QStringLiteral("/") + name + QStringLiteral(".ppd");
    QFile source(ppd);
    QDir().mkpath(folder);
    QFile::remove(program);
    if (!source.open(QIODevice::ReadOnly) || !QFile::copy(filter, program)
        || !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)
        || !WriteText(filteredPpd, QString::fromLatin1(source.readAll()) + ppdLines
                                       + QStringLiteral("*cupsFilter: \"application/vnd.cups-postscript 0 %1\"\n").arg(program))) {
        *error = QStringLiteral("cannot install the filter ") + filter + QStringLiteral(" in ") + folder;
        return false;
    }
    return AddQueue(name, filteredPpd, error);
}

bool PrivateCupsServer::SetDefault(const QString& name, QString* error)
{
    return Admin(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-d"), name}, error);
}

bool PrivateCupsServer::RejectJobs(const QString& name, QString* error)
{
    return Admin(QStringLiteral("/usr/sbin/cupsreject"), {name}, error);
}

QString PrivateCupsServer::Socket() const
{
    return m_dir.path() + QStringLiteral("/cups.sock");
}

QString PrivateCupsServer::DeviceFile(const QString& queue) const
{
    return m_dir.path() + QStringLiteral("/out/") + queue + QStringLiteral(".prn");
}

QString PrivateCupsServer::SpooledDocument(int job) const
{
    return m_dir.path() + QStringLiteral("/spool/d%1-001").arg(job, 5, 10, QLatin1Char('0'));
}

QString PrivateCupsServer::ErrorLog() const
{
    QFile file(m_dir.path() + QStringLiteral("/log/error_log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QStringLiteral("\n--- error_log ---\n") + QString::fromLocal8Bit(file.readAll());
}

QProcessEnvironment PrivateCupsServer::ClientEnvironment(const QProcessEnvironment& base) const
{
    QProcessEnvironment env = base;
    env.insert(QStringLiteral("CUPS_SERVER"), Socket());
    env.insert(QStringLiteral("CUPS_SERVERROOT"), m_dir.path() + QStringLiteral("/client"));
    env.insert(QStringLiteral("HOME"), m_dir.path() + QStringLiteral("/home"));
    env.remove(QStringLiteral("LPDEST"));
    env.remove(QStringLiteral("PRINTER"));
    return env;
}

void PrivateCupsServer::UseInThisProcess()
{
    const QProcessEnvironment env = ClientEnvironment();
    for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "HOME"})
        m_environment.emplace_back(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
    for (const char* name : {"LPDEST", "PRINTER"})
        m_environment.emplace_back(name, std::nullopt);
    // CUPS keeps the server it first read; this makes it read the environment again.
    cupsSetServer(nullptr);
}

std::vector<PrivateCupsServer::Job> PrivateCupsServer::Jobs() const
{
    std::vector<Job> jobs;
    const QByteArray socket = QFile::encodeName(Socket());
    http_t* http = httpConnect2(socket.constData(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    if (http == nullptr)
        return jobs;
    cups_job_t* list = nullptr;
    const int count = cupsGetJobs2(http, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i) {
        const cups_job_t& job = list[i];
        jobs.push_back({job.id, QString::fromUtf8(job.dest), QString::fromUtf8(job.title),
                        job.state == IPP_JSTATE_COMPLETED, job.state >= IPP_JSTATE_CANCELED});
    }
    cupsFreeJobs(count, list);
    httpClose(http);
    return jobs;
}

bool PrivateCupsServer::WaitForJobs(std::size_t count, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        const std::vector<Job> jobs = Jobs();
        bool finished = jobs.size() >= count;
        for (const Job& job : jobs)
            finished = finished && job.finished;
        if (finished)
            return true;
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

std::vector<QString> RasteriseWithGhostscript(const QString& file, int dpi, const QString& prefix)
{
    QProcess gs;
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"),
                                    QStringLiteral("-r%1").arg(dpi), QStringLiteral("-sOutputFile=") + prefix + QStringLiteral("-%d.png"),
                                    file});
    std::vector<QString> pages;
    if (!gs.waitForFinished(120000) || gs.exitStatus() != QProcess::NormalExit || gs.exitCode() != 0)
        return pages;
    for (int page = 1; QFile::exists(prefix + QStringLiteral("-%1.png").arg(page)); ++page)
        pages.push_back(prefix + QStringLiteral("-%1.png").arg(page));
    return pages;
}
