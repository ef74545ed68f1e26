// The real executable: the command line without a window takes over before anything of the
// GUI is made; the GUI starts and keeps running; cmake --install puts the program, its icon
// and its desktop entry where a Linux desktop finds them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QProcessEnvironment Environment(const QString& platform, const QString& config)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

TEST(ExecutableTest, HeadlessCommandNeedsNoWindowSystem)
{
    QTemporaryDir config;
    QProcess program;
    // No such platform: making a QApplication would abort the process.
    program.setProcessEnvironment(Environment(QStringLiteral("no-such-platform"), config.path()));
    program.start(QStringLiteral(QUARNEL1_PATH), {QStringLiteral("--stars"), QStringLiteral("--year"), QStringLiteral("2000")});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().startsWith("{\"year\":2000,"));
    // Nor does it write the window's settings file.
    EXPECT_TRUE(QDir(config.path()).entryList(QDir::Files).isEmpty());
}

TEST(ExecutableTest, WindowStartsAndKeepsRunning)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("-Embedding")}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QTemporaryDir config;
        QProcess program;
        program.setProcessEnvironment(Environment(QStringLiteral("offscreen"), config.path()));
        program.start(QStringLiteral(QUARNEL1_PATH), arguments);
        ASSERT_TRUE(program.waitForStarted(5000));
        // Past the splash screen's two seconds, still running.
        EXPECT_FALSE(program.waitForFinished(2600)) << program.readAllStandardError().toStdString();
        EXPECT_EQ(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished(5000);
    }
}

TEST(ExecutableTest, InstallPutsTheProgramItsIconAndItsDesktopEntryInPlace)
{
    QTemporaryDir prefix;
    // The executable is build/app/quarnel1.
    const QString buildDir = QFileInfo(QStringLiteral(QUARNEL1_PATH)).absoluteDir().absoluteFilePath(QStringLiteral(".."));
    QProcess install;
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), buildDir, QStringLiteral("--prefix"), prefix.path()});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const QDir root(prefix.path());
    const QFileInfo program(root.filePath(QStringLiteral("bin/quarnel1")));
    EXPECT_TRUE(program.isExecutable());
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/quarnel1.svg"))));
    EXPECT_EQ(QImage(root.filePath(QStringLiteral("share/icons/hicolor/32x32/apps/quarnel1.png"))).size(), QSize(32, 32));
    EXPECT_EQ(QImage(root.filePath(QStringLiteral("share/icons/hicolor/16x16/apps/quarnel1.png"))).size(), QSize(16, 16));

    QSettings desktop(root.filePath(QStringLiteral("share/applications/quarnel1.desktop")), QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    EXPECT_EQ(desktop.value(QStringLiteral("Name")).toString(), QStringLiteral("Quarnel"));
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), QStringLiteral("quarnel1"));
    EXPECT_TRUE(desktop.value(QStringLiteral("Exec")).toString().startsWith(QStringLiteral("quarnel1")));

    // The installed program runs, and is the one built.
    auto versionOf = [](const QString& path) {
        QProcess version;
        version.start(path, {QStringLiteral("--version")});
        version.waitForFinished(10000);
        return version.readAllStandardOutput();
    };
    const QByteArray installed = versionOf(program.absoluteFilePath());
    EXPECT_TRUE(installed.startsWith("quarnel1 2.0")) << installed.toStdString();
    EXPECT_EQ(installed, versionOf(QStringLiteral(QUARNEL1_PATH)));
}

}  // namespace
