#pragma once

#include <QString>

#include "CCmdTarget.h"

class CFrameWnd;

// The application object as the framework's frame, document templates and document reach
// it: the main window, the last target on a command's route, the help and the recent-file
// list. CWinApp, which owns the templates and through them the frame, is the one
// implementation; this part stands apart so that they call it without knowing CWinApp.
class CWinThread : public CCmdTarget {
public:
    CWinThread();
    ~CWinThread() override;

    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // The help page of a command, dialog or window id (0: the contents) in the help window.
    virtual void WinHelp(unsigned id) = 0;

    // Puts path first in the recent-file list.
    virtual void AddToRecentFileList(const QString& path) = 0;

    CFrameWnd* m_pMainWnd = nullptr;
};

// The application object, or null before it is made and after it is gone.
CWinThread* AfxGetThread();
CFrameWnd* AfxGetMainWnd();
