#pragma once

// What the shell tests share: one QApplication made ready the way the program makes it
// ready (AfxWinInit), the real application object started and stopped around each test with
// its settings file in a folder of its own, a recorder for message boxes, and a helper that
// acts on the next modal window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "message_recorder.h"
#include "scoped_state.h"
#include "test_application.h"
#include "CHelpWindow.h"
#include "CMainFrame.h"
#include "CQuarnel1App.h"
#include "CSplashWnd.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "MessageBox.h"
#include "NightVision.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace shell_test {

// Made ready the way the program makes it ready.
inline QApplication& Application()
{
    return TestApplication([](QApplication&) { AfxWinInit(theApp, {}); });
}

// Processes events for ms milliseconds, or until done() holds.
inline bool WaitFor(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}



// The real program, started by InitInstance with a command line, and ended the way
// "Quitter" ends it (or torn down if the test left it running).
// The help window, shown or hidden; the application keeps at most one.
inline CHelpWindow* HelpWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = dynamic_cast<CHelpWindow*>(window))
            return help;
    return nullptr;
}

// The command ids of a toolbar's buttons in order, 0 for a separator.
inline QList<unsigned> ButtonIds(const QToolBar* bar)
{
    QList<unsigned> ids;
    for (const QAction* action : bar->actions())
        ids << (action->isSeparator() ? 0u : action->data().toUInt());
    return ids;
}

// What the status bar's message pane shows now: a prompt when there is one, else its text.
inline QString MessageText(const CStatusBar* bar)
{
    const QString prompt = bar->currentMessage();
    return prompt.isEmpty() ? bar->GetPaneText(0) : prompt;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application();
        ASSERT_TRUE(m_config.isValid());
        // Until the test is done: the next test, and what Qt writes when the program ends, use
        // the folder as it was (this test's is removed with it).
        m_configHome.emplace("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    void TearDown() override
    {
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        if (CMainFrame* frame = Frame())
            frame->close();
        theApp.ExitInstance();
        WaitFor([] { return CSplashWnd::s_instance == nullptr; }, 500);
        delete CSplashWnd::s_instance;
        // Night vision is the whole program's, and the next test starts in daylight.
        if (NightVisionOn())
            SetNightVision(false);
    }

    bool Start(const QStringList& arguments = {})
    {
        theApp.SetCommandLine(arguments);
        const bool started = theApp.InitInstance();
        QCoreApplication::processEvents();
        return started;
    }

    static CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

    // The menu bar's pop-up of that title, as the bar shows it ("&Fichier"), or none.
    static QMenu* Popup(const QString& title)
    {
        for (QAction* action : Frame()->menuBar()->actions())
            if (action->text() == title)
                return action->menu();
        return nullptr;
    }

    QString ConfigPath() const { return m_config.path(); }

    // The button of command id on a toolbar of the frame.
    static QToolButton* Button(unsigned id)
    {
        for (QToolBar* bar : Frame()->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                if (!action->isSeparator() && action->data().toUInt() == id)
                    return qobject_cast<QToolButton*>(bar->widgetForAction(action));
            }
        }
        return nullptr;
    }

    QTemporaryDir m_tempDir;

private:
    QTemporaryDir m_config;
    std::optional<ScopedVariable> m_configHome;
};

}  // namespace shell_test
