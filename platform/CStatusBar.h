#pragma once

#include <QList>
#include <QStatusBar>
#include <QTimer>

class QLabel;
class QMainWindow;

// The status bar of a frame window: the message pane (an id of 0) shows the idle text, or a
// command's prompt while its menu item is highlighted or the pointer rests on its button; the
// indicator panes show their string-table text while their lock key is on.
class CStatusBar : public QStatusBar {
public:
    CStatusBar();

    // Takes its place along the bottom edge of parent; id is its control id.
    bool Create(QMainWindow* parent, unsigned id);

    // The panes, left to right, by their ids. false when an id has no string-table text.
    bool SetIndicators(const unsigned* ids, int count);

    // The idle text of pane 0, or the shown text of an indicator pane.
    void SetPaneText(int index, const QString& text);
    QString GetPaneText(int index) const;

    // Blanks the message pane while the pointer rests on a command whose prompt is empty
    // (Qt sends no status tip for it); false puts the idle text back.
    void ShowEmptyPrompt(bool shown);

    unsigned GetDlgCtrlID() const { return m_id; }

    // Reads the lock keys and shows or blanks the indicators.
    void UpdateIndicators();

private:
    unsigned m_id = 0;
    QList<unsigned> m_ids;
    QList<QLabel*> m_panes;
    QString m_idleText;
    bool m_emptyPrompt = false;
    QTimer m_indicatorTimer;
};
