#include "CWinThread.h"

namespace {

CWinThread* s_thread = nullptr;

}  // namespace

CWinThread::CWinThread()
{
    s_thread = this;
}

CWinThread::~CWinThread()
{
    if (s_thread == this)
        s_thread = nullptr;
}

CWinThread* AfxGetThread()
{
    return s_thread;
}

CFrameWnd* AfxGetMainWnd()
{
    return s_thread != nullptr ? s_thread->m_pMainWnd : nullptr;
}
