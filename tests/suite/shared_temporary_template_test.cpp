// Folders that cupsd's filters (user lp) and the tests' ordinary user must reach go to the
// temporary folder only when those users can reach it and its path suits a socket and a URI,
// and are removed whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileInfo>

#include <optional>

#include "SharedTemporaryFolder.h"
#include "SharedTemporaryTemplate.h"
#include "file_test_support.h"
#include "scoped_state.h"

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
    std::optional<ScopedVariable> temporary;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QDir(top.path()).filePath(QString::fromUtf8(c.folder));
        if (c.permissions) {
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile::setPermissions(folder, c.permissions);
        }
        temporary.emplace("TMPDIR", QFile::encodeName(folder));
        const QString made = SharedTemporaryTemplate(QStringLiteral("essai"));
        EXPECT_EQ(made, (c.shared ? QDir::cleanPath(folder) : QStringLiteral("/tmp")) + QStringLiteral("/essai-XXXXXX"));
    }
    QFile::setPermissions(top.path() + QStringLiteral("/prive"), open);
}

// As an ordinary user (the tests' "nobody" when run as root), a test's folder with a read-only
// folder inside is still removed whole, and it was never open to other users.
TEST(SharedTemporaryFolder, LeavesNothingBehindAsAnOrdinaryUser)
{
    const OrdinaryUser user;
    ASSERT_FALSE(user.Failed());
    QString made;
    {
        const SharedTemporaryFolder folder(QStringLiteral("quarnel-essai"));
        ASSERT_TRUE(folder.isValid());
        made = folder.path();
        EXPECT_FALSE(QFileInfo(made).permission(QFile::WriteOther));
        ASSERT_TRUE(QDir(made).mkpath(QStringLiteral("protege/dedans")));
        QFile file(folder.filePath(QStringLiteral("protege/dedans/ancien.qnl")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        for (const char* name : {"protege/dedans", "protege"})
            ASSERT_TRUE(QFile::setPermissions(folder.filePath(QString::fromLatin1(name)), QFile::ReadOwner | QFile::ExeOwner));
    }
    EXPECT_FALSE(QFileInfo::exists(made));
}
