// The real executable: the command line without a window takes over before anything of the
// GUI is made, and without loading the window's libraries; the GUI starts and keeps running;
// cmake --install puts the program, its window module, its icon and its desktop entry where a
// Linux desktop finds them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

// Starts the window of the program at path and expects it still running past the splash
// screen's two seconds.
void ExpectWindowKeepsRunning(const QString& path, const QStringList& arguments)
{
    SCOPED_TRACE((path + ' ' + arguments.join(' ')).toStdString());
    QTemporaryDir config;
    QProcess program;
    program.setProcessEnvironment(Environment(QStringLiteral("offscreen"), config.path()));
    program.start(path, arguments);
    ASSERT_TRUE(program.waitForStarted(5000));
    EXPECT_FALSE(program.waitForFinished(2600)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(5000);
}

TEST(ExecutableTest, WindowStartsAndKeepsRunning)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("-Embedding")}})
        ExpectWindowKeepsRunning(QStringLiteral(QUARNEL1_PATH), arguments);
}

// With no screen to reach, the window is refused in a sentence instead of Qt's abort.
TEST(ExecutableTest, WithoutAScreenTheWindowSaysSoAndEnds)
{
    for (const QString& display : {QString(), QStringLiteral(":97")}) {
        QTemporaryDir config;
        QProcess program;
        QProcessEnvironment env = Environment(QString(), config.path());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUARNEL1_PATH), {});
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(err.startsWith(QStringLiteral("quarnel1: "))) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("--stars"))) << err.toStdString();
    }
}

// The export's start-up time is mostly the dynamic linker's: the command line loads neither
// Qt Widgets nor PrintSupport, not even through a plugin, while the window does.
TEST(ExecutableTest, ExportLoadsNeitherWidgetsNorPrintSupport)
{
    QTemporaryDir folder;
    auto loadedBy = [&](const QStringList& arguments) {
        QProcessEnvironment env = Environment(QStringLiteral("offscreen"), folder.path());
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUARNEL1_PATH), arguments);
        if (!program.waitForFinished(3000)) {
            program.kill();
            program.waitForFinished(5000);
        }
        return QString::fromLocal8Bit(program.readAllStandardError());
    };
    const QString exporting = loadedBy({QStringLiteral("--export"), folder.filePath(QStringLiteral("r.pdf"))});
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("r.pdf"))).size() > 0);
    EXPECT_TRUE(exporting.contains(QStringLiteral("file=libQt6Gui.so")));
    EXPECT_FALSE(exporting.contains(QStringLiteral("libQt6Widgets.so")));
    EXPECT_FALSE(exporting.contains(QStringLiteral("libQt6PrintSupport.so")));

    const QString window = loadedBy({});
    EXPECT_TRUE(window.contains(QStringLiteral("quarnel1-window.so")));
    EXPECT_TRUE(window.contains(QStringLiteral("file=libQt6Widgets.so")));
    EXPECT_TRUE(window.contains(QStringLiteral("file=libQt6PrintSupport.so")));
}

// An executable copied away from its window module still runs the command line, and says
// why the window does not open instead of crashing.
TEST(ExecutableTest, WithoutItsWindowModuleTheWindowIsRefusedAndTheCommandLineWorks)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("quarnel1"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARNEL1_PATH), copy));

    QProcess window;
    window.setProcessEnvironment(Environment(QStringLiteral("offscreen"), folder.path()));
    window.start(copy, {});
    ASSERT_TRUE(window.waitForFinished(10000));
    EXPECT_EQ(window.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(window.exitCode(), 1);
    const QString error = QString::fromUtf8(window.readAllStandardError());
    EXPECT_TRUE(error.startsWith(QStringLiteral("quarnel1: la fenêtre ne peut pas être ouverte : quarnel1-window.so")))
        << error.toStdString();

    QProcess stars;
    stars.setProcessEnvironment(Environment(QStringLiteral("offscreen"), folder.path()));
    stars.start(copy, {QStringLiteral("--stars")});
    ASSERT_TRUE(stars.waitForFinished(10000));
    EXPECT_EQ(stars.exitCode(), 0) << stars.readAllStandardError().toStdString();
    EXPECT_TRUE(stars.readAllStandardOutput().startsWith("{\"year\":"));
}

TEST(ExecutableTest, InstallPutsTheProgramItsIconAndItsDesktopEntryInPlace)
{
    QTemporaryDir prefix;
    // The executable is build/bin/quarnel1.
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

    QSettings desktop(root.filePath(QStringLiteral("share/applications/org.quarnel.Quarnel.desktop")), QSettings::IniFormat);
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

    // Its window module is installed and found from there.
    ExpectWindowKeepsRunning(program.absoluteFilePath(), {});
}

}  // namespace
