// The framework's settings file: its name and place, its plain INI text, files written by
// earlier versions, and a folder where it cannot be written.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QBuffer>

#include "ProfileSettings.h"
#include "file_test_support.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "shell_settings_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* const application = new QCoreApplication(argc, argv);
        (void)application;
        ASSERT_TRUE(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    QString Text() const
    {
        QFile file(ProfilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void Write(const QByteArray& text) const
    {
        QFile file(ProfilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_config;
};

TEST_F(SettingsTest, NamedAfterTheExecutableInTheConfigurationFolder)
{
    EXPECT_EQ(ProfilePath(), QDir(m_config.path()).filePath(QStringLiteral("shell_settings_test.ini")));
}

TEST_F(SettingsTest, WrittenAsPlainSectionsAndEntries)
{
    const struct {
        ProfileSettings settings;
        const char* text;
    } cases[] = {
        {{{"/home/a b/x.qnl", "/y"}, 0}, "[Recent File List]\nFile1=/home/a b/x.qnl\nFile2=/y\n"},
        {{{"/y"}, 3}, "[Recent File List]\nFile1=/y\n\n[Settings]\nPreviewPages=3\n"},
        {{{"/é/ü.qnl"}, 0}, "[Recent File List]\nFile1=/é/ü.qnl\n"},
    };
    for (const auto& c : cases) {
        QFile::remove(ProfilePath());
        ASSERT_TRUE(SaveProfileSettings(c.settings));
        EXPECT_EQ(Text(), QString::fromUtf8(c.text));
        const ProfileSettings read = LoadProfileSettings(4);
        EXPECT_EQ(read.recentFiles, c.settings.recentFiles);
        EXPECT_EQ(read.previewPages, c.settings.previewPages);
    }
}

TEST_F(SettingsTest, SavingReplacesTheListAndKeepsOtherSections)
{
    Write("[Other]\nKey=1\n[Recent File List]\nFile1=/a\nFile2=/b\nFile3=/c\n");
    ASSERT_TRUE(SaveProfileSettings({{"/z"}, 0}));
    EXPECT_EQ(Text(), QStringLiteral("[Other]\nKey=1\n\n[Recent File List]\nFile1=/z\n"));
}

TEST_F(SettingsTest, AnEntryOfItsOwnSectionKeepsTheRestOfTheFile)
{
    Write("[Recent File List]\nFile1=/a\n");
    EXPECT_EQ(GetProfileString("Lieu", "Longitude"), QString());
    ASSERT_TRUE(WriteProfileString("Lieu", "Longitude", "-70.65"));
    ASSERT_TRUE(WriteProfileString("Lieu", "Latitude", "-33.45"));
    EXPECT_EQ(Text(), QStringLiteral("[Lieu]\nLatitude=-33.45\nLongitude=-70.65\n\n[Recent File List]\nFile1=/a\n"));
    EXPECT_EQ(GetProfileString("Lieu", "Longitude"), QStringLiteral("-70.65"));
    // The framework's own save leaves the section alone.
    ASSERT_TRUE(SaveProfileSettings({{"/b"}, 0}));
    EXPECT_EQ(GetProfileString("Lieu", "Latitude"), QStringLiteral("-33.45"));
    EXPECT_EQ(LoadProfileSettings(4).recentFiles, QStringList{"/b"});
}

TEST_F(SettingsTest, ReadsFilesOfEarlierVersionsAndKeepsAtMostTheMaximum)
{
    Write("; written elsewhere\r\n[Recent File List]\r\nFile1 = C:\\a.qnl\r\nFile3=/c\r\nFile2=/b\r\nFile5=/e\r\n"
          "[Settings]\r\nPreviewPages=2\r\n");
    const ProfileSettings read = LoadProfileSettings(4);
    EXPECT_EQ(read.recentFiles, (QStringList{"C:\\a.qnl", "/b", "/c"}));
    EXPECT_EQ(read.previewPages, 2);
    EXPECT_EQ(LoadProfileSettings(2).recentFiles, (QStringList{"C:\\a.qnl", "/b"}));
}

TEST_F(SettingsTest, MissingFileReadsAsEmpty)
{
    const ProfileSettings read = LoadProfileSettings(4);
    EXPECT_TRUE(read.recentFiles.isEmpty());
    EXPECT_EQ(read.previewPages, 0);
}

// Entries are named as QSettings names them (parts between slashes, trimmed, none empty);
// entries without a name, or with one that begins as a comment or a section does, are passed
// over, since written back they would not read as the same entry.
TEST(SettingsText, EntriesAreNamedAsQtNamesThem)
{
    const std::pair<const char*, QSettings::SettingsMap> cases[] = {
        {"[Recent File List]\nFile1=/a.qnl\n", {{"Recent File List/File1", "/a.qnl"}}},
        {"top = 1 \n[ g ]\n k = v = w \n", {{"top", "1"}, {"g/k", "v = w"}}},
        {"[/a//b/]\n/c/ = 2\n", {{"a/b/c", "2"}}},
        {"[g]\n=1\n / =2\n;x=3\nsans signe\n", {}},
        {"[g]\nk/;x=1\nk/[x=2]\n[x=3\n", {}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        QBuffer file;
        file.setData(text);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QSettings::SettingsMap read;
        EXPECT_TRUE(ReadProfileText(file, read));
        EXPECT_EQ(read, expected);
    }
}

// A pipe in the settings file's place: neither read (with no writer that would wait for ever)
// nor replaced.
TEST_F(SettingsTest, APipeInItsPlaceIsLeftAlone)
{
    const NamedPipe pipe(ProfilePath());
    ASSERT_TRUE(pipe.Made());
    EXPECT_TRUE(LoadProfileSettings(4).recentFiles.isEmpty());
    EXPECT_FALSE(SaveProfileSettings({{"/a"}, 1}));
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude")), QString());
    EXPECT_FALSE(WriteProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude"), QStringLiteral("2.35")));
    EXPECT_FALSE(QFileInfo(ProfilePath()).isFile());
    EXPECT_FALSE(pipe.HadToUnblock());
}

TEST_F(SettingsTest, FolderThatCannotBeWrittenIsReportedAndHarmless)
{
    qputenv("XDG_CONFIG_HOME", "/proc/quarnel-settings");
    EXPECT_FALSE(SaveProfileSettings({{"/a"}, 1}));
    EXPECT_FALSE(WriteProfileString("Lieu", "Longitude", "2.35"));
    EXPECT_TRUE(LoadProfileSettings(4).recentFiles.isEmpty());
}

}  // namespace
