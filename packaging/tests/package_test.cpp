// The Debian package: made from the build into a private folder, it holds the whole desktop
// program, passes lintian and the desktop's validators, and runs once unpacked. Everything it
// makes and unpacks stays in that folder, which goes with the test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

#include "executable_test_support.h"

namespace {

using namespace executable_test;

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// A tool of the machine's, with HOME, the configuration folder and the temporary folder in
// `home`, so that no user setting reaches it and what it leaves behind (lintian leaves a file
// in the temporary folder each time) goes with the test's folder.
ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& home,
                const QString& workingFolder = QString(), int timeoutMs = 60000)
{
    QProcess process;
    QProcessEnvironment env = Environment(QStringLiteral("offscreen"), home);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), home);
    env.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The folder of the test's own, removed with it: the package made there, a home for the tools,
// and the root the package is unpacked into.
class PackageFolder {
public:
    PackageFolder() : m_made(m_work.isValid() && QDir().mkpath(Home())) {}

    bool Made() const { return m_made; }
    QString Work() const { return m_work.path(); }
    QString Home() const { return m_work.filePath(QStringLiteral("home")); }
    QString Root() const { return m_work.filePath(QStringLiteral("root")); }
    QString Usr() const { return Root() + QStringLiteral("/usr"); }
    QString Path(const QString& name) const { return m_work.filePath(name); }

private:
    QTemporaryDir m_work;
    bool m_made;
};

// The install script that CPack runs, copied into folder: CMake's own ends by writing the list
// of what it installed into the build folder, at a path fixed when the build was configured,
// and the copy writes it into folder instead.
void CopyInstallScript(const QString& folder)
{
    QFile script(QStringLiteral(QUARNEL_BUILD_FOLDER "/cmake_install.cmake"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(script.readAll());
    const QString manifest = QStringLiteral("file(WRITE \"%1/${CMAKE_INSTALL_MANIFEST}\"");
    const QString inBuild = manifest.arg(QStringLiteral(QUARNEL_BUILD_FOLDER));
    ASSERT_EQ(text.count(inBuild), 1) << "where CMake writes its install manifest is not " << inBuild.toStdString();
    text.replace(inBuild, manifest.arg(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile copy(folder + QStringLiteral("/cmake_install.cmake"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    ASSERT_EQ(copy.write(text.toUtf8()), text.toUtf8().size());
}

// The package, made as the README makes it (the build's own CPack configuration), into the
// test's folder; its path in deb.
void MakePackage(const PackageFolder& folder, QString* deb)
{
    const QString install = folder.Path(QStringLiteral("install"));
    ASSERT_NO_FATAL_FAILURE(CopyInstallScript(install));
    // The build's configuration, with the project installed from the script's copy.
    const QString config = folder.Path(QStringLiteral("CPackConfig.cmake"));
    const QByteArray configText = QStringLiteral("include(\"%1/CPackConfig.cmake\")\n"
                                                 "list(REMOVE_AT CPACK_INSTALL_CMAKE_PROJECTS 0)\n"
                                                 "list(INSERT CPACK_INSTALL_CMAKE_PROJECTS 0 \"%2\")\n")
                                      .arg(QStringLiteral(QUARNEL_BUILD_FOLDER), install)
                                      .toUtf8();
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(configText), configText.size());
    file.close();
    const ToolRun cpack = RunTool(QStringLiteral("cpack"),
                                  {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), folder.Work(),
                                   QStringLiteral("--config"), config},
                                  folder.Home(), folder.Work(), 280000);
    ASSERT_EQ(cpack.exitCode, 0) << cpack.out.toStdString() << cpack.err.toStdString();
    const QString arch = RunTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}, folder.Home()).out.trimmed();
    *deb = folder.Path(QStringLiteral("quarnel_%1_%2.deb").arg(QStringLiteral(QUARNEL_VERSION), arch));
    ASSERT_TRUE(QFileInfo::exists(*deb)) << deb->toStdString();
}

QString ControlField(const QString& deb, const char* name, const QString& home)
{
    return RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QString::fromLatin1(name)}, home).out.trimmed();
}

void ExpectControlFields(const QString& deb, const QString& home)
{
    auto field = [&](const char* name) { return ControlField(deb, name, home); };
    EXPECT_EQ(field("Package"), QStringLiteral("quarnel"));
    EXPECT_EQ(field("Section"), QStringLiteral("science"));
    EXPECT_TRUE(field("Maintainer").contains(QRegularExpression(QStringLiteral("^[^<]+ <[^@>]+@[^>]+>$"))))
        << field("Maintainer").toStdString();
    const QString description = field("Description");
    EXPECT_TRUE(description.contains(QStringLiteral("polar finder scope"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("En français : Quarnel dessine le réticule d'un viseur polaire")))
        << description.toStdString();
    // Both halves say the program speaks both languages.
    for (const char* languages : {"speaks French, and English", "parle français, et anglais"})
        EXPECT_TRUE(description.simplified().contains(QString::fromUtf8(languages))) << description.toStdString();
    // The libraries from dpkg-shlibdeps (Qt Widgets only the window module names), the rest by name.
    const QString depends = field("Depends");
    for (const char* package : {"libqt6core6", "libqt6svg6", "libqt6widgets6", "libqt6printsupport6", "libc6",
                                "qt6-translations-l10n", "fonts-dejavu-core", "qt6-wayland"})
        EXPECT_TRUE(depends.contains(QRegularExpression(QStringLiteral("(^|, )%1( |,|$)").arg(QString::fromLatin1(package)))))
            << package << " not in " << depends.toStdString();
}

// lintian finds no error; its warnings and notes are shown.
void ExpectLintianFindsNoError(const QString& deb, const PackageFolder& folder)
{
    const ToolRun lintian = RunTool(QStringLiteral("lintian"), {QStringLiteral("--no-cfg"), QStringLiteral("--display-info"), deb},
                                    folder.Home(), folder.Work(), 280000);
    std::cout << lintian.out.toStdString();
    EXPECT_EQ(lintian.exitCode, 0) << lintian.err.toStdString();
    EXPECT_FALSE(lintian.out.contains(QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)));
}

// Unpacked into a root of its own, every file it lists is there, the program's own among them.
void ExpectUnpackedWhole(const QString& deb, const PackageFolder& folder)
{
    const QString root = folder.Root();
    ASSERT_EQ(RunTool(QStringLiteral("dpkg"), {QStringLiteral("-x"), deb, root}, folder.Home()).exitCode, 0);
    const QStringList listed =
        RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb}, folder.Home()).out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(listed.isEmpty());
    for (const QString& line : listed) {
        const QString path = line.section(' ', -1).mid(1);  // "./usr/..." to "/usr/..."
        EXPECT_TRUE(QFileInfo::exists(root + path)) << path.toStdString();
    }
    const QString appId = QStringLiteral(QUARNEL_APP_ID);
    for (const QString& file : {QStringLiteral("bin/quarnel1"), QStringLiteral("share/man/man1/quarnel1.1.gz"),
                                QStringLiteral("share/man/fr/man1/quarnel1.1.gz"),
                                QStringLiteral("share/quarnel1/translations/quarnel_en.qm"),
                                QStringLiteral("share/applications/%1.desktop").arg(appId),
                                QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId),
                                QStringLiteral("share/mime/packages/quarnel1.xml"),
                                QStringLiteral("share/icons/hicolor/scalable/apps/quarnel1.svg"),
                                QStringLiteral("share/doc/quarnel/copyright"), QStringLiteral("share/doc/quarnel/changelog.gz")})
        EXPECT_TRUE(QFileInfo::exists(folder.Usr() + '/' + file)) << file.toStdString();
    // One maintainer: the package's is the upstream contact of its copyright file.
    const QString maintainer = ControlField(deb, "Maintainer", folder.Home());
    QFile copyright(folder.Usr() + QStringLiteral("/share/doc/quarnel/copyright"));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(copyright.readAll()).contains(QStringLiteral("\nUpstream-Contact: %1\n").arg(maintainer)))
        << maintainer.toStdString();
}

// The unpacked program runs from there: the command line, then its window from its module.
void ExpectUnpackedProgramRuns(const PackageFolder& folder)
{
    const QString program = folder.Usr() + QStringLiteral("/bin/quarnel1");
    const ToolRun version = RunTool(program, {QStringLiteral("--version")}, folder.Home());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("quarnel1 %1 ").arg(QStringLiteral(QUARNEL_VERSION)))) << version.out.toStdString();
    const ToolRun exported = RunTool(program, {QStringLiteral("--export"), QStringLiteral("r.pdf"), QStringLiteral("--focal"), QStringLiteral("300")},
                                     folder.Home(), folder.Work());
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    QFile pdf(folder.Path(QStringLiteral("r.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    ExpectWindowKeepsRunning(program, {QStringLiteral("-Embedding")});
}

// man finds the pages among the root's and shows them without a warning from groff: the
// English one in man1/, the French one in fr/, where man looks under a French locale (read
// here as its own folder: a French locale need not be generated on the machine).
void ExpectManPages(const PackageFolder& folder)
{
    struct ManPage {
        const char* folder;
        const char* name;
        const char* option;
    };
    for (const ManPage& page : {ManPage{"/share/man", "quarnel1 - design and print", "--params FILE"},
                                ManPage{"/share/man/fr", "quarnel1 - dessine et imprime", "--params FICHIER"}}) {
        const ToolRun man = RunTool(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-M"),
                                    folder.Usr() + QString::fromLatin1(page.folder), QStringLiteral("quarnel1")}, folder.Home());
        EXPECT_EQ(man.exitCode, 0) << man.err.toStdString();
        EXPECT_TRUE(man.out.contains(QString::fromUtf8(page.name))) << man.out.toStdString();
        EXPECT_TRUE(man.out.contains(QString::fromLatin1(page.option))) << page.folder;
        EXPECT_EQ(man.err, QString());
    }
}

// The desktop's validators accept the menu entry and the metadata, whose launchable is that
// entry.
void ExpectValidatorsAccept(const PackageFolder& folder)
{
    const QString entry = folder.Usr() + QStringLiteral("/share/applications/%1.desktop").arg(QStringLiteral(QUARNEL_APP_ID));
    const ToolRun desktop = RunTool(QStringLiteral("desktop-file-validate"), {entry}, folder.Home());
    EXPECT_EQ(desktop.exitCode, 0) << desktop.out.toStdString();
    EXPECT_EQ(desktop.out, QString());
    // With the network checks too: no address in the metadata that would not answer.
    const ToolRun appstream = RunTool(QStringLiteral("appstreamcli"), {QStringLiteral("validate-tree"), folder.Root()}, folder.Home());
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out.toStdString() << appstream.err.toStdString();
}

// The MIME database built from the package gives ".qnl" files their type, which the menu
// entry opens.
void ExpectTheMenuEntryOpensParameterFiles(const PackageFolder& folder)
{
    const QString mime = folder.Usr() + QStringLiteral("/share/mime");
    const ToolRun database = RunTool(QStringLiteral("update-mime-database"), {mime}, folder.Home());
    EXPECT_EQ(database.exitCode, 0) << database.err.toStdString();
    QFile globs(mime + QStringLiteral("/globs2"));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(globs.readAll()).contains(QStringLiteral(":application/x-quarnel:*.qnl\n")));
    QFile entry(folder.Usr() + QStringLiteral("/share/applications/%1.desktop").arg(QStringLiteral(QUARNEL_APP_ID)));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray entryText = entry.readAll();
    EXPECT_TRUE(entryText.contains("\nMimeType=application/x-quarnel;\n"));
    // A file opened from the file manager is applied as the parameters dialog would apply it.
    EXPECT_TRUE(entryText.contains("\nExec=quarnel1 --params %f\n"));
}

TEST(ExecutableTest, DebianPackageInstallsAWholeDesktopProgram)
{
    const PackageFolder folder;
    ASSERT_TRUE(folder.Made());
    QString deb;
    ASSERT_NO_FATAL_FAILURE(MakePackage(folder, &deb));

    ExpectControlFields(deb, folder.Home());
    ExpectLintianFindsNoError(deb, folder);
    ASSERT_NO_FATAL_FAILURE(ExpectUnpackedWhole(deb, folder));
    ASSERT_NO_FATAL_FAILURE(ExpectUnpackedProgramRuns(folder));
    ExpectManPages(folder);
    ExpectValidatorsAccept(folder);
    ExpectTheMenuEntryOpensParameterFiles(folder);
}

}  // namespace
