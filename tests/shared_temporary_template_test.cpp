// Folders that cupsd's filters (user lp) and the tests' ordinary user must reach go to the
// temporary folder only when those users can reach it and its path suits a socket and a URI.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SharedTemporaryTemplate.h"

TEST(SharedTemporaryTemplate, PrivateLongOrOddTemporaryFoldersGiveWayToTmp)
{
    QTemporaryDir top(QStringLiteral("/tmp/qshared-XXXXXX"));
    ASSERT_TRUE(top.isValid());
    QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const QFile::Permissions closed = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    struct Case {
        const char* folder;  // under top; "" is top itself
        QFile::Permissions permissions;
        bool shared;         // the template stays in that folder
    };
    const Case cases[] = {
        {"", open, true},
        {"ouvert", open, true},
        {"prive", closed, false},
        {"prive/ouvert", open, false},  // an open folder below a closed one cannot be reached
        {"avec espace", open, false},
        {"long-aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", open, false},
        {"absent", {}, false},
    };
    const QByteArray oldTemp = qgetenv("TMPDIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QDir(top.path()).filePath(QString::fromUtf8(c.folder));
        if (c.permissions) {
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile::setPermissions(folder, c.permissions);
        }
        qputenv("TMPDIR", QFile::encodeName(folder));
        const QString made = SharedTemporaryTemplate(QStringLiteral("essai"));
        EXPECT_EQ(made, (c.shared ? QDir::cleanPath(folder) : QStringLiteral("/tmp")) + QStringLiteral("/essai-XXXXXX"));
    }
    QFile::setPermissions(top.path() + QStringLiteral("/prive"), open);
    if (oldTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp);
}
