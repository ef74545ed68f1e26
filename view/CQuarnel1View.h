#pragma once

#include "CScrollView.h"
#include "ReticleDrawing.h"

// The main window's only view: the reticle 6⅔ times enlarged in a scrollable window, blank
// until the parameters dialog has once been confirmed; printed at 1:1 with the paper
// constants. Everything it draws comes from ScopeSettings.
class CQuarnel1View : public CScrollView {
public:
    explicit CQuarnel1View(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    ReticlePassState m_pass;
};
