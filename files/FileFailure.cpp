/*
 * Turns a failed open or write into a short French reason. SystemReason looks an errno up in a
 * table; FileReason prefers that and falls back on the error kind Qt kept in the file object when
 * no number is known. WriteOpenFailure first looks at the target's folder and permissions as they
 * now stand, and asks FileReason only when they explain nothing. The caller must save errno right
 * after the failing call, because the checks made here can change it.
 */
#include "FileFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace {

// As many links as QSaveFile follows before it gives up.
constexpr int kMaxLinks = 128;

// One errno with its phrase. reason is the untranslated source text, only marked for extraction:
// the table is built once, and the translation is looked up at each use, so it follows the
// translators installed at that moment.
struct SystemError {
    int error;
    const char* reason;
};

// The error numbers a file, a pipe, a terminal or a print server's socket can give, in French.
const SystemError kSystemErrors[] = {
    {EPERM, QT_TRANSLATE_NOOP("FileFailure", "opération non permise")},
    {ENOENT, QT_TRANSLATE_NOOP("FileFailure", "le fichier ou le dossier n'existe pas")},
    {EINTR, QT_TRANSLATE_NOOP("FileFailure", "interrompu par un signal")},
    {EIO, QT_TRANSLATE_NOOP("FileFailure", "erreur du disque")},
    {ENXIO, QT_TRANSLATE_NOOP("FileFailure", "le périphérique n'existe pas ou n'est pas prêt")},
    {EBADF, QT_TRANSLATE_NOOP("FileFailure", "le fichier n'est pas ouvert")},
    {EAGAIN, QT_TRANSLATE_NOOP("FileFailure", "ressource momentanément indisponible")},
    {ENOMEM, QT_TRANSLATE_NOOP("FileFailure", "mémoire insuffisante")},
    {EACCES, QT_TRANSLATE_NOOP("FileFailure", "accès refusé")},
    {EBUSY, QT_TRANSLATE_NOOP("FileFailure", "la ressource est occupée")},
    {EEXIST, QT_TRANSLATE_NOOP("FileFailure", "le fichier existe déjà")},
    {EXDEV, QT_TRANSLATE_NOOP("FileFailure", "le fichier et sa destination sont sur deux systèmes de fichiers différents")},
    {ENODEV, QT_TRANSLATE_NOOP("FileFailure", "le périphérique n'existe pas")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileFailure", "un élément du chemin n'est pas un dossier")},
    {EISDIR, QT_TRANSLATE_NOOP("FileFailure", "c'est un dossier")},
    {EINVAL, QT_TRANSLATE_NOOP("FileFailure", "opération invalide sur ce fichier")},
    {ENFILE, QT_TRANSLATE_NOOP("FileFailure", "trop de fichiers ouverts sur le système")},
    {EMFILE, QT_TRANSLATE_NOOP("FileFailure", "trop de fichiers ouverts par le programme")},
    {ENOTTY, QT_TRANSLATE_NOOP("FileFailure", "ce n'est pas un terminal")},
    {ETXTBSY, QT_TRANSLATE_NOOP("FileFailure", "le fichier est un programme en cours d'exécution")},
    {EFBIG, QT_TRANSLATE_NOOP("FileFailure", "fichier trop grand pour cet emplacement")},
    {ENOSPC, QT_TRANSLATE_NOOP("FileFailure", "plus de place sur le disque")},
    {ESPIPE, QT_TRANSLATE_NOOP("FileFailure", "ce fichier ne permet pas de se déplacer")},
    {EROFS, QT_TRANSLATE_NOOP("FileFailure", "le disque est en lecture seule")},
    {EMLINK, QT_TRANSLATE_NOOP("FileFailure", "trop de liens vers le fichier")},
    {EPIPE, QT_TRANSLATE_NOOP("FileFailure", "le lecteur de l'autre bout du tube est parti")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileFailure", "le nom est trop long")},
    {ENOLCK, QT_TRANSLATE_NOOP("FileFailure", "aucun verrou disponible")},
    {ENOSYS, QT_TRANSLATE_NOOP("FileFailure", "fonction non prise en charge par le système")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("FileFailure", "le dossier n'est pas vide")},
    {ELOOP, QT_TRANSLATE_NOOP("FileFailure", "trop de liens symboliques à suivre (une boucle de liens\u00a0?)")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("FileFailure", "le fichier est trop grand pour être lu")},
    {EOPNOTSUPP, QT_TRANSLATE_NOOP("FileFailure", "opération non prise en charge par ce système de fichiers")},
    {ENETDOWN, QT_TRANSLATE_NOOP("FileFailure", "le réseau est arrêté")},
    {ENETUNREACH, QT_TRANSLATE_NOOP("FileFailure", "le réseau est injoignable")},
    {ECONNABORTED, QT_TRANSLATE_NOOP("FileFailure", "la connexion a été abandonnée")},
    {ECONNRESET, QT_TRANSLATE_NOOP("FileFailure", "la connexion a été coupée par l'autre côté")},
    {ENOBUFS, QT_TRANSLATE_NOOP("FileFailure", "mémoire tampon insuffisante")},
    {ENOTCONN, QT_TRANSLATE_NOOP("FileFailure", "pas de connexion")},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("FileFailure", "délai d'attente dépassé")},
    {ECONNREFUSED, QT_TRANSLATE_NOOP("FileFailure", "connexion refusée")},
    {EHOSTDOWN, QT_TRANSLATE_NOOP("FileFailure", "la machine distante est arrêtée")},
    {EHOSTUNREACH, QT_TRANSLATE_NOOP("FileFailure", "la machine distante est injoignable")},
    {ESTALE, QT_TRANSLATE_NOOP("FileFailure", "le fichier distant n'est plus valable")},
    {EDQUOT, QT_TRANSLATE_NOOP("FileFailure", "quota de disque dépassé")},
    {ECANCELED, QT_TRANSLATE_NOOP("FileFailure", "opération annulée")},
};

// What Qt records of a failure when the system's error number is lost.
QString KindReason(const QFileDevice& file)
{
    switch (file.error()) {
    case QFileDevice::NoError:
        // Reached through FileReason when errno is unknown and Qt recorded nothing either;
        // WriteFailure answers that case itself before coming here.
        return QCoreApplication::translate("FileFailure", "raison inconnue");
    case QFileDevice::ReadError:
        return QCoreApplication::translate("FileFailure", "erreur de lecture");
    case QFileDevice::WriteError:
        return QCoreApplication::translate("FileFailure", "erreur d'écriture");
    case QFileDevice::OpenError:
        return QCoreApplication::translate("FileFailure", "le système a refusé de l'ouvrir");
    case QFileDevice::PermissionsError:
        return QCoreApplication::translate("FileFailure", "accès refusé");
    case QFileDevice::ResourceError:
        return QCoreApplication::translate("FileFailure", "ressources du système épuisées (place, mémoire ou fichiers ouverts)");
    case QFileDevice::RenameError:
        return QCoreApplication::translate("FileFailure", "le fichier écrit n'a pas pu prendre la place de l'ancien");
    default:
        return QCoreApplication::translate("FileFailure", "erreur de fichier n° %1").arg(int(file.error()));
    }
}

// The name a write to path creates: its links followed, as QSaveFile follows them, to the end
// of the chain even when nothing is there yet.
QFileInfo WrittenFile(const QString& path)
{
    QFileInfo file(path);
    // isSymLink is also true of a link whose target is missing, so the chain is followed to its
    // last name: with a -> b -> c and no c, the result is c. The bound ends a loop of links, which
    // would otherwise never finish; the result is then still a link.
    for (int depth = 0; depth < kMaxLinks && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file;
}

// The nearest of folder and the folders above it that is there (links followed).
QFileInfo NearestExisting(QFileInfo folder)
{
    // exists() follows links, so a dangling link counts as absent and the walk goes on above it.
    // The result may be a file rather than a folder, which WriteOpenFailure relies on: for /a/b/c
    // where b is a file, c is absent and the walk stops at /a/b. The last two conditions end the
    // walk at the top, where the parent is the path itself.
    while (!folder.exists() && !folder.isRoot() && folder.absolutePath() != folder.absoluteFilePath())
        folder.setFile(folder.absolutePath());
    return folder;
}

}  // namespace

QString SystemReason(int error)
{
    // The first match wins, so a number needs one entry only. On Linux EWOULDBLOCK equals EAGAIN
    // and ENOTSUP equals EOPNOTSUPP, so those names are covered by the entries of their twins;
    // adding them would have no effect.
    for (const SystemError& known : kSystemErrors)
        if (known.error == error)
            return QCoreApplication::translate("FileFailure", known.reason);
    return QCoreApplication::translate("FileFailure", "erreur du système n° %1").arg(error);
}

QString FileReason(int error, const QFileDevice& file)
{
    // Zero and negative values both count as no errno.
    return error > 0 ? SystemReason(error) : KindReason(file);
}

QString WriteOpenFailure(const QString& path, int error, const QFileDevice& file)
{
    // The checks run from the folder inwards, and their order matters: isWritable is false for
    // something that does not exist, so a missing folder tested later would be reported as
    // write-protected. Links are resolved first, because the folder that counts is the one holding
    // the final target, not the one holding the link.
    const QFileInfo target = WrittenFile(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        // A file where the path needs a folder is named: the folder is not missing, it is
        // something else.
        const QFileInfo blocking = NearestExisting(folder);
        if (blocking.exists() && !blocking.isDir())
            return QCoreApplication::translate("FileFailure", "«\u00a0%1\u00a0» n'est pas un dossier").arg(QDir::toNativeSeparators(blocking.filePath()));
        return QCoreApplication::translate("FileFailure", "le dossier n'existe pas");
    }
    // exists() keeps a new file out of this case: isWritable is false for a name not there yet,
    // which would then be called protected.
    if (target.exists() && !target.isWritable())
        return QCoreApplication::translate("FileFailure", "le fichier est protégé en écriture");
    // Also reached when the target exists and is writable: replacing a file through a temporary
    // one, as QSaveFile does, needs the right to create names in its folder.
    if (!folder.isWritable())
        return QCoreApplication::translate("FileFailure", "le dossier est protégé en écriture");
    // Nothing visible explains the refusal, so the recorded error is quoted, for instance a full
    // disk or too many open files.
    return QCoreApplication::translate("FileFailure", "création impossible (%1)").arg(FileReason(error, file));
}

QString WriteFailure(int error, const QFileDevice& file)
{
    // Neither the system nor Qt reported an error, so the write merely fell short. Without this
    // case the message would end in an unknown reason.
    if (error <= 0 && file.error() == QFileDevice::NoError)
        return QCoreApplication::translate("FileFailure", "écriture impossible (écriture incomplète)");
    // With ENOSPC, for example, this gives "écriture impossible (plus de place sur le disque)".
    return QCoreApplication::translate("FileFailure", "écriture impossible (%1)").arg(FileReason(error, file));
}
