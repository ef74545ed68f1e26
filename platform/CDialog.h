#pragma once

#include <QString>

#include <map>

#include "CCmdTarget.h"
#include "MessageBox.h"
#include "ResourceTypes.h"

class CDataExchange;
class QDialog;
class QWidget;

// A modal dialog built from a dialog template: its controls in creation order (the tab
// order) at their template rectangles, its caption and its menu bar. Buttons and menu items
// send their ids through the message map: IDOK runs OnOK, IDCANCEL OnCancel, and Escape and
// the close box send IDCANCEL.
//
// The object outlives its window: the window exists only while DoModal runs. An object that
// is never shown creates no widget; its message boxes then have no owner.
class CDialog : public CCmdTarget {
public:
    explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~CDialog() override;

    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Creates the window, centred over its owner (the parent, else the window in front), runs
    // OnInitDialog and the modal loop, destroys the window. Gives the id that ended it
    // (IDOK, IDCANCEL), or -1 when the window is already open.
    virtual int DoModal();

    // true: controls to members; false: members to controls (DoDataExchange). false when a
    // field was refused, or when there is no window.
    bool UpdateData(bool saveAndValidate = true);

    // Closes the window; DoModal gives result.
    void EndDialog(int result);

    void SetWindowText(const QString& text);
    QString GetWindowText() const;

    // The control with this id, or null (no such control, or no window).
    QWidget* GetDlgItem(int id) const;

    // The window while DoModal runs, else null.
    QDialog* GetSafeHwnd() const;

    // A modal box owned by the window (no owner when there is none).
    void MessageBox(const QString& text, const QString& caption,
                    MessageIcon icon = MessageIcon::Error) const;

protected:
    const MessageMap* GetMessageMap() const override;

    // Exchanges the members with the controls; the base exchanges nothing.
    virtual void DoDataExchange(CDataExchange* pDX);

    // Shows the members in the controls. true: the focus goes to the first tab stop.
    virtual bool OnInitDialog();

    // Takes the controls into the members and, when none is refused, ends with IDOK.
    virtual void OnOK();

    // Ends with IDCANCEL.
    virtual void OnCancel();

private:
    class Window;

    void CreateControls(QWidget* client);
    void FocusFirstTabStop() const;

    const DialogTemplate& m_template;
    QWidget* m_parent;
    Window* m_window = nullptr;
    std::map<int, QWidget*> m_controls;
    bool m_ended = false;  // EndDialog ran before the modal loop started
    int m_result = 0;
};
