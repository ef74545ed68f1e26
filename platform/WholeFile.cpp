#include "WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString OpenFailure(const QFileDevice& file)
{
    return QStringLiteral("création impossible (%1)").arg(file.errorString());
}

QString WriteFailure(const QFileDevice& file)
{
    if (file.error() == QFileDevice::NoError)
        return QStringLiteral("écriture impossible (écriture incomplète)");
    return QStringLiteral("écriture impossible (%1)").arg(file.errorString());
}

// All the bytes reached the file. Checked by hand before a commit: Qt's QSaveFile::commit()
// reports success, and replaces the old file with a truncated one, when its own last flush
// fails (a full disk, a file-size limit).
bool WriteAll(QFileDevice& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
}

}  // namespace

bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice&, QString*)>& write, QString* reason)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        *reason = QStringLiteral("c'est un dossier");
        return false;
    }

    // The content is made in memory first, so that nothing is touched when making it fails.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer, reason))
        return false;
    const QByteArray& bytes = buffer.data();

    if (target.exists() && !target.isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            *reason = OpenFailure(file);
            return false;
        }
        if (!WriteAll(file, bytes)) {
            *reason = WriteFailure(file);
            return false;
        }
        return true;
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = OpenFailure(file);
        return false;
    }
    if (!WriteAll(file, bytes)) {
        *reason = WriteFailure(file);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = WriteFailure(file);
        return false;
    }
    return true;
}
