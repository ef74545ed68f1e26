// The lock indicators read from a real X server: a private Xvfb, a keyboard whose Caps Lock
// and Num Lock are locked through XKB, and the status bar that shows "MAJ" and "NUM".

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "ApplicationTables.h"
#include "CFrameWnd.h"
#include "CStatusBar.h"
#include "LockKeys.h"
#include "ResourceTables.h"

namespace {

const char kChildVariable[] = "QUARNEL_LOCK_KEYS_CHILD";

// In the child, on the private X server.
void ReadOnTheServer()
{
    static int argc = 1;
    static char name[] = "shell_lock_keys_test";
    static char* argv[] = {name, nullptr};
    static QApplication* const application = new QApplication(argc, argv);
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    Display* display = x11->display();

    const LockKeyState off = ReadLockKeys();
    EXPECT_FALSE(off.capsLock);
    EXPECT_FALSE(off.numLock);

    AfxSetResourceTables(kApplicationTables);
    CFrameWnd frame;
    CStatusBar* bar = new CStatusBar;
    ASSERT_TRUE(bar->Create(&frame, AFX_IDW_STATUS_BAR));
    const unsigned panes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    ASSERT_TRUE(bar->SetIndicators(panes, 4));
    EXPECT_EQ(bar->GetPaneText(1), QString());

    // Caps Lock and Num Lock (the modifier Num Lock is bound to) locked, as the keys would.
    const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    ASSERT_TRUE(XkbLockModifiers(display, XkbUseCoreKbd, LockMask | numLock, LockMask | numLock));
    XSync(display, False);
    const LockKeyState on = ReadLockKeys();
    EXPECT_TRUE(on.capsLock);
    EXPECT_TRUE(on.numLock);
    EXPECT_FALSE(on.scrollLock);
    bar->UpdateIndicators();
    EXPECT_EQ(bar->GetPaneText(1), QStringLiteral("MAJ"));
    EXPECT_EQ(bar->GetPaneText(2), QStringLiteral("NUM"));
    EXPECT_EQ(bar->GetPaneText(3), QString());

    XkbLockModifiers(display, XkbUseCoreKbd, LockMask | numLock, 0);
    XSync(display, False);
    EXPECT_FALSE(ReadLockKeys().capsLock);
}

TEST(LockKeysTest, ReadFromTheXServersKeyboardIndicators)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        ReadOnTheServer();
        return;
    }
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb (Debian package xvfb) is not installed";

    // The server takes a display number nobody has and says which on its standard output,
    // once it is ready for clients.
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(5000));
    for (int i = 0; i < 100 && !server.canReadLine() && server.state() == QProcess::Running; ++i)
        server.waitForReadyRead(100);
    bool numbered = false;
    const int number = server.readLine().trimmed().toInt(&numbered);
    ASSERT_TRUE(numbered) << server.readAllStandardError().toStdString();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(number));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.start(QString::fromLocal8Bit(::testing::internal::GetArgvs().front().c_str()),
                {QStringLiteral("--gtest_filter=LockKeysTest.ReadFromTheXServersKeyboardIndicators")});
    const bool finished = child.waitForFinished(30000);
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    server.terminate();
    server.waitForFinished(5000);
    ASSERT_TRUE(finished);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
