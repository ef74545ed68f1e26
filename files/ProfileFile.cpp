#include "ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringDecoder>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "FileFailure.h"
#include "FileLock.h"
#include "RegularFile.h"
#include "WholeFile.h"

namespace {

QString Text(const char* text)
{
    return QCoreApplication::translate("ProfileFile", text);
}

// An environment variable's value when it is an absolute path.
QString AbsoluteFolder(const char* variable)
{
    const QString folder = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

QString NoFolderReason()
{
    return Text(QT_TRANSLATE_NOOP("ProfileFile", "les réglages n'ont pas de dossier\u00a0: ni XDG_CONFIG_HOME ni HOME ne donnent "
                                                 "un chemin absolu, et aucun dossier personnel n'est deviné à leur place"));
}

QString NotWritten(const QString& path, const QString& why)
{
    return Text(QT_TRANSLATE_NOOP("ProfileFile", "le fichier de réglages «\u00a0%1\u00a0» n'a pas pu être écrit\u00a0: %2"))
        .arg(QDir::toNativeSeparators(path), why);
}

QString TooLarge()
{
    return Text(QT_TRANSLATE_NOOP("ProfileFile", "il dépasse %1\u00a0octets, ce ne sont pas des réglages")).arg(kMaxProfileBytes);
}

// Whether a write may go through path: a symbolic link is followed only to a regular file of
// the process's own user. A run as root in a home that another user controls would otherwise
// replace whatever file the link names.
bool MayWriteThrough(const QString& path, QString* reason)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return true;
    struct stat target {};
    if (::stat(name.constData(), &target) != 0) {
        if (errno != ENOENT)
            return true;  // a loop or a bad path: the write itself says which
        *reason = Text(QT_TRANSLATE_NOOP("ProfileFile", "c'est un lien symbolique vers un fichier qui n'existe pas, "
                                                        "il n'est pas suivi"));
        return false;
    }
    if (S_ISREG(target.st_mode) && target.st_uid != ::geteuid()) {
        *reason = Text(QT_TRANSLATE_NOOP("ProfileFile", "c'est un lien symbolique vers un fichier qui n'appartient pas "
                                                        "à cet utilisateur, il n'est pas suivi"));
        return false;
    }
    return true;
}

// Replaces the file at path with bytes; false, with why in reason, when it is not written.
bool WriteChanged(const QString& path, const QByteArray& bytes, QString* reason)
{
    QString failure;
    if (bytes.size() > kMaxProfileBytes)
        failure = Text(QT_TRANSLATE_NOOP("ProfileFile", "la modification le porterait au-delà de %1\u00a0octets")).arg(kMaxProfileBytes);
    else if (MayWriteThrough(path, &failure)
             && WriteWholeFile(
                 path, [&bytes](QIODevice& device, QString*) { return device.write(bytes) == bytes.size(); }, &failure))
        return true;
    *reason = NotWritten(path, failure);
    return false;
}

}  // namespace

QString ProfilePath()
{
    QString folder = AbsoluteFolder("XDG_CONFIG_HOME");
    if (folder.isEmpty()) {
        const QString home = AbsoluteFolder("HOME");
        if (home.isEmpty())
            return {};
        folder = QDir(home).filePath(QStringLiteral(".config"));
    }
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
    return QDir(folder).filePath(name);
}

std::optional<ProfileText> ReadProfileText(QString* reason)
{
    const QString path = ProfilePath();
    QString why;
    std::optional<ProfileText> text;
    if (path.isEmpty()) {
        why = NoFolderReason();
    } else if (MayReplaceWithRegularFile(path, &why)) {
        QFile file;
        if (!QFileInfo::exists(path)) {
            text = ProfileText();
        } else if (OpenRegularFile(path, file, &why)) {
            errno = 0;
            const QByteArray bytes = file.read(kMaxProfileBytes + 1);
            // A failed read is not an empty file: a change made to it would lose every line.
            if (file.error() != QFileDevice::NoError)
                why = FileReason(errno, file);
            else if (bytes.size() > kMaxProfileBytes)
                why = TooLarge();
            else
                text = ProfileText(bytes);
        }
    }
    if (!text && reason != nullptr)
        *reason = path.isEmpty() ? why
                                 : Text(QT_TRANSLATE_NOOP("ProfileFile", "le fichier de réglages «\u00a0%1\u00a0» ne peut pas être lu\u00a0: %2"))
                                       .arg(QDir::toNativeSeparators(path), why);
    return text;
}

bool UpdateProfileText(const std::function<bool(ProfileText&)>& change, QString* reason)
{
    const QString path = ProfilePath();
    QString why;
    if (path.isEmpty()) {
        why = NoFolderReason();
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        FileLock lock;
        QString lockFailure;
        const FileLock::Outcome locked = lock.Take(path + QStringLiteral(".lock"), kProfileLockWaitMs, &lockFailure);
        // Read under the lock: the change applies to what is on disk now.
        std::optional<ProfileText> text;
        if (locked == FileLock::Outcome::Busy)
            why = NotWritten(path, Text(QT_TRANSLATE_NOOP("ProfileFile", "un autre programme le modifie depuis %1\u00a0s"))
                                       .arg(kProfileLockWaitMs / 1000));
        else
            text = ReadProfileText(&why);
        if (text && !change(*text))
            return true;
        if (text && locked == FileLock::Outcome::Failed)
            why = NotWritten(path, lockFailure);
        else if (text && WriteChanged(path, text->Text(), &why))
            return true;
    }
    if (reason != nullptr)
        *reason = why;
    return false;
}

std::optional<QString> DecodedProfileValue(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(*bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}
