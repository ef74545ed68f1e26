#pragma once

#include <QToolBar>

#include "ResourceTypes.h"

class CFrameWnd;

// A bar's style: the edge of the frame it stands along, and whether it is shown.
inline constexpr unsigned CBRS_ALIGN_TOP = 0x2000;
inline constexpr unsigned CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr unsigned CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr unsigned WS_VISIBLE = 0x10000000;

// A toolbar of a frame window, fixed along the frame's edge that its style names: it cannot
// be dragged, floated or hidden. Its buttons are the frame's command actions, so a button
// sends its command like the menu item and the key of the same id, shows the command's
// tooltip and, while the pointer rests on it, its prompt in the status bar (Qt's buttons
// always do both).
class CToolBar : public QToolBar {
public:
    CToolBar();

    // Places the bar along the edge of parent that style names; id is its control id.
    bool Create(CFrameWnd* parent, unsigned style, unsigned id);

    // The buttons and pictures of toolbar resource id. false when there is no such resource
    // or its pictures cannot be read.
    bool LoadToolBar(unsigned id);

    unsigned GetDlgCtrlID() const { return m_id; }

protected:
    // Over a button whose prompt is empty, the message pane is blank.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CFrameWnd* m_frame = nullptr;
    unsigned m_id = 0;
};
