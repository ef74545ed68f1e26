#include "FileFailure.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace {

// As many links as QSaveFile follows before it gives up.
constexpr int kMaxLinks = 128;

// The name a write to path creates: its links followed, as QSaveFile follows them, to the end
// of the chain even when nothing is there yet.
QFileInfo WrittenFile(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < kMaxLinks && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file;
}

}  // namespace

QString WriteOpenFailure(const QString& path, const QFileDevice& file)
{
    const QFileInfo target = WrittenFile(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("le dossier n'existe pas");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("le fichier est protégé en écriture");
    if (!folder.isWritable())
        return QStringLiteral("le dossier est protégé en écriture");
    return QStringLiteral("création impossible (%1)").arg(file.errorString());
}

QString WriteFailure(int error, const QFileDevice& file)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("écriture impossible (plus de place sur le disque)");
    case EDQUOT:
        return QStringLiteral("écriture impossible (quota de disque dépassé)");
    case EFBIG:
        return QStringLiteral("écriture impossible (fichier trop grand pour cet emplacement)");
    case EIO:
        return QStringLiteral("écriture impossible (erreur du disque)");
    default:
        break;
    }
    if (file.error() == QFileDevice::NoError)
        return QStringLiteral("écriture impossible (écriture incomplète)");
    return QStringLiteral("écriture impossible (%1)").arg(file.errorString());
}
