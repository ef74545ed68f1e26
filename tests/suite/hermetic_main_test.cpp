// Every test program runs in a home of its own under the temporary folder, so that what Qt and
// CUPS keep for the user (the file dialogs' history, lpoptions, caches) is neither read nor
// written in the user's real home, and that home is gone once the program ends.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "scoped_state.h"

namespace {

bool IsUnder(const QString& path, const QString& folder)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

}  // namespace

TEST(HermeticMain, TheHomeAndTheUsersFoldersArePrivate)
{
    const QString home = qEnvironmentVariable("HOME");
    EXPECT_TRUE(IsUnder(home, QDir::tempPath())) << home.toStdString();
    EXPECT_TRUE(QFileInfo(home).isDir());
    if (const passwd* account = getpwuid(getuid())) {
        EXPECT_NE(QDir::cleanPath(home), QDir::cleanPath(QString::fromLocal8Bit(account->pw_dir)));
    }

    for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
                                QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        EXPECT_TRUE(IsUnder(folder, home)) << folder.toStdString();
    }

    // Where Qt's file dialogs keep their history: written here, it goes with the home. A test
    // may point XDG_CONFIG_HOME at a folder of its own for a while, as the window's tests do for
    // its settings file: Qt's own settings stay in the home all the same, never in a folder that
    // the test removes and Qt would make again to write into when the program ends.
    {
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        const ScopedVariable configHome("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QSettings first(QSettings::UserScope, QStringLiteral("QtProject"));
        EXPECT_TRUE(IsUnder(first.fileName(), home)) << first.fileName().toStdString();
    }
    QSettings dialogs(QSettings::UserScope, QStringLiteral("QtProject"));
    dialogs.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///"));
    dialogs.sync();
    EXPECT_EQ(dialogs.status(), QSettings::NoError);
    EXPECT_TRUE(IsUnder(dialogs.fileName(), home)) << dialogs.fileName().toStdString();
    EXPECT_TRUE(QFileInfo(dialogs.fileName()).isFile());
}

TEST(HermeticMain, TheHomeIsRemovedWhenTheProgramEnds)
{
    // The test above run again by a program of its own, whose temporary folder is ours: once it
    // has ended, nothing of its home is left there.
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temporary.path());
    program.setProcessEnvironment(env);
    program.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                  {QStringLiteral("--gtest_filter=HermeticMain.TheHomeAndTheUsersFoldersArePrivate")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().contains("[  PASSED  ] 1 test"));
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}
