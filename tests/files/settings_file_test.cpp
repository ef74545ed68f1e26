// The framework's settings file: its name and place, its plain INI text, files written by
// earlier versions or by hand (kept line for line, written only when a value changes), its
// bounds, the reasons it cannot be written, its lock and writers in parallel.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QElapsedTimer>
#include <QFileInfo>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <optional>
#include <thread>

#include "PrinterCalibration.h"
#include "ProfileSettings.h"
#include "ProfileText.h"
#include "file_test_support.h"
#include "scoped_state.h"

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
        m_configHome.emplace("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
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
    // Until the test is done, however it ends; then as it was.
    std::optional<ScopedVariable> m_configHome;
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
    EXPECT_EQ(Text(), QStringLiteral("[Other]\nKey=1\n[Recent File List]\nFile1=/z\n"));
}

TEST_F(SettingsTest, AnEntryOfItsOwnSectionKeepsTheRestOfTheFile)
{
    Write("[Recent File List]\nFile1=/a\n");
    EXPECT_EQ(GetProfileString("Lieu", "Longitude"), QString());
    ASSERT_TRUE(WriteProfileString("Lieu", "Longitude", "-70.65"));
    ASSERT_TRUE(WriteProfileString("Lieu", "Latitude", "-33.45"));
    EXPECT_EQ(Text(), QStringLiteral("[Recent File List]\nFile1=/a\n\n[Lieu]\nLongitude=-70.65\nLatitude=-33.45\n"));
    EXPECT_EQ(GetProfileString("Lieu", "Longitude"), QStringLiteral("-70.65"));
    // The framework's own save leaves the section alone.
    ASSERT_TRUE(SaveProfileSettings({{"/b"}, 0}));
    EXPECT_EQ(GetProfileString("Lieu", "Latitude"), QStringLiteral("-33.45"));
    EXPECT_EQ(LoadProfileSettings(4).recentFiles, QStringList{"/b"});
}

// The sky window's place: section "Lieu", its numbers as the fields write them back, the zone's
// name; what is no number, or too large a one, leaves the kept value as it was.
TEST_F(SettingsTest, TheSkyWindowsPlaceAndZone)
{
    Write("; kept by hand\n[Lieu]\nLatitude=-33.45\nFuseau=America/Santiago\n");
    const SkyPlaceSettings kept = LoadSkyPlace();
    EXPECT_EQ(kept.longitude, QString());
    EXPECT_EQ(kept.latitude, QStringLiteral("-33.45"));
    EXPECT_EQ(kept.zone, QStringLiteral("America/Santiago"));

    SaveSkyPlace(QStringLiteral(" 2,350 "), QStringLiteral("48°51'"));
    EXPECT_EQ(Text(), QStringLiteral("; kept by hand\n[Lieu]\nLatitude=-33.45\nFuseau=America/Santiago\nLongitude=2.35\n"));
    SaveSkyPlace(QStringLiteral("1") + QString(400, QLatin1Char('0')), QStringLiteral("48.8566"));
    SaveSkyZone(QStringLiteral("Europe/Paris"));
    EXPECT_EQ(Text(), QStringLiteral("; kept by hand\n[Lieu]\nLatitude=48.8566\nFuseau=Europe/Paris\nLongitude=2.35\n"));
    // The machine's zone is kept as an empty name.
    SaveSkyZone(QString());
    EXPECT_EQ(LoadSkyPlace().zone, QString());
    EXPECT_EQ(LoadSkyPlace().longitude, QStringLiteral("2.35"));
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

// The user's file, with comments, sections in an order of its own and entries the program
// does not know: closing the window with nothing changed leaves it as it was, not even
// rewritten; a changed value changes its own line and nothing else.
TEST_F(SettingsTest, WrittenOnlyWhenAValueChangesAndOnlyThatLine)
{
    const QByteArray text = "; mes réglages\r\n[Lieu]\r\nLongitude = 2.35\r\n# Paris\r\nLatitude=48.85\r\n\r\n"
                            "[Recent File List]\r\nFile1=/b.qnl\r\nFile2=/a.qnl\r\n[Autre]\r\nclé=valeur\r\n";
    Write(text);
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(ProfilePath()).constData(), &before), 0);
    const ProfileSettings read = LoadProfileSettings(4);
    EXPECT_EQ(read.recentFiles, (QStringList{"/b.qnl", "/a.qnl"}));
    ASSERT_TRUE(SaveProfileSettings(read));
    ASSERT_TRUE(WriteProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude"), QStringLiteral("2.35")));
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(ProfilePath()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten";
    EXPECT_EQ(Text().toUtf8(), text);

    ASSERT_TRUE(SaveProfileSettings({{"/c.qnl", "/b.qnl"}, 2}));
    ASSERT_TRUE(WriteProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude"), QStringLiteral("-33.45")));
    EXPECT_EQ(Text().toUtf8(), QByteArray("; mes réglages\r\n[Lieu]\r\nLongitude = 2.35\r\n# Paris\r\nLatitude=-33.45\r\n\r\n"
                                          "[Recent File List]\r\nFile1=/c.qnl\r\nFile2=/b.qnl\r\n[Autre]\r\nclé=valeur\r\n"
                                          "\n[Settings]\nPreviewPages=2\n"));
}

// A recent file whose name is not UTF-8 cannot be shown as it is: it is passed over, and left in
// the file as it was, never rewritten into another name.
TEST_F(SettingsTest, ARecentFileThatIsNotUtf8IsPassedOverAndKept)
{
    const QByteArray text = "[Recent File List]\nFile1=/tmp/p\xe9.qnl\nFile2=/b.qnl\n";
    Write(text);
    const ProfileSettings read = LoadProfileSettings(4);
    EXPECT_EQ(read.recentFiles, QStringList{"/b.qnl"});
    ASSERT_TRUE(SaveProfileSettings(read));
    QFile file(ProfilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
}

// Bounds: a value too long to be a setting reads as missing and is not written; a file too
// large to be settings is neither read nor replaced (and reading it costs nothing).
TEST_F(SettingsTest, TooLongAValueOrTooLargeAFileIsPassedOver)
{
    Write("[Lieu]\nLongitude=" + QByteArray(10 << 20, '1') + "\nLatitude=48.85\n");
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude")), QString());
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude")), QString());
    EXPECT_TRUE(LoadProfileSettings(4).recentFiles.isEmpty());
    EXPECT_FALSE(SaveProfileSettings({{"/a"}, 1}));
    EXPECT_EQ(QFileInfo(ProfilePath()).size(), (10 << 20) + 33);

    Write("[Lieu]\nLongitude=" + QByteArray(ProfileText::kMaxLineBytes, '1') + "\nLatitude=48.85\n");
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude")), QString());
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude")), QStringLiteral("48.85"));
    EXPECT_FALSE(WriteProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude"), QString(ProfileText::kMaxLineBytes, '2')));
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude")), QStringLiteral("48.85"));
}

// The text: which lines are entries, where a new entry goes, and that the bytes come back as
// they were given.
TEST(SettingsText, LinesThatAreEntriesAndWhereNewOnesGo)
{
    const struct {
        const char* text;
        const char* section;
        const char* name;
        std::optional<QByteArray> value;
        const char* afterSetting;  // the text once the entry is set to "v"
    } cases[] = {
        {"[g]\nk=1\n", "g", "k", "1", "[g]\nk=v\n"},
        {"top = 1 \n[ g ]\n k = v = w \n", "g", "k", "v = w", "top = 1 \n[ g ]\nk=v\n"},
        {"[g]\n=1\n;k=3\n#k=4\nsans signe\n", "g", "k", std::nullopt, "[g]\nk=v\n=1\n;k=3\n#k=4\nsans signe\n"},
        {"[g]\na=1\n; fin\n[h]\nk=2", "g", "k", std::nullopt, "[g]\na=1\nk=v\n; fin\n[h]\nk=2"},
        {"[h]\nk=2", "g", "k", std::nullopt, "[h]\nk=2\n\n[g]\nk=v\n"},
        {"", "g", "k", std::nullopt, "[g]\nk=v\n"},
        {"[G]\nk=1\n", "g", "k", std::nullopt, "[G]\nk=1\n\n[g]\nk=v\n"},
        // A byte-order mark is kept, and the first section is still one.
        {"\xEF\xBB\xBF[g]\r\nk=1\r\n", "g", "k", "1", "\xEF\xBB\xBF[g]\r\nk=v\r\n"},
        {"\xEF\xBB\xBF", "g", "k", std::nullopt, "\xEF\xBB\xBF[g]\nk=v\n"},
        // An entry there twice, in one section or in two of that name: both take the value.
        {"[g]\nk=1\nk=2\n[h]\nk=3\n[g]\nk=4\n", "g", "k", "1", "[g]\nk=v\nk=v\n[h]\nk=3\n[g]\nk=v\n"},
        {"[g]\nk=v\nk=2\n", "g", "k", "v", "[g]\nk=v\nk=v\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ProfileText text{QByteArray(c.text)};
        EXPECT_EQ(text.Text(), QByteArray(c.text));
        EXPECT_EQ(text.Value(c.section, c.name), c.value);
        EXPECT_TRUE(text.SetValue(c.section, c.name, "v"));
        EXPECT_FALSE(text.SetValue(c.section, c.name, "v"));
        EXPECT_EQ(text.Text(), QByteArray(c.afterSetting));
        EXPECT_EQ(ProfileText(text.Text()).Value(c.section, c.name), QByteArray("v"));
        EXPECT_TRUE(text.Remove(c.section, c.name));
        EXPECT_EQ(ProfileText(text.Text()).Value(c.section, c.name), std::nullopt);
    }
}

// What an update of the file says when it cannot be made, and that the thing in the file's
// place is left as it was.
TEST_F(SettingsTest, AFileThatCannotBeWrittenSaysWhyAndStaysAsItWas)
{
    const QString path = ProfilePath();
    const QString other = m_config.filePath(QStringLiteral("autre.ini"));
    const QByteArray otherBytes = "[Lieu]\nLongitude=0\n";
    const struct {
        const char* what;
        std::function<bool()> make;
        const char* reason;  // after "le fichier de réglages «\u00a0path\u00a0» "
    } cases[] = {
        {"a folder", [&] { return QDir().mkpath(path); }, "ne peut pas être lu\u00a0: c'est un dossier"},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         "ne peut pas être lu\u00a0: ce n'est pas un fichier ordinaire"},
        {"2 MiB", [&] { WriteBytes(path, QByteArray(2 << 20, ';')); return true; },
         "ne peut pas être lu\u00a0: il dépasse 1048576\u00a0octets, ce ne sont pas des réglages"},
        {"/dev/null", [&] { return QFile::link(QStringLiteral("/dev/null"), path); },
         "ne peut pas être lu\u00a0: ce n'est pas un fichier ordinaire"},
        {"a link loop", [&] { return MakeLinkLoop(path); },
         "ne peut pas être lu\u00a0: trop de liens symboliques à suivre (une boucle de liens\u00a0?)"},
        {"a link to nothing", [&] { return QFile::link(other, path); },
         "n'a pas pu être écrit\u00a0: c'est un lien symbolique vers un fichier qui n'existe pas, il n'est pas suivi"},
        // As root, a file another user owns; otherwise, one of the system's.
        {"a link to another user's file",
         [&] {
             if (::geteuid() != 0)
                 return QFile::link(QStringLiteral("/etc/passwd"), path);
             WriteBytes(other, otherBytes);
             return ::chown(QFile::encodeName(other).constData(), OrdinaryUser::kNobody, OrdinaryUser::kNobody) == 0
                 && QFile::link(other, path);
         },
         "n'a pas pu être écrit\u00a0: c'est un lien symbolique vers un fichier qui n'appartient pas à cet utilisateur, "
         "il n'est pas suivi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        QStringList before = Entries(m_config.path());
        before.removeAll(QFileInfo(path).fileName() + QStringLiteral(".lock"));
        const QFileInfo linked = QFileInfo(path).isSymLink() ? QFileInfo(QFileInfo(path).symLinkTarget()) : QFileInfo();
        const QByteArray linkedBytes = linked.isFile() ? ReadBytes(linked.filePath()) : QByteArray();
        const bool otherThere = QFileInfo::exists(other);
        QString reason;
        EXPECT_FALSE(UpdateProfileText([](ProfileText& text) { return text.SetValue("Lieu", "Longitude", "2.35"); }, &reason));
        EXPECT_EQ(reason, QStringLiteral("le fichier de réglages «\u00a0%1\u00a0» %2").arg(path, QString::fromUtf8(c.reason)));
        QStringList after = Entries(m_config.path());
        after.removeAll(QFileInfo(path).fileName() + QStringLiteral(".lock"));
        EXPECT_EQ(after, before);
        if (linked.isFile()) {
            EXPECT_EQ(ReadBytes(linked.filePath()), linkedBytes);
        }
        EXPECT_EQ(QFileInfo::exists(other), otherThere);
        // The command line's calibration gives the same reason.
        QString calibrated;
        EXPECT_FALSE(SavePrinterCalibration(QStringLiteral("Laser"), PrinterCalibration{1.01, 0.99}, &calibrated));
        EXPECT_EQ(calibrated, reason);
        QDir(path).removeRecursively();
        for (const QString& name : {path, path + QStringLiteral(".autre"), other})
            QFile::remove(name);
    }
}

// A file of the user's that is read-only, and one in a read-only folder: neither is replaced,
// and the reason says which. Run as an ordinary user, as root may write any file.
TEST_F(SettingsTest, AReadOnlyFileOrFolderIsNotReplaced)
{
    const QString path = ProfilePath();
    const QByteArray text = "[Lieu]\nLongitude=0\n";
    WriteBytes(path, text);
    const QByteArray folder = QFile::encodeName(m_config.path()), file = QFile::encodeName(path);
    const auto calibrate = [](const std::optional<PrinterCalibration>& calibration, QString* reason) {
        const OrdinaryUser user;
        EXPECT_FALSE(user.Failed());
        return SavePrinterCalibration(QStringLiteral("Laser"), calibration, reason);
    };
    // The ordinary user may work in the folder, but not write the file.
    ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
    ASSERT_EQ(::chmod(file.constData(), 0444), 0);
    QString reason;
    EXPECT_FALSE(calibrate(PrinterCalibration{1.01, 0.99}, &reason));
    EXPECT_EQ(reason, QStringLiteral("le fichier de réglages «\u00a0%1\u00a0» n'a pas pu être écrit\u00a0: le fichier est protégé en écriture").arg(path));
    EXPECT_EQ(ReadBytes(path), text);

    // Neither the file nor its lock may be made in the folder.
    QFile::remove(path + QStringLiteral(".lock"));
    ASSERT_EQ(::chmod(file.constData(), 0666), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    EXPECT_FALSE(calibrate(PrinterCalibration{1.01, 0.99}, &reason));
    EXPECT_EQ(reason, QStringLiteral("le fichier de réglages «\u00a0%1\u00a0» n'a pas pu être écrit\u00a0: son verrou «\u00a0%1.lock\u00a0» ne peut pas "
                                     "être ouvert (accès refusé)")
                          .arg(path));
    // Nothing to change: nothing to write, and no failure.
    EXPECT_TRUE(calibrate(std::nullopt, &reason)) << reason.toStdString();
    ASSERT_EQ(::chmod(folder.constData(), 0700), 0);
    EXPECT_EQ(ReadBytes(path), text);
}

// A full disk, as the writer sees it: every byte refused, or the file cut at 1 KiB. The old
// file stays whole, no temporary file is left, and the reason is said.
TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    const QByteArray text = "[Lieu]\nLongitude=2.35\n; " + QByteArray(3000, 'x') + "\n";
    WriteBytes(ProfilePath(), text);
    for (const rlim_t limit : {rlim_t(0), rlim_t(1024)}) {
        SCOPED_TRACE(limit);
        QString reason;
        bool saved = true;
        {
            const FileSizeLimit full(limit);
            saved = SavePrinterCalibration(QStringLiteral("Laser"), PrinterCalibration{1.01, 0.99}, &reason);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(reason, QStringLiteral("le fichier de réglages «\u00a0%1\u00a0» n'a pas pu être écrit\u00a0: écriture impossible "
                                         "(fichier trop grand pour cet emplacement)")
                              .arg(ProfilePath()));
        EXPECT_EQ(ReadBytes(ProfilePath()), text);
        EXPECT_EQ(Entries(m_config.path()), (QStringList{"shell_settings_test.ini", "shell_settings_test.ini.lock"}));
    }
}

// The file's size limit: a change that would pass it is refused (the file just under it kept
// as it was); a file at the limit is still read and may be made smaller; one past it is
// neither, and its calibrations read as unreadable, not as missing.
TEST_F(SettingsTest, AChangeMayNotPushTheFilePastItsLimit)
{
    const QByteArray head = "[Printer Calibration]\nLaser=1.01 0.99\n;";
    const auto fileOf = [&head](qint64 size) { return head + QByteArray(size - head.size() - 1, 'x') + '\n'; };
    const QByteArray justUnder = fileOf(kMaxProfileBytes - 10);
    WriteBytes(ProfilePath(), justUnder);
    QString reason;
    EXPECT_FALSE(SavePrinterCalibration(QStringLiteral("Jet"), PrinterCalibration{1.02, 0.98}, &reason));
    EXPECT_EQ(reason, QStringLiteral("le fichier de réglages «\u00a0%1\u00a0» n'a pas pu être écrit\u00a0: la modification le porterait "
                                     "au-delà de 1048576\u00a0octets")
                          .arg(ProfilePath()));
    EXPECT_EQ(ReadBytes(ProfilePath()), justUnder);

    WriteBytes(ProfilePath(), fileOf(kMaxProfileBytes));
    EXPECT_EQ(StoredPrinterCalibration(QStringLiteral("Laser")).Applied(), (PrinterCalibration{1.01, 0.99}));
    EXPECT_TRUE(SavePrinterCalibration(QStringLiteral("Laser"), std::nullopt, &reason)) << reason.toStdString();
    EXPECT_EQ(StoredPrinterCalibration(QStringLiteral("Laser")).state, StoredCalibration::State::None);

    WriteBytes(ProfilePath(), fileOf(kMaxProfileBytes + 1));
    EXPECT_EQ(StoredPrinterCalibration(QStringLiteral("Laser")).state, StoredCalibration::State::Unreadable);
    EXPECT_EQ(StoredPrinterCalibration(QStringLiteral("Jet")).state, StoredCalibration::State::Unreadable);
    EXPECT_FALSE(SavePrinterCalibration(QStringLiteral("Laser"), std::nullopt, &reason));
    EXPECT_EQ(QFileInfo(ProfilePath()).size(), kMaxProfileBytes + 1);
}

// XDG's rule: a relative XDG_CONFIG_HOME is not a folder to use, and with no home at all none
// is guessed (a root run would otherwise write /.config).
TEST_F(SettingsTest, TheFolderFollowsXdgAndNoHomeIsGuessed)
{
    QTemporaryDir otherHome, elsewhere;
    ASSERT_TRUE(otherHome.isValid() && elsewhere.isValid());
    const ScopedCurrentFolder current(elsewhere.path());
    ASSERT_TRUE(current.Entered());
    const ScopedVariable home("HOME", QFile::encodeName(otherHome.path()));
    qputenv("XDG_CONFIG_HOME", "relatif");
    const QString inHome = QDir(otherHome.path()).filePath(QStringLiteral(".config/shell_settings_test.ini"));
    EXPECT_EQ(ProfilePath(), inHome);
    EXPECT_TRUE(WriteProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude"), QStringLiteral("2.35")));
    EXPECT_EQ(ReadBytes(inHome), QByteArray("[Lieu]\nLongitude=2.35\n"));
    EXPECT_EQ(Entries(elsewhere.path()), QStringList());

    const QString refusal = QStringLiteral("les réglages n'ont pas de dossier\u00a0: ni XDG_CONFIG_HOME ni HOME ne donnent un chemin "
                                           "absolu, et aucun dossier personnel n'est deviné à leur place");
    for (const char* noHome : {"", "maison"}) {
        SCOPED_TRACE(noHome);
        if (*noHome == '\0')
            qunsetenv("HOME");
        else
            qputenv("HOME", noHome);
        EXPECT_EQ(ProfilePath(), QString());
        QString reason;
        EXPECT_FALSE(UpdateProfileText([](ProfileText& text) { return text.SetValue("Lieu", "Longitude", "0"); }, &reason));
        EXPECT_EQ(reason, refusal);
        EXPECT_FALSE(ReadProfileText(&reason).has_value());
        EXPECT_EQ(reason, refusal);
        EXPECT_EQ(StoredPrinterCalibration(QStringLiteral("Laser")).state, StoredCalibration::State::None);
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.config/shell_settings_test.ini")));
        EXPECT_EQ(Entries(elsewhere.path()), QStringList());
    }
}

// Another process in the middle of a change holds the lock: a change waits for it, and gives up
// after ten seconds with its reason, the file as it was.
TEST_F(SettingsTest, AChangeWaitsForTheLockAndGivesUpAfterTenSeconds)
{
    WriteBytes(ProfilePath(), "[Lieu]\nLongitude=2.35\n");
    const int held = ::open(QFile::encodeName(ProfilePath() + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::thread release([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::flock(held, LOCK_UN);
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(WriteProfileString(QStringLiteral("Lieu"), QStringLiteral("Latitude"), QStringLiteral("48.85")));
    EXPECT_GE(waited.elapsed(), 250);
    release.join();

    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    waited.restart();
    QString reason;
    EXPECT_FALSE(SavePrinterCalibration(QStringLiteral("Laser"), PrinterCalibration{1.01, 0.99}, &reason));
    EXPECT_GE(waited.elapsed(), 9900);
    EXPECT_LT(waited.elapsed(), 15000);
    EXPECT_EQ(reason, QStringLiteral("le fichier de réglages «\u00a0%1\u00a0» n'a pas pu être écrit\u00a0: un autre programme le modifie "
                                     "depuis 10\u00a0s")
                          .arg(ProfilePath()));
    EXPECT_EQ(ReadBytes(ProfilePath()), QByteArray("[Lieu]\nLongitude=2.35\nLatitude=48.85\n"));
    ::close(held);
}

// Processes calibrating printers while this one, as the window does, keeps its recent files
// and its place: each change is made on what the others left, and none is lost.
TEST_F(SettingsTest, WritersInParallelLoseNoChange)
{
    WriteBytes(ProfilePath(), "; à moi\n");
    constexpr int kWriters = 16, kRounds = 5, kOwnRounds = 20;
    const auto queue = [](int i) { return QStringLiteral("imprimante %1").arg(i); };
    const auto factors = [](int i, int round) { return PrinterCalibration{1.0 + 0.001 * round, 1.0 - 0.001 * i}; };
    std::vector<pid_t> writers;
    for (int i = 0; i < kWriters; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool saved = true;
            for (int round = 1; round <= kRounds; ++round)
                saved = SavePrinterCalibration(queue(i), factors(i, round)) && saved;
            ::_exit(saved ? 0 : 1);
        }
        writers.push_back(pid);
    }
    for (int round = 0; round < kOwnRounds; ++round) {
        EXPECT_TRUE(SaveProfileSettings({{QStringLiteral("/r%1.qnl").arg(round)}, 0}));
        EXPECT_TRUE(WriteProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude"), QString::number(round)));
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const ProfileText text(ReadBytes(ProfilePath()));
    EXPECT_TRUE(text.Text().startsWith("; à moi\n"));
    for (int i = 0; i < kWriters; ++i) {
        SCOPED_TRACE(i);
        const std::optional<PrinterCalibration> stored = ReadPrinterCalibration(text, queue(i)).Applied();
        ASSERT_TRUE(stored.has_value());
        EXPECT_NEAR(stored->x, factors(i, kRounds).x, 1e-12);
        EXPECT_NEAR(stored->y, factors(i, kRounds).y, 1e-12);
    }
    EXPECT_EQ(LoadProfileSettings(4).recentFiles, QStringList{QStringLiteral("/r%1.qnl").arg(kOwnRounds - 1)});
    EXPECT_EQ(GetProfileString(QStringLiteral("Lieu"), QStringLiteral("Longitude")), QString::number(kOwnRounds - 1));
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
