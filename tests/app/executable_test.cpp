// The real executable: the command line without a window takes over before anything of the
// GUI is made, and without loading the window's libraries; the GUI starts and keeps running;
// cmake --install puts the program, its window module, its icon and its desktop entry where a
// Linux desktop finds them (packaging/tests checks the Debian package that holds them).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "PrivateWaylandServer.h"
#include "PrivateXServer.h"
#include "executable_test_support.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace executable_test;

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
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("-Embedding")}})
        ExpectWindowKeepsRunning(QStringLiteral(QUARNEL1_PATH), arguments);
}

// The exit code that --help lists for the window without a screen.
int DocumentedNoScreenCode()
{
    QProcess help;
    help.start(QStringLiteral(QUARNEL1_PATH), {QStringLiteral("--help")});
    help.waitForFinished(10000);
    const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+aucun écran"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = row.match(QString::fromUtf8(help.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// With no screen to reach, the window is refused in two French lines and an exit code of its
// own instead of Qt's abort: no DISPLAY at all; one that names a server socket in a folder of
// this test's own, which nothing else can be listening on; a screen that a private one-screen
// X server does not have; a Wayland compositor that is not there and no DISPLAY.
TEST(ExecutableTest, WithoutAScreenTheWindowSaysSoAndEnds)
{
    const int noScreen = DocumentedNoScreenCode();
    ASSERT_GT(noScreen, 3);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const PrivateXServer server;
    if (server.Skipped())
        GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(server.Started()) << server.Failure().toStdString();
    const QString nowhere = folder.filePath(QStringLiteral("aucun-serveur/X0")) + QStringLiteral(":0");
    struct Case {
        QString display;
        QString wayland;
        QString named;  // what the first line names
    };
    const Case cases[] = {
        {QString(), QString(), QStringLiteral("DISPLAY")},
        {nowhere, QString(), nowhere},
        {server.Display() + QStringLiteral(".1"), QString(), server.Display() + QStringLiteral(".1")},
        {QStringLiteral("unix%1.7").arg(server.Display()), QString(), QStringLiteral("unix%1.7").arg(server.Display())},
        {QString(), QStringLiteral("wayland-absent"), QStringLiteral("wayland-absent")},
        // A newline, an escape sequence or a right-to-left override in the variable is quoted
        // escaped: two lines still, and nothing for the terminal to act on.
        {folder.filePath(QStringLiteral("aucun\nserveur\x1b[2J/X0")) + QStringLiteral(":0"), QString(),
         folder.filePath(QStringLiteral("aucun\\nserveur\\x1B[2J/X0")) + QStringLiteral(":0")},
        {QString(), QStringLiteral("wayland\u202Eabsent"), QStringLiteral("wayland\\u202Eabsent")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.display + ' ' + c.wayland).toStdString());
        QTemporaryDir config;
        QProcess program;
        QProcessEnvironment env = Environment(QString(), config.path());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        if (!c.display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), c.display);
        if (!c.wayland.isEmpty())
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), c.wayland);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUARNEL1_PATH), {});
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), noScreen);
        const QStringList lines = QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("quarnel1: aucun écran : "))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(c.named)) << lines[0].toStdString();
        EXPECT_FALSE(lines[0].contains(QChar(0x1B)) || lines[0].contains(QChar(0x202E))) << lines[0].toStdString();
        for (const char* command : {"--stars", "--export", "--print", "--sky"})
            EXPECT_TRUE(lines[1].contains(QLatin1String(command))) << lines[1].toStdString();
    }
}

// On a Wayland session the window runs on the compositor itself: here a private headless Weston
// and no X server at all to fall back on.
TEST(ExecutableTest, OnWaylandTheWindowRunsOnTheCompositor)
{
    const PrivateWaylandServer compositor;
    if (compositor.Skipped())
        GTEST_SKIP() << "weston is not installed";
    ASSERT_TRUE(compositor.Started()) << compositor.Failure().toStdString();
    QTemporaryDir config;
    QProcess program;
    program.setProcessEnvironment(compositor.ClientEnvironment(Environment(QString(), config.path())));
    ExpectStartsAndKeepsRunning(program, QStringLiteral(QUARNEL1_PATH));
    if (HasFatalFailure())
        return;
    program.terminate();
    program.waitForFinished(5000);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    EXPECT_FALSE(err.contains(QStringLiteral("plugin"), Qt::CaseInsensitive)) << err.toStdString();
}

// QT_QPA_PLATFORM may list window systems for Qt to try in turn: with no compositor, the window
// falls back to the X server named next, as Qt would.
TEST(ExecutableTest, AListOfWindowSystemsFallsBackToOneThatAnswers)
{
    const PrivateXServer server;
    if (server.Skipped())
        GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(server.Started()) << server.Failure().toStdString();
    QTemporaryDir config;
    QProcessEnvironment env = Environment(QStringLiteral("wayland;xcb"), config.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-absent"));
    env.insert(QStringLiteral("DISPLAY"), server.Display());
    QProcess program;
    program.setProcessEnvironment(env);
    ExpectStartsAndKeepsRunning(program, QStringLiteral(QUARNEL1_PATH));
    if (HasFatalFailure())
        return;
    program.terminate();
    program.waitForFinished(5000);
}

// The export's start-up time is mostly the dynamic linker's: --export and --stars load
// neither Qt Widgets nor PrintSupport, not even through a plugin; --print loads them with its
// print module (here it finds no print server), and the window loads them with its own. Only
// --print loads CUPS (and the TLS, Kerberos and Avahi libraries it brings) at start-up.
TEST(ExecutableTest, OnlyPrintAndTheWindowLoadWidgetsAndPrintSupport)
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
    const struct {
        QStringList arguments;
        bool printSupport;
        bool cups;
    } cases[] = {
        {{QStringLiteral("--export"), folder.filePath(QStringLiteral("r.pdf"))}, false, false},
        {{QStringLiteral("--stars")}, false, false},
        {{QStringLiteral("--print")}, true, true},
        {{}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const QString loaded = loadedBy(c.arguments);
        EXPECT_TRUE(loaded.contains(QStringLiteral("file=libQt6Gui.so")));
        EXPECT_EQ(loaded.contains(QStringLiteral("file=libQt6Widgets.so")), c.printSupport);
        EXPECT_EQ(loaded.contains(QStringLiteral("file=libQt6PrintSupport.so")), c.printSupport);
        EXPECT_EQ(loaded.contains(QStringLiteral("file=libcups.so")), c.cups);
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("r.pdf"))).size() > 0);
    EXPECT_TRUE(loadedBy({QStringLiteral("--print")}).contains(QStringLiteral("quarnel1-print.so")));
    EXPECT_TRUE(loadedBy({}).contains(QStringLiteral("quarnel1-window.so")));
}

// The symbols of a binary as nm lists them with these options, demangled.
QStringList Symbols(const QString& binary, const QStringList& options)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), QStringList{QStringLiteral("-C")} + options + QStringList{binary});
    EXPECT_TRUE(nm.waitForFinished(30000));
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Each part links what it uses of core/ and reticle/: the executable exports none of it, a
// module leaves none of it for the executable to give, and the window's record is not in the
// executable at all, so the command line cannot reach it.
TEST(ExecutableTest, ModulesTakeNothingFromTheExecutable)
{
    const QString bin = QFileInfo(QStringLiteral(QUARNEL1_PATH)).absolutePath();
    const QRegularExpression ours(QStringLiteral("ScopeSettings|Reticle|ShowMessageBox|CPainterDC|ParameterFile|"
                                                 "FieldNumber|OffscreenApplication|StarOffsets"));
    auto matching = [&](const QStringList& symbols) { return symbols.filter(ours).join('\n').toStdString(); };
    const QStringList exported = Symbols(QStringLiteral(QUARNEL1_PATH), {QStringLiteral("-D"), QStringLiteral("--defined-only")});
    EXPECT_EQ(matching(exported), "");
    for (const char* module : {"quarnel1-window.so", "quarnel1-print.so"}) {
        SCOPED_TRACE(module);
        const QString path = bin + '/' + QLatin1String(module);
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(matching(Symbols(path, {QStringLiteral("-D"), QStringLiteral("--undefined-only")})), "");
    }
    const QRegularExpression record(QStringLiteral("\\bScopeSettings$"));
    EXPECT_TRUE(Symbols(QStringLiteral(QUARNEL1_PATH), {}).filter(record).isEmpty());
    EXPECT_FALSE(Symbols(bin + QStringLiteral("/quarnel1-window.so"), {}).filter(record).isEmpty());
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

// A module that the system cannot load is refused in French, naming what is wrong: a file that
// is no library, a library it needs that is missing.
TEST(ExecutableTest, AModuleThatCannotBeLoadedIsSaidInFrench)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("quarnel1"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARNEL1_PATH), copy));
    const QString window = folder.filePath(QStringLiteral("quarnel1-window.so"));
    const QString print = folder.filePath(QStringLiteral("quarnel1-print.so"));
    {
        QFile junk(window);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a library\n");
    }
    // A library that needs one that is nowhere, under the print module's name: linked against
    // an empty library of that name, which is then removed.
    const QString nowhere = folder.filePath(QStringLiteral("libquarnel-nowhere.so.1"));
    const auto compile = [](const QStringList& arguments) {
        QProcess compiler;
        compiler.start(QStringLiteral("cc"), QStringList{QStringLiteral("-shared"), QStringLiteral("-fPIC"), QStringLiteral("-x"),
                                                         QStringLiteral("c"), QStringLiteral("/dev/null")}
                                                 + arguments);
        return compiler.waitForFinished(30000) && compiler.exitCode() == 0;
    };
    ASSERT_TRUE(compile({QStringLiteral("-o"), nowhere, QStringLiteral("-Wl,-soname,libquarnel-nowhere.so.1")}));
    ASSERT_TRUE(compile({QStringLiteral("-o"), print, QStringLiteral("-x"), QStringLiteral("none"), QStringLiteral("-Wl,--no-as-needed"), nowhere}));
    ASSERT_TRUE(QFile::remove(nowhere));

    const struct {
        QStringList arguments;
        QString line;
    } cases[] = {
        {{}, QStringLiteral("quarnel1: la fenêtre ne peut pas être ouverte : « %1 » n'est pas une bibliothèque que ce système sait "
                            "charger").arg(window)},
        {{QStringLiteral("--print")}, QStringLiteral("quarnel1: l'impression n'est pas possible\u00a0: la bibliothèque "
                                                     "« libquarnel-nowhere.so.1 » dont « %1 » a besoin est introuvable").arg(print)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(Environment(QStringLiteral("offscreen"), folder.path()));
        program.start(copy, c.arguments);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_NE(program.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()).trimmed(), c.line);
    }
}

// The classes (WM_CLASS) of the top-level windows that the window of the program at path shows
// on a private X server within a few seconds.
QStringList WindowClassesOnAnXServer(const QString& path)
{
    const PrivateXServer server;
    if (!server.Started()) {
        ADD_FAILURE() << "no X server: " << server.Failure().toStdString();
        return {};
    }
    QTemporaryDir config;
    QProcess program;
    QProcessEnvironment env = Environment(QString(), config.path());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), server.Display());
    program.setProcessEnvironment(env);
    program.start(path, {QStringLiteral("-Embedding")});
    Display* display = XOpenDisplay(server.Display().toLocal8Bit().constData());
    if (display == nullptr) {
        ADD_FAILURE() << "cannot reach " << server.Display().toStdString();
        return {};
    }
    QStringList classes;
    for (int i = 0; i < 100 && classes.isEmpty() && program.state() != QProcess::NotRunning; ++i) {
        program.waitForFinished(50);
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        for (unsigned c = 0; c < count; ++c) {
            XWindowAttributes attributes;
            XClassHint hint{};
            if (XGetWindowAttributes(display, children[c], &attributes) && attributes.map_state == IsViewable
                && XGetClassHint(display, children[c], &hint)) {
                if (!classes.contains(QString::fromLocal8Bit(hint.res_class)))
                    classes << QString::fromLocal8Bit(hint.res_class);
                XFree(hint.res_name);
                XFree(hint.res_class);
            }
        }
        if (children != nullptr)
            XFree(children);
    }
    XCloseDisplay(display);
    program.kill();
    program.waitForFinished(5000);
    return classes;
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
    // Every size of the hicolor theme a desktop asks for, from the small ones to those of a
    // screen of high density, each a picture of its size with a transparent corner.
    for (const int side : {16, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(side);
        const QImage icon(root.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/quarnel1.png").arg(side)));
        EXPECT_EQ(icon.size(), QSize(side, side));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255);
    }

    QSettings desktop(root.filePath(QStringLiteral("share/applications/org.quarnel.Quarnel.desktop")), QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    EXPECT_EQ(desktop.value(QStringLiteral("Name")).toString(), QStringLiteral("Quarnel"));
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), QStringLiteral("quarnel1"));
    const QString windowClass = desktop.value(QStringLiteral("StartupWMClass")).toString();
    EXPECT_FALSE(windowClass.isEmpty());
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
    // On an X server its window is the menu entry's: of the class the entry names.
    EXPECT_EQ(WindowClassesOnAnXServer(program.absoluteFilePath()), QStringList{windowClass});
    // So is its print module: with no print server to reach, --print says so.
    QProcess print;
    print.start(program.absoluteFilePath(), {QStringLiteral("--print")});
    print.waitForFinished(10000);
    EXPECT_EQ(print.exitCode(), 3);
    EXPECT_TRUE(print.readAllStandardError().startsWith("quarnel1: imprimante par défaut\u00a0: le serveur d'impression"));
}

}  // namespace
