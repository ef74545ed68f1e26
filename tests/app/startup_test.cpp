// The program's start-up and its document, end to end on the real application object, main
// frame and view: command line, splash screen, caption, new / open / save, and the end that
// writes the settings file.

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QTreeView>

#include <sys/stat.h>

#include "CDocument.h"
#include "CHelpWindow.h"
#include "ProfileSettings.h"
#include "ResourceIds.h"
#include "ScopeSettings.h"
#include "file_test_support.h"
#include "shell_test_support.h"

using namespace shell_test;

namespace {

// Each test starts the real program in-process with Start(arguments), drives it with synthetic
// keys, clicks or direct calls, then compares windows, message boxes and files with exact texts.
// Modal dialogs block the key press that opens them, so a handler goes to OnNextModal first; it
// fills in the dialog and closes it before the press returns. The tests share the program's
// globals (theApp, ScopeSettings, CSplashWnd::s_instance) and keep their documents in m_tempDir.
// Those about the settings file write it before Start, then close the frame and call ExitInstance
// before they read it back.
class StartupTest : public ShellTest {};

// Types path in the name box of a file dialog, as a user would, and presses its button.
void TypeFileName(QFileDialog* dialog, const QString& path)
{
    // Qt gives this object name to the name box of its own widget dialog; a native dialog would
    // have no such child.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    // QFileDialog declares accept() protected while QDialog has it public, hence the cast. The
    // call is virtual, so QFileDialog's version still runs and takes up the typed name.
    static_cast<QDialog*>(dialog)->accept();
}

// Chooses path in the framework's file dialog and accepts it; gives the dialog's title.
void ChooseFile(QWidget* modal, const QString& path, QString* title)
{
    // A failed ASSERT leaves this helper alone: the caller goes on, and its own checks on the
    // title or the file fail in turn.
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    *title = dialog->windowTitle();
    // The title is read before this call, while the dialog is still open.
    TypeFileName(dialog, path);
}

TEST_F(StartupTest, WithoutArgumentsOneReticleDocumentTheCaptionAndTheSplash)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetActiveDocument(), nullptr);
    EXPECT_EQ(frame->GetActiveDocument()->GetTitle(), QStringLiteral("Réticule"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Réticule - Version 2 - Echelle 1:1"));
    EXPECT_TRUE(frame->isVisible());
    // windowState() is a set of flags, and an active window carries others beside the maximized
    // one, so the bit is tested rather than the whole value compared.
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frame->GetActiveViewWidget(), frame->centralWidget());
    EXPECT_EQ(frame->GetActiveViewWidget()->objectName(), QStringLiteral("CQuarnel1View"));

    ASSERT_NE(CSplashWnd::s_instance, nullptr);
    EXPECT_TRUE(CSplashWnd::s_instance->isVisible());
    EXPECT_EQ(CSplashWnd::s_instance->size(), QSize(520, 317));
    // Centred over the frame.
    const QPoint offset = CSplashWnd::s_instance->frameGeometry().center() - frame->frameGeometry().center();
    // Centres are whole pixels: a splash 520 wide has its centre at left + 259, the half pixel
    // dropped. The margin of 2 absorbs such rounding on both rectangles.
    EXPECT_LE(std::abs(offset.x()), 2);
    EXPECT_LE(std::abs(offset.y()), 2);
}

// The window's title is the document's from the first: the new document's default title,
// which its own replaces, never reaches the title bar.
TEST_F(StartupTest, TheTitleNeverShowsTheDefaultDocumentTitle)
{
    // A filter on the application object sees the events of its widgets before they do, so even a
    // title that stands for an instant is recorded. Reading windowTitle() after the start would
    // give just the last one.
    struct Titles : QObject {
        QStringList seen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Qt sends this event once the new title is set, so windowTitle() already gives the
            // new text. isWindow() leaves out child widgets.
            if (auto* window = qobject_cast<QWidget*>(watched); window != nullptr && window->isWindow()
                                                                 && event->type() == QEvent::WindowTitleChange)
                seen << window->windowTitle();
            // False lets the event go on to its receiver, so that recording changes nothing in the
            // start-up.
            return false;
        }
    } titles;
    // Installed before Start, since the titles of interest are set during it.
    qApp->installEventFilter(&titles);
    ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
    qApp->removeEventFilter(&titles);
    // With no title recorded the loop below would pass without checking anything, and back() needs
    // a non-empty list.
    ASSERT_FALSE(titles.seen.isEmpty());
    for (const QString& title : titles.seen)
        EXPECT_FALSE(title.contains(QStringLiteral("Sans titre"))) << title.toStdString();
    EXPECT_TRUE(titles.seen.back().startsWith(QStringLiteral("Réticule"))) << titles.seen.join(" | ").toStdString();
}

// The desktop finds the window's menu entry by this name (on Wayland, the window's app id).
TEST_F(StartupTest, TheApplicationNamesItsDesktopEntry)
{
    ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(QUARNEL_APP_ID));
    // The path is fixed at compile time, so an entry that was moved or not produced fails here.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(QUARNEL_DESKTOP_ENTRY)));
}

// Both bounds are checked: the wait sets the upper one, the clock the lower one. Had the mouse
// move or the key release closed the splash, the elapsed time would fall short of kDisplayMs.
TEST_F(StartupTest, SplashClosesByItselfAfterTwoSecondsAndNotBefore)
{
    // The clock starts before the splash does, so a busy machine cannot make it look early.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Start());
    ASSERT_NE(CSplashWnd::s_instance, nullptr);
    // Moving the mouse and releasing a key leave it up.
    QTest::mouseMove(Frame()->GetActiveViewWidget(), QPoint(50, 50));
    // The release is sent alone because QTest::keyClick would send a press as well, and a press
    // does close the splash.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(Frame()->GetActiveViewWidget(), &release);
    ASSERT_TRUE(WaitFor([] { return CSplashWnd::s_instance == nullptr; }, 8000));
    EXPECT_GE(clock.elapsed(), CSplashWnd::kDisplayMs);
}

TEST_F(StartupTest, KeyPressClosesTheSplashAndStillActs)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(CSplashWnd::s_instance, nullptr);
    QTest::keyClick(Frame(), Qt::Key_F1);
    // The short limit tells the effect of the key from the splash's own timeout, which would close
    // it later anyway.
    EXPECT_TRUE(WaitFor([] { return CSplashWnd::s_instance == nullptr; }, 500));
    // F1 still opened the help.
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->isVisible());
    EXPECT_EQ(HelpWindow()->source().path(), QStringLiteral("/help/index.html"));
}

TEST_F(StartupTest, ClickOnAToolbarButtonClosesTheSplashAndRunsTheCommand)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(CSplashWnd::s_instance, nullptr);
    QToolButton* help = Button(ID_HELP_FINDER);
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    // As with the key, the wait is kept short so that the splash's own timeout cannot pass for the
    // effect of the click.
    EXPECT_TRUE(WaitFor([] { return CSplashWnd::s_instance == nullptr; }, 500));
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->isVisible());
}

TEST_F(StartupTest, SecondOpenWhileTheSplashIsUpDoesNothing)
{
    ASSERT_TRUE(Start());
    CSplashWnd* first = CSplashWnd::s_instance;
    ASSERT_NE(first, nullptr);
    CSplashWnd::Open(Frame());
    EXPECT_EQ(CSplashWnd::s_instance, first);
    int splashes = 0;
    // An unchanged s_instance does not rule out a second splash that was shown without being
    // recorded there, so the top-level widgets are counted too.
    for (QWidget* widget : QApplication::topLevelWidgets())
        splashes += dynamic_cast<CSplashWnd*>(widget) != nullptr ? 1 : 0;
    EXPECT_EQ(splashes, 1);
}

TEST_F(StartupTest, SwitchesThatTurnTheSplashOff)
{
    // Both prefixes are tried, and a switch in lower case beside the capitalized ones.
    for (const char* argument : {"-Embedding", "/Embedding", "-Automation", "/automation"}) {
        SCOPED_TRACE(argument);
        ASSERT_TRUE(Start({QString::fromLatin1(argument)}));
        EXPECT_EQ(CSplashWnd::s_instance, nullptr);
        ASSERT_NE(Frame(), nullptr);
        EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Réticule - Version 2 - Echelle 1:1"));
        // Called by hand so that each pass ends before the next Start. The framework calls
        // TearDown again after the test, so it must bear being run twice in a row.
        TearDown();
    }
}

TEST_F(StartupTest, FileArgumentBecomesTheDocumentAndARecentFile)
{
    const QString path = QDir(m_tempDir.path()).filePath(QStringLiteral("polaris.qnl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are not zero, so that a program which did read them into the settings would be
    // likely to alter the fields compared below.
    file.write(QByteArray(32, '\x01'));
    file.close();
    // Copied before Start, because the global record is the one a read would overwrite.
    const ScopeSettingsRecord before = ScopeSettings;

    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("polaris.qnl - Version 2 - Echelle 1:1"));
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), path);
    EXPECT_EQ(theApp.GetRecentFiles(), QStringList{path});
    // Nothing was read from it.
    EXPECT_EQ(ScopeSettings.year, before.year);
    EXPECT_EQ(ScopeSettings.focalLength, before.focalLength);
}

// A switch may begin with a slash, and so does an absolute path. The file bears a switch's name to
// show that the whole argument is compared: "/Embedding" is a switch, "/.../Embedding" is a
// document.
TEST_F(StartupTest, AbsolutePathIsAFileNotASwitch)
{
    const QString path = QDir(m_tempDir.path()).filePath(QStringLiteral("Embedding"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Opening for writing has already created the file; it stays empty.
    file.close();
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Frame()->GetActiveDocument()->GetTitle(), QStringLiteral("Embedding"));
    // The splash is the second proof: taken as the switch, the argument would have suppressed it.
    EXPECT_NE(CSplashWnd::s_instance, nullptr);
}

// A missing file, or a pipe (refused before it is opened: with no writer, opening it would
// wait for ever).
TEST_F(StartupTest, FileThatCannotBeOpenedEndsTheStartAfterTheMessage)
{
    const QString pipePath = QDir(m_tempDir.path()).filePath(QStringLiteral("tube.qnl"));
    const NamedPipe pipe(pipePath);
    ASSERT_TRUE(pipe.Made());
    const std::pair<QString, QString> cases[] = {
        {QDir(m_tempDir.path()).filePath(QStringLiteral("absent.qnl")), QStringLiteral("le fichier n'existe pas")},
        {pipePath, QStringLiteral("ce n'est pas un fichier ordinaire")},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.toStdString());
        // A new recorder for each case, so that the count of one box below does not include the
        // previous case's message.
        MessageRecorder boxes;
        EXPECT_FALSE(Start({path}));
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        // Fatal, since the lines below index the first box.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        // The reason ends the sentence, as in the parameter files' messages.
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Impossible d'ouvrir le document « %1 » : %2.").arg(path, reason));
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral(" "));
        EXPECT_TRUE(WaitFor([] { return QApplication::topLevelWidgets().isEmpty() || CSplashWnd::s_instance == nullptr; }));
    }
    EXPECT_FALSE(pipe.HadToUnblock());
}

TEST_F(StartupTest, CtrlNKeepsTheTitleAndTheParameters)
{
    ASSERT_TRUE(Start());
    ScopeSettings.year = 2031;
    ScopeSettings.focalLength = 160;
    // Three times, because a title that gained a number with each new document might still look
    // right after the first.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(Frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Réticule - Version 2 - Echelle 1:1"));
    EXPECT_EQ(ScopeSettings.year, 2031);
    EXPECT_EQ(ScopeSettings.focalLength, 160);
    // The record is global and outlives this test, so its defaults are put back. The checks above
    // are EXPECT, not ASSERT, so that a failure still reaches this line.
    ScopeSettings = ScopeSettingsRecord{};
}

TEST_F(StartupTest, CtrlOShowsTheFileNameAndReadsNothing)
{
    // The name has a space and an extension other than .qnl, so neither may keep the file from
    // being opened or shorten the caption.
    const QString path = QDir(m_tempDir.path()).filePath(QStringLiteral("any file.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a reticle");
    file.close();
    ASSERT_TRUE(Start());
    const ScopeSettingsRecord before = ScopeSettings;

    QString title;
    // Capturing locals by reference holds because the handler runs inside the key press below,
    // which returns after the dialog has closed.
    OnNextModal([&](QWidget* modal) { ChooseFile(modal, path, &title); });
    QTest::keyClick(Frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(title, QStringLiteral("Ouvrir"));
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("any file.txt - Version 2 - Echelle 1:1"));
    EXPECT_EQ(ScopeSettings.year, before.year);
    EXPECT_EQ(theApp.GetRecentFiles(), QStringList{path});

    // Ctrl+S on the opened document leaves the file as it was.
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    // The file is read back whole: a save that wrote the empty document would have left nothing in
    // it.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a reticle"));
}

// Qt's file list writes sizes and dates after the environment's locale ("15.92 KiB",
// "5 Mar 2026" under LC_ALL=C); the program's file dialogs write them in French.
TEST_F(StartupTest, FileDialogListsSizesAndDatesInFrench)
{
    const QString path = QDir(m_tempDir.path()).filePath(QStringLiteral("mesure.qnl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 16300 / 1024 = 15.918, which rounds to the 15,92 expected below: two decimals, so the
    // decimal comma shows.
    file.write(QByteArray(16300, 'x'));
    // Flushed before the time is set; otherwise the buffered bytes would be written at close and
    // move the modification time to the present.
    ASSERT_TRUE(file.flush());
    // The day and month differ, so 05/03 cannot be mistaken for the month-first 03/05, and 14:07
    // shows the 24-hour clock.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(Start());
    EXPECT_EQ(QLocale().name(), QStringLiteral("fr_FR"));

    QString size;
    QString modified;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(m_tempDir.path());
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        const QAbstractItemModel* model = list->model();
        // Qt's file model reads the folder in the background, so the rows are polled until the
        // file's size appears.
        WaitFor([&] {
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                // In Qt's file model column 0 is the name, 1 the size and 3 the modification date;
                // column 2, the type, is not read.
                if (model->index(row, 0, list->rootIndex()).data().toString() == QStringLiteral("mesure.qnl")) {
                    size = model->index(row, 1, list->rootIndex()).data().toString();
                    modified = model->index(row, 3, list->rootIndex()).data().toString();
                }
            }
            return !size.isEmpty();
        });
        // The dialog must be closed for the key press to return, and rejecting it opens no
        // document.
        dialog->reject();
    });
    QTest::keyClick(Frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(size, QStringLiteral("15,92 Kio"));
    EXPECT_EQ(modified, QStringLiteral("05/03/2026 14:07"));
}

TEST_F(StartupTest, CtrlSOnANewDocumentAsksForANameAndWritesAnEmptyFile)
{
    ASSERT_TRUE(Start());
    // The name has no extension, and the checks below look for exactly this path: a suffix added
    // by the dialog or the save would fail them.
    const QString path = QDir(m_tempDir.path()).filePath(QStringLiteral("vide"));
    QString title;
    OnNextModal([&](QWidget* modal) { ChooseFile(modal, path, &title); });
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(title, QStringLiteral("Enregistrer sous"));
    // Checked first, because QFileInfo gives size 0 for a missing file too.
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("vide - Version 2 - Echelle 1:1"));
    EXPECT_EQ(theApp.GetRecentFiles(), QStringList{path});
}

TEST_F(StartupTest, CtrlSThatCannotWriteReportsItAndKeepsTheDocument)
{
    ASSERT_TRUE(Start());
    MessageRecorder boxes;
    // A folder where no file can be made.
    const QString path = QStringLiteral("/proc/quarnel-vide");
    // The dialog accepts the name and closes; the failure comes afterwards, in the save, and
    // reaches the recorder as a message box.
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        TypeFileName(dialog, path);
    });
    QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The reason in the middle comes from the failed write and is not fixed here, so just the
    // start, the final full stop and the absence of line breaks are checked.
    const QString& text = boxes.boxes[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Impossible d'enregistrer le document « %1 » : ").arg(path))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QLatin1Char('.')) && !text.contains(QLatin1Char('\n'))) << text.toStdString();
    // The failed save must not leave its path behind, either as the document's title or in the
    // recent files.
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Réticule - Version 2 - Echelle 1:1"));
    EXPECT_TRUE(theApp.GetRecentFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(StartupTest, SaveNeverReplacesAFileThatIsNotARegularOne)
{
    ASSERT_TRUE(Start());
    MessageRecorder boxes;
    // A pipe stands in for a device: a save file renamed over /dev/null (as root) would
    // replace the device node.
    const QString pipe = QDir(m_tempDir.path()).filePath(QStringLiteral("tube"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Called directly, without the file dialog. No process reads the pipe, so a save that opened
    // it for plain writing would block here.
    EXPECT_FALSE(Frame()->GetActiveDocument()->OnSaveDocument(pipe));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("Impossible d'enregistrer le document « %1 » : ce n'est pas un fichier ordinaire.").arg(pipe));
    const QFileInfo kept(pipe);
    EXPECT_TRUE(kept.exists());
    // It exists and is not a regular file, so the pipe was not replaced by a save file.
    EXPECT_FALSE(kept.isFile());
    // The listing also proves that no temporary file was left beside the pipe. QDir::System is
    // needed, as Qt lists pipes under that flag.
    EXPECT_EQ(QDir(m_tempDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("tube")});
}

TEST_F(StartupTest, QuitterEndsTheProgramAndWritesTheSettingsFile)
{
    const QString path = QDir(m_tempDir.path()).filePath(QStringLiteral("a.qnl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(Start({path}));

    // A QPointer turns null when its object is deleted, so the wait below can see the frame
    // destroyed without touching it.
    QPointer<CMainFrame> frame = Frame();
    QAction* quit = frame->FindCommandAction(ID_APP_EXIT);
    ASSERT_NE(quit, nullptr);
    quit->trigger();
    EXPECT_TRUE(WaitFor([&] { return frame.isNull(); }));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // The test calls ExitInstance itself; the settings file is read after it.
    EXPECT_EQ(theApp.ExitInstance(), 0);

    const QString ini = QDir(ConfigPath()).filePath(QStringLiteral("app_startup_test.ini"));
    EXPECT_EQ(ProfilePath(), ini);
    QFile settings(ini);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << ini.toStdString();
    // The whole text is compared, so a default value written beside the recent list would fail as
    // well.
    EXPECT_EQ(QString::fromUtf8(settings.readAll()), QStringLiteral("[Recent File List]\nFile1=%1\n").arg(path));
}

TEST_F(StartupTest, RecentFilesOfAnEarlierRunAreKeptAndTheNewestComesFirst)
{
    QDir().mkpath(ConfigPath());
    QFile settings(QDir(ConfigPath()).filePath(QStringLiteral("app_startup_test.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The list starts full with four entries. Opening e.qnl puts it first, moves /a, /b and /c
    // down one place and drops /d.
    settings.write("; réglages\n[Recent File List]\nFile1=/a\nFile2=/b\nFile3=/c\nFile4=/d\n[Settings]\nPreviewPages=2\n");
    settings.close();

    const QString path = QDir(m_tempDir.path()).filePath(QStringLiteral("e.qnl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(theApp.m_nNumPreviewPages, 2);
    EXPECT_EQ(theApp.GetRecentFiles(), (QStringList{path, "/a", "/b", "/c"}));
    Frame()->close();
    theApp.ExitInstance();
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Just the File lines differ from the text written above: the comment, the other section and
    // the order stay.
    EXPECT_EQ(QString::fromUtf8(settings.readAll()),
              QStringLiteral("; réglages\n[Recent File List]\nFile1=%1\nFile2=/a\nFile3=/b\nFile4=/c\n[Settings]\nPreviewPages=2\n").arg(path));
}

// A run that changes nothing of the settings leaves the user's file alone: not rewritten, its
// comments and the order of its sections as they were.
TEST_F(StartupTest, ARunThatChangesNoSettingLeavesTheFileAlone)
{
    QDir().mkpath(ConfigPath());
    const QString ini = QDir(ConfigPath()).filePath(QStringLiteral("app_startup_test.ini"));
    // The recent list stands last and a comment sits between two sections, so a program that wrote
    // the file out in an order of its own would be noticed.
    const QByteArray text = "[Settings]\nPreviewPages=2\n; les miens\n[Lieu]\nLongitude=2.35\n[Recent File List]\nFile1=/a\n";
    {
        // The inner scope closes the file, which puts the text on disk before stat and Start look
        // at it.
        QFile settings(ini);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(text);
    }
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(ini).constData(), &before), 0);
    // Started without a file argument, so the recent list has no reason to change.
    ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
    Frame()->close();
    theApp.ExitInstance();
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(ini).constData(), &after), 0);
    // A file written anew and renamed into place gets another inode even when its text is the
    // same, which the comparison of contents below could not show.
    EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten";
    QFile settings(ini);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), text);
}

// While the window runs, another process writes the file (another window's recent files, a
// calibration, a place): a run that changed nothing leaves all of it, and one that opened a
// file writes its own list and keeps the rest.
TEST_F(StartupTest, WhatAnotherProcessWroteMeanwhileStays)
{
    QDir().mkpath(ConfigPath());
    const QString ini = QDir(ConfigPath()).filePath(QStringLiteral("app_startup_test.ini"));
    const QString opened = QDir(m_tempDir.path()).filePath(QStringLiteral("e.qnl"));
    {
        QFile file(opened);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Every part differs from the text the program reads at its start: /z is new in the list,
    // PreviewPages goes from 2 to 3 and a section is added.
    const QByteArray meanwhile = "[Recent File List]\nFile1=/z\nFile2=/a\n[Settings]\nPreviewPages=3\n\n"
                                 "[Printer Calibration]\nLaser=1.01 0.99\n";
    for (const QStringList& arguments : {QStringList{QStringLiteral("-Embedding")}, QStringList{opened}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        {
            // Both passes begin from the same text, whatever the previous one left.
            QFile settings(ini);
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
            settings.write("[Recent File List]\nFile1=/a\n[Settings]\nPreviewPages=2\n");
        }
        ASSERT_TRUE(Start(arguments));
        // Runs after Start has read the first text and before the exit, and so plays the other
        // process.
        ASSERT_TRUE(UpdateProfileText([&meanwhile](ProfileText& text) {
            text = ProfileText(meanwhile);
            return true;
        }));
        Frame()->close();
        theApp.ExitInstance();
        QFile settings(ini);
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        // The run that opened a file had read /a at its start, so its list is e.qnl then /a, and
        // /z goes with the list it replaces. PreviewPages=3 and the calibration come from the
        // other writer and stay. The run that opened nothing must leave the text byte for byte.
        if (arguments.contains(opened))
            EXPECT_EQ(QString::fromUtf8(settings.readAll()),
                      QString::fromUtf8("[Recent File List]\nFile1=%1\nFile2=/a\n[Settings]\nPreviewPages=3\n\n"
                                        "[Printer Calibration]\nLaser=1.01 0.99\n")
                          .arg(opened));
        else
            EXPECT_EQ(settings.readAll(), meanwhile);
    }
}

}  // namespace
