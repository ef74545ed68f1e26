#include "WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include "FileFailure.h"

namespace {

// All the bytes reached the file. Checked by hand before a commit: Qt's QSaveFile::commit()
// reports success, and replaces the old file with a truncated one, when its own last flush
// fails (a full disk, a file-size limit). Gives errno of the failure, or 0.
int WriteAll(QFileDevice& file, const QByteArray& bytes)
{
    errno = 0;
    if (file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError)
        return 0;
    return errno != 0 ? errno : -1;
}

}  // namespace

bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice&, QString*)>& write, QString* reason,
                    NonRegularTarget nonRegular)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        *reason = QStringLiteral("c'est un dossier");
        return false;
    }
    const bool inPlace = target.exists() && !target.isFile();
    if (inPlace && nonRegular == NonRegularTarget::Refuse) {
        *reason = QStringLiteral("ce n'est pas un fichier ordinaire");
        return false;
    }

    // The content is made in memory first, so that nothing is touched when making it fails.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer, reason))
        return false;
    const QByteArray& bytes = buffer.data();

    if (inPlace) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            *reason = WriteOpenFailure(path, file);
            return false;
        }
        if (const int error = WriteAll(file, bytes)) {
            *reason = WriteFailure(error, file);
            return false;
        }
        return true;
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = WriteOpenFailure(path, file);
        return false;
    }
    if (const int error = WriteAll(file, bytes)) {
        *reason = WriteFailure(error, file);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = WriteFailure(errno, file);
        return false;
    }
    return true;
}
