#include "CStatusBar.h"

#include <QLabel>
#include <QMainWindow>

#include "CHelpWindow.h"
#include "LockKeys.h"
#include "FrameworkIds.h"
#include "ResourceTables.h"

namespace {

// How often the lock keys are read: often enough to follow a key at once to the eye.
constexpr int kIndicatorPollMs = 250;

}  // namespace

CStatusBar::CStatusBar()
{
    setSizeGripEnabled(true);
    m_indicatorTimer.setInterval(kIndicatorPollMs);
    connect(&m_indicatorTimer, &QTimer::timeout, this, &CStatusBar::UpdateIndicators);
}

bool CStatusBar::Create(QMainWindow* parent, unsigned id)
{
    if (parent == nullptr)
        return false;
    m_id = id;
    SetHelpId(this, id);
    parent->setStatusBar(this);
    return true;
}

bool CStatusBar::SetIndicators(const unsigned* ids, int count)
{
    for (QLabel* pane : m_panes)
        delete pane;
    m_panes.clear();
    m_ids.clear();
    for (int i = 0; i < count; ++i) {
        auto* pane = new QLabel(this);
        if (ids[i] == ID_SEPARATOR) {
            m_idleText = LoadResString(AFX_IDS_IDLEMESSAGE);
            pane->setText(m_emptyPrompt ? QString() : m_idleText);
            addWidget(pane, 1);
        } else {
            const QString text = LoadResString(ids[i]);
            if (text.isEmpty()) {
                delete pane;
                return false;
            }
            // Wide enough for its text, whether the text is shown or not.
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 12);
            pane->setAlignment(Qt::AlignCenter);
            pane->setFrameShape(QFrame::Panel);
            pane->setFrameShadow(QFrame::Sunken);
            addPermanentWidget(pane);
        }
        m_panes << pane;
        m_ids << ids[i];
    }
    UpdateIndicators();
    m_indicatorTimer.start();
    return true;
}

void CStatusBar::SetPaneText(int index, const QString& text)
{
    if (index < 0 || index >= m_panes.size())
        return;
    if (m_ids[index] == ID_SEPARATOR) {
        m_idleText = text;
        if (m_emptyPrompt)
            return;  // shown when the pointer leaves the command
    }
    m_panes[index]->setText(text);
}

QString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < m_panes.size() ? m_panes[index]->text() : QString();
}

void CStatusBar::ShowEmptyPrompt(bool shown)
{
    m_emptyPrompt = shown;
    const qsizetype pane = m_ids.indexOf(ID_SEPARATOR);
    if (pane >= 0)
        m_panes[pane]->setText(shown ? QString() : m_idleText);
}

void CStatusBar::UpdateIndicators()
{
    const LockKeyState locks = ReadLockKeys();
    for (int i = 0; i < m_ids.size(); ++i) {
        bool on = false;
        switch (m_ids[i]) {
        case ID_INDICATOR_CAPS: on = locks.capsLock; break;
        case ID_INDICATOR_NUM: on = locks.numLock; break;
        case ID_INDICATOR_SCRL: on = locks.scrollLock; break;
        default: continue;
        }
        m_panes[i]->setText(on ? LoadResString(m_ids[i]) : QString());
    }
}
