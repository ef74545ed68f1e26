#include "FileLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileFailure.h"

namespace {

// How often a held lock is tried again: short beside a settings file's replacement.
constexpr int kRetryMs = 10;

// Opens the lock file without following a link (one could lead anywhere), without waiting on
// a pipe, and read-only when it may not be written: flock needs no more.
int OpenLockFile(const QByteArray& name)
{
    constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(name.constData(), O_RDWR | kFlags, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int refused = errno;
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // Not there to be read either: why it could not be made is the reason.
        if (fd < 0 && errno == ENOENT)
            errno = refused;
    }
    return fd;
}

}  // namespace

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileLock::Outcome FileLock::Take(const QString& path, int waitMs, QString* reason)
{
    const QByteArray name = QFile::encodeName(path);
    m_fd = OpenLockFile(name);
    if (m_fd < 0) {
        *reason = QCoreApplication::translate("FileLock", "son verrou «\u00a0%1\u00a0» ne peut pas être ouvert (%2)").arg(path, SystemReason(errno));
        return Outcome::Failed;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *reason = QCoreApplication::translate("FileLock", "son verrou «\u00a0%1\u00a0» n'est pas un fichier ordinaire").arg(path);
        return Outcome::Failed;
    }
    const QDeadlineTimer deadline(waitMs);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *reason = QCoreApplication::translate("FileLock", "son verrou «\u00a0%1\u00a0» ne peut pas être pris (%2)").arg(path, SystemReason(errno));
            return Outcome::Failed;
        }
        if (deadline.hasExpired())
            return Outcome::Busy;
        QThread::msleep(kRetryMs);
    }
    return Outcome::Locked;
}
