#pragma once

#include <QToolBar>

#include "ResourceTypes.h"

class CFrameWnd;

// Bar styles (the bits the frame uses).
inline constexpr unsigned CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr unsigned CBRS_TOOLTIPS = 0x0010;
inline constexpr unsigned CBRS_FLYBY = 0x0020;
inline constexpr unsigned CBRS_BORDER_TOP = 0x0200;
inline constexpr unsigned CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr unsigned CBRS_ALIGN_TOP = 0x2000;
inline constexpr unsigned CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr unsigned CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr unsigned CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr unsigned CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr unsigned WS_CHILD = 0x40000000;
inline constexpr unsigned WS_VISIBLE = 0x10000000;

// A toolbar of a frame window, fixed along the frame's edge that its style names: it cannot
// be dragged, floated or hidden. Its buttons are the frame's command actions, so a button
// sends its command like the menu item and the key of the same id, shows the command's
// tooltip and, while the pointer rests on it, its prompt in the status bar.
class CToolBar : public QToolBar {
public:
    CToolBar();

    // Places the bar along the edge of parent that style names; id is its control id.
    bool Create(CFrameWnd* parent, unsigned style, unsigned id);

    // The buttons and pictures of toolbar resource id. false when there is no such resource
    // or its pictures cannot be read.
    bool LoadToolBar(unsigned id);

    // The bar's style bits. Qt's buttons always show their tooltip and, while the pointer
    // rests on them, their prompt: the frame asks for both.
    unsigned GetBarStyle() const { return m_barStyle; }
    void SetBarStyle(unsigned style);

    unsigned GetDlgCtrlID() const { return m_id; }

    // The command ids of the buttons in order, 0 for a separator.
    QList<unsigned> ButtonIds() const;

protected:
    // Over a button whose prompt is empty, the message pane is blank.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CFrameWnd* m_frame = nullptr;
    unsigned m_barStyle = 0;
    unsigned m_id = 0;
};
