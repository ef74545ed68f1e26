#include "SharedTemporaryTemplate.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString SharedTemporaryTemplate(const QString& prefix)
{
    const QString temp = QDir::tempPath();
    static const QRegularExpression plain(QStringLiteral("^/[A-Za-z0-9._/-]*$"));
    bool shared = temp.size() < 64 && plain.match(temp).hasMatch();
    for (QString folder = temp; shared && folder != QStringLiteral("/"); folder = QFileInfo(folder).path())
        shared = QFileInfo(folder).permission(QFile::ExeOther);
    return (shared ? temp : QStringLiteral("/tmp")) + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX");
}
