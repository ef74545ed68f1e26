#pragma once

#include <QString>

#include "CDialog.h"
#include "ReticleHost.h"

class QWidget;

// The parameters dialog (template 130, menu 131): year, focal length, the two ring diameters
// and the hemisphere. OK runs the checks and, when they pass, closes with IDOK; the menu bar
// loads, saves and clears the four numbers. Every opening starts from the defaults.
//
// A step command builds one without a window and runs ComputeReticle on the stored settings.
class CPolarScopeDlg : public CDialog, public ReticleHost {
public:
    explicit CPolarScopeDlg(QWidget* parent = nullptr);  // creates no window, touches no ScopeSettings

    // Runs ::ComputeReticle on this dialog (reticle/ComputeReticle.h).
    void ComputeReticle();

    // ReticleHost: the dialog's data exchange, its message boxes and the framework's OK.
    bool UpdateData(bool saveAndValidate = true) override;
    void MessageBox(const char* text, const char* caption) override;
    void EndWithOk() override;

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnOpenReticle();
    void OnSaveReticle();
    void OnClearAll();
};

// The caption after a load or a save: the template's caption, " - ", and the part of path
// after its last "/" (the whole path when it has none).
QString CaptionWithFileName(const QString& path);
