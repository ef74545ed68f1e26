#include "CQuarnel1View.h"

#include "ResourceIds.h"
#include "ScopeSettings.h"

namespace {

// The scrollable area, 255 × 303 mm, scrolled by half of it per page and 1/50 per line.
constexpr QSize kTotalSize(25500, 30300);
constexpr QSize kPageSize(12750, 15150);
constexpr QSize kLineSize(510, 606);

}  // namespace

CQuarnel1View::CQuarnel1View(QWidget* parent) : CScrollView(parent)
{
    ScopeSettings.reticleReady = 0;
}

const CCmdTarget::MessageMap* CQuarnel1View::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        {ID_FILE_PRINT, Member(&CScrollView::OnFilePrint)},
        {ID_FILE_PRINT_PREVIEW, Member(&CScrollView::OnFilePrintPreview)},
    };
    static const MessageMap kMap = MakeMap(nullptr, kEntries);
    return &kMap;
}

void CQuarnel1View::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_HIMETRIC, kTotalSize, kPageSize, kLineSize);
}

// The screen pass. The base class's OnPrint calls it with the printer's device context after
// the paper pass has set printing; that call draws nothing, so the enlarged screen drawing
// never lands on the page, and every call clears the flag.
void CQuarnel1View::OnDraw(CDC* pDC)
{
    if (ScopeSettings.printing != 1 && ScopeSettings.reticleReady == 1)
        DrawReticle(*pDC, kScreenDrawing, ScopeSettings, m_pass);
    ScopeSettings.printing = 0;
}

bool CQuarnel1View::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

// The paper pass: 1:1, drawn from ScopeSettings whether or not the dialog was ever confirmed.
void CQuarnel1View::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    ScopeSettings.printing = 1;
    DrawReticle(*pDC, kPaperDrawing, ScopeSettings, m_pass);
    CScrollView::OnPrint(pDC, pInfo);
}
