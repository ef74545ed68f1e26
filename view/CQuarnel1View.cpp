#include "CQuarnel1View.h"

#include <QPainter>

#include <cstdint>
#include <limits>

#include "ApplyReticleOutcome.h"
#include "CPolarScopeDlg.h"
#include "NightVision.h"
#include "ResourceIds.h"
#include "ScopeSettings.h"
#include "ScreenViewport.h"

// One step command: the field it changes by delta, unless the field equals its bound. The
// bounds are tests of equality, not of order: a value already past its bound still moves.
// A delta of 0 is the hemisphere's toggle between 0 and 1.
struct ReticleStepRule {
    std::int32_t ScopeSettingsRecord::*field;
    int delta;
    double ScopeSettingsRecord::*limit;           // bound compared as a double, or none
    std::int32_t ScopeSettingsRecord::*sameAs;    // bound compared as an int, or none
};

namespace {

// The scrollable area, 255 × 303 mm, scrolled by half of it per page and 1/50 per line.
constexpr QSize kTotalSize(25500, 30300);
constexpr QSize kPageSize(12750, 15150);
constexpr QSize kLineSize(510, 606);

using S = ScopeSettingsRecord;
constexpr ReticleStepRule kYearMinus{&S::year, -1, nullptr, nullptr};
constexpr ReticleStepRule kYearPlus{&S::year, +1, nullptr, nullptr};
constexpr ReticleStepRule kFocalMinus{&S::focalLength, -1, nullptr, nullptr};
constexpr ReticleStepRule kFocalPlus{&S::focalLength, +1, nullptr, nullptr};
constexpr ReticleStepRule kInnerMinus{&S::innerDiameter, -1, &S::innerLimitLow, nullptr};
constexpr ReticleStepRule kInnerPlus{&S::innerDiameter, +1, &S::innerLimitHigh, nullptr};
constexpr ReticleStepRule kOuterMinus{&S::outerDiameter, -1, nullptr, &S::innerDiameter};
constexpr ReticleStepRule kOuterPlus{&S::outerDiameter, +1, &S::outerLimitHigh, nullptr};
constexpr ReticleStepRule kHemisphere{&S::southern, 0, nullptr, nullptr};

void Apply(const ReticleStepRule& rule, ScopeSettingsRecord& s)
{
    std::int32_t& value = s.*rule.field;
    if (rule.delta == 0) {
        if (value == 0 || value == 1)
            value = 1 - value;
        return;
    }
    if (rule.limit != nullptr && static_cast<double>(value) == s.*rule.limit)
        return;
    if (rule.sameAs != nullptr && value == s.*rule.sameAs)
        return;
    // A value stored saturated from an absurd entry stays at the end of the range, where the
    // checks refuse it, instead of wrapping round to the other end.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    if ((rule.delta > 0 && value > kMax - rule.delta) || (rule.delta < 0 && value < kMin - rule.delta))
        return;
    value += rule.delta;
}

}  // namespace

CQuarnel1View::CQuarnel1View(QWidget* parent) : CScrollView(parent)
{
    // 6⅔ times at every screen scale, not only at 100 %.
    ScreenViewport::Install(*this);
    ScopeSettings.reticleReady = 0;
}

const CCmdTarget::MessageMap* CQuarnel1View::GetMessageMap() const
{
    static const MessageMapEntry kEntries[] = {
        {ID_FILE_PRINT, Member(&CScrollView::OnFilePrint)},
        {ID_FILE_PRINT_PREVIEW, Member(&CScrollView::OnFilePrintPreview)},
        {ID_PARAMETERS, Member(&CQuarnel1View::OnParameters)},
        {ID_YEAR_MINUS, Member(&CQuarnel1View::OnYearMinus)},
        {ID_YEAR_PLUS, Member(&CQuarnel1View::OnYearPlus)},
        {ID_FOCAL_MINUS, Member(&CQuarnel1View::OnFocalMinus)},
        {ID_FOCAL_PLUS, Member(&CQuarnel1View::OnFocalPlus)},
        {ID_INNER_MINUS, Member(&CQuarnel1View::OnInnerMinus)},
        {ID_INNER_PLUS, Member(&CQuarnel1View::OnInnerPlus)},
        {ID_OUTER_MINUS, Member(&CQuarnel1View::OnOuterMinus)},
        {ID_OUTER_PLUS, Member(&CQuarnel1View::OnOuterPlus)},
        {ID_HEMISPHERE, Member(&CQuarnel1View::OnHemisphere)},
        {ID_NIGHT_VISION, Member(&CQuarnel1View::OnNightVision)},
    };
    static const MessageMap kMap = MakeMap(nullptr, kEntries);
    return &kMap;
}

void CQuarnel1View::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_HIMETRIC, kTotalSize, kPageSize, kLineSize);
}

// Nothing is printed or exported before there is a reticle: the page would hold a dot and
// empty labels. Night vision's item is ticked while it is on.
bool CQuarnel1View::OnUpdateCmdUI(unsigned id, CCmdUI& ui)
{
    if (id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW || id == ID_FILE_EXPORT) {
        ui.Enable(ScopeSettings.reticleReady == 1);
        return true;
    }
    if (id == ID_NIGHT_VISION) {
        ui.SetCheck(NightVisionOn());
        return true;
    }
    return false;
}

void CQuarnel1View::OnNightVision()
{
    SetNightVision(!NightVisionOn());
}

void CQuarnel1View::paintEvent(QPaintEvent* event)
{
    CScrollView::paintEvent(event);
    if (NightVisionOn()) {
        QPainter painter(viewport());
        PaintNightVision(painter, viewport()->rect());
    }
}

// The screen pass. The base class's OnPrint calls it with the printer's device context after
// the paper pass has set printing; that call draws nothing, so the enlarged screen drawing
// never lands on the page, and every call clears the flag.
void CQuarnel1View::OnDraw(CDC* pDC)
{
    if (ScopeSettings.printing != 1 && ScopeSettings.reticleReady == 1)
        DrawReticle(*pDC, kScreenDrawing, ScopeSettings);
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
    DrawReticle(*pDC, kPaperDrawing, ScopeSettings);
    CScrollView::OnPrint(pDC, pInfo);
}

void CQuarnel1View::OnParameters()
{
    CPolarScopeDlg dialog;
    if (dialog.DoModal() == IDOK) {
        ScopeSettings.reticleReady = 1;
        InvalidateRect(nullptr, true);
    }
}

// The checks run on the stored settings with the one value stepped, as the dialog's OK runs
// them on its fields; their messages have no owner window. A refused step leaves the record as
// it was, the value included. The repaint is queued: it draws after the flag is back at 0.
void CQuarnel1View::Step(const ReticleStepRule& rule)
{
    if (ScopeSettings.reticleReady != 1)
        return;
    ScopeSettings.recomputing = 1;
    ScopeSettingsRecord stepped = ScopeSettings;
    Apply(rule, stepped);
    ApplyReticleOutcome(ComputeReticleFromSettings(stepped), nullptr);
    InvalidateRect(nullptr, true);
    ScopeSettings.recomputing = 0;
}

void CQuarnel1View::OnYearMinus() { Step(kYearMinus); }
void CQuarnel1View::OnYearPlus() { Step(kYearPlus); }
void CQuarnel1View::OnFocalMinus() { Step(kFocalMinus); }
void CQuarnel1View::OnFocalPlus() { Step(kFocalPlus); }
void CQuarnel1View::OnInnerMinus() { Step(kInnerMinus); }
void CQuarnel1View::OnInnerPlus() { Step(kInnerPlus); }
void CQuarnel1View::OnOuterMinus() { Step(kOuterMinus); }
void CQuarnel1View::OnOuterPlus() { Step(kOuterPlus); }
void CQuarnel1View::OnHemisphere() { Step(kHemisphere); }
