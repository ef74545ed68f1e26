// What the build makes and leaves: the picture drawing writes only into its output folder
// (neither the temporary folder nor the home gets Qt's runtime folder or fontconfig's cache),
// the icons come out at their sizes, and run.sh says nothing but the program's own output when
// the program is up to date.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// program with HOME and TMPDIR in folders of the test's, and no runtime or cache folder set.
ToolRun RunIn(const QString& program, const QStringList& arguments, const QString& home, const QString& temporary)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), temporary);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ToolRun run;
    run.finished = process.waitForFinished(60000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QStringList Contents(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

class BuildOutputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir().mkpath(Home()));
        ASSERT_TRUE(QDir().mkpath(Temporary()));
    }
    QString Home() const { return m_folder.filePath(QStringLiteral("home")); }
    QString Temporary() const { return m_folder.filePath(QStringLiteral("tmp")); }
    QString Output() const { return m_folder.filePath(QStringLiteral("out")); }

    QTemporaryDir m_folder;
};

TEST_F(BuildOutputs, PictureDrawingWritesOnlyIntoItsOutputFolder)
{
    const ToolRun run = RunIn(QStringLiteral(RENDER_PICTURES_PATH), {QStringLiteral(QUARNEL_IMAGES), Output()}, Home(), Temporary());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QByteArray());
    EXPECT_EQ(Contents(Home()), QStringList());
    EXPECT_EQ(Contents(Temporary()), QStringList());
    EXPECT_TRUE(QFileInfo(QDir(Output()).filePath(QStringLiteral("toolbar128.rgba"))).size() > 0);
}

TEST_F(BuildOutputs, IconsAreDrawnAtTheirSizeOnTransparency)
{
    for (const int side : {48, 256}) {
        SCOPED_TRACE(side);
        const QString icon = QDir(Output()).filePath(QStringLiteral("%1/quarnel1.png").arg(side));
        const ToolRun run = RunIn(QStringLiteral(RENDER_PICTURES_PATH),
                              {QStringLiteral("--icon"), QStringLiteral(QUARNEL_IMAGES "/quarnel1.svg"), QString::number(side), icon},
                              Home(), Temporary());
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, QByteArray());
        const QImage image(icon);
        EXPECT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255);
    }
    EXPECT_EQ(Contents(Home()), QStringList());
    EXPECT_EQ(Contents(Temporary()), QStringList());
}

// The build folder is the one these tests were built in, up to date by now: run.sh finds
// nothing to do, says nothing, and the program's own output is all there is.
TEST_F(BuildOutputs, RunScriptIsQuietWhenTheProgramIsUpToDate)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUARNEL_BUILD_FOLDER"), QStringLiteral(QUARNEL_BUILD_FOLDER));
    for (int i = 0; i < 2; ++i) {
        QProcess script;
        script.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        script.start(QStringLiteral(QUARNEL_SOURCE_DIR "/run.sh"), {QStringLiteral("--version")});
        ASSERT_TRUE(script.waitForFinished(60000));
        std::printf("run.sh --version: %lld ms\n", static_cast<long long>(clock.elapsed()));
        EXPECT_EQ(script.exitCode(), 0);
        EXPECT_EQ(script.readAllStandardError(), QByteArray());
        EXPECT_TRUE(script.readAllStandardOutput().startsWith("quarnel1 "));
    }
}

}  // namespace
