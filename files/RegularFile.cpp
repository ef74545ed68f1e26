#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include "FileFailure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why a name could not be looked at or opened, from errno.
QString LookFailure(int error)
{
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("RegularFile", "le fichier n'existe pas");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("RegularFile", "accès refusé");
    case ELOOP:
        return QCoreApplication::translate("RegularFile", "trop de liens symboliques à suivre (une boucle de liens\u00a0?)");
    case ENOTDIR:
        return QCoreApplication::translate("RegularFile", "un élément du chemin n'est pas un dossier");
    case ENAMETOOLONG:
        return QCoreApplication::translate("RegularFile", "le nom est trop long");
    default:
        return QCoreApplication::translate("RegularFile", "ouverture impossible (%1)").arg(SystemReason(error));
    }
}

// Why something that is there is not taken: empty for a regular file.
QString KindRefusal(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("RegularFile", "c'est un dossier");
    return QCoreApplication::translate("RegularFile", "ce n'est pas un fichier ordinaire");
}

// What is at name, links followed, seen without opening it: stat never waits on a pipe.
// Gives 0 or errno.
int Look(const QByteArray& name, struct stat* info)
{
    return ::stat(name.constData(), info) == 0 ? 0 : errno;
}

}  // namespace

bool OpenRegularFile(const QString& path, QFile& file, QString* reason)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (const int error = Look(name, &info)) {
        *reason = LookFailure(error);
        return false;
    }
    if (*reason = KindRefusal(info); !reason->isEmpty())
        return false;
    // Opened without waiting and looked at again, in case a pipe took the file's place in
    // between; a regular file then reads as usual.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *reason = LookFailure(errno);
        return false;
    }
    if (::fstat(fd, &info) != 0 || !(*reason = KindRefusal(info)).isEmpty()
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        if (reason->isEmpty())
            *reason = LookFailure(errno);
        ::close(fd);
        return false;
    }
    errno = 0;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *reason = QCoreApplication::translate("RegularFile", "ouverture impossible (%1)").arg(FileReason(errno, file));
        ::close(fd);
        return false;
    }
    return true;
}

bool MayReplaceWithRegularFile(const QString& path, QString* reason)
{
    struct stat info {};
    const int error = Look(QFile::encodeName(path), &info);
    // Nothing there, or no folder to put it in: the write itself says which.
    if (error == ENOENT || error == ENOTDIR)
        return true;
    *reason = error != 0 ? LookFailure(error) : KindRefusal(info);
    return reason->isEmpty();
}
