// The lock indicators read from a real X server: a private Xvfb, a keyboard whose Caps Lock
// and Num Lock are locked through XKB, and the status bar that shows "MAJ" and "NUM".

#include <gtest/gtest.h>

#include <QApplication>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "ApplicationTables.h"
#include "CFrameWnd.h"
#include "CStatusBar.h"
#include "LockKeys.h"
#include "PrivateXServer.h"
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
    const XServerRun run = RunOnPrivateXServer(kChildVariable, QStringLiteral("LockKeysTest.ReadFromTheXServersKeyboardIndicators"));
    if (run.skipped)
        GTEST_SKIP() << "Xvfb (Debian package xvfb) is not installed";
    ASSERT_TRUE(run.finished) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
}

}  // namespace
