#include "WholeFile.h"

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
    return QStringLiteral("écriture impossible (%1)").arg(file.errorString());
}

}  // namespace

bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice&, QString*)>& write, QString* reason)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        *reason = QStringLiteral("c'est un dossier");
        return false;
    }
    if (target.exists() && !target.isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            *reason = OpenFailure(file);
            return false;
        }
        if (!write(file, reason))
            return false;
        if (!file.flush() || file.error() != QFileDevice::NoError) {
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
    if (!write(file, reason)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = WriteFailure(file);
        return false;
    }
    return true;
}
