// The view's parameters command and its nine step commands, sent by id, with the real
// parameters dialog and the real checks; message boxes are recorded, repaints counted.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationTables.h"
#include "CQuarnel1View.h"
#include "CRecordingDC.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "ReticleMessages.h"
#include "view_support.h"

namespace {

using view_support::ComputeSettings;

struct Shown {
    std::string text;
    std::string caption;
    bool owned;
    int recomputing;  // the flag while the box was up
    ScopeSettingsRecord settings;  // the whole record while the box was up
};

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class ViewCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        view_support::Application();
        AfxSetResourceTables(kApplicationTables);  // as the application object does
        ScopeSettings = {};
        m_view = std::make_unique<CQuarnel1View>();
        m_view->resize(500, 400);
        m_view->OnInitialUpdate();
        m_view->show();
        m_view->viewport()->installEventFilter(&m_paints);
        Settle();
        m_previous = SetMessagePresenter([this](QWidget* owner, const QString& text, const QString& caption, MessageIcon) {
            m_shown.push_back({text.toStdString(), caption.toStdString(), owner != nullptr, ScopeSettings.recomputing,
                               ScopeSettings});
        });
    }
    void TearDown() override { SetMessagePresenter(m_previous); }

    // Lets queued repaints happen, then forgets them.
    void Settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
        m_paints.paints = 0;
    }
    int Repaints()
    {
        QApplication::processEvents();
        QApplication::processEvents();
        return std::exchange(m_paints.paints, 0);
    }

    // The state a confirmed dialog leaves: the real rules on these values, then reticleReady.
    void Ready(double year, double focal, double inner, double outer, bool southern)
    {
        ASSERT_TRUE(ComputeSettings(year, focal, inner, outer, southern));
        ScopeSettings.reticleReady = 1;
        m_shown.clear();
        Settle();
    }

    void Send(unsigned id) { EXPECT_TRUE(m_view->OnCmdMsg(id)); }

    std::unique_ptr<CQuarnel1View> m_view;
    PaintCounter m_paints;
    std::vector<Shown> m_shown;
    MessagePresenter m_previous;
};

const unsigned kStepIds[] = {ID_YEAR_MINUS, ID_YEAR_PLUS,  ID_FOCAL_MINUS, ID_FOCAL_PLUS, ID_INNER_MINUS,
                             ID_INNER_PLUS, ID_OUTER_MINUS, ID_OUTER_PLUS,  ID_HEMISPHERE};

bool SameSettings(const ScopeSettingsRecord& a, const ScopeSettingsRecord& b)
{
    bool same = a.year == b.year && a.focalLength == b.focalLength && a.innerDiameter == b.innerDiameter
                && a.outerDiameter == b.outerDiameter && a.southern == b.southern && a.magnification == b.magnification
                && a.innerLimitLow == b.innerLimitLow && a.innerLimitHigh == b.innerLimitHigh
                && a.outerLimitLow == b.outerLimitLow && a.outerLimitHigh == b.outerLimitHigh
                && a.penScale == b.penScale && a.reticleReady == b.reticleReady && a.recomputing == b.recomputing
                && a.printing == b.printing;
    for (int i = 0; i < 4; ++i)
        same = same && a.stars[i].x == b.stars[i].x && a.stars[i].y == b.stars[i].y;
    return same;
}

// Before the dialog was ever confirmed, no step command changes anything, recomputing
// included, shows anything or asks for a repaint.
TEST_F(ViewCommands, StepsDoNothingBeforeTheDialogWasConfirmed)
{
    ASSERT_TRUE(ComputeSettings(2000, 150, 20, 30, false));
    ScopeSettings.recomputing = 7;  // any change to it would show
    const ScopeSettingsRecord before = ScopeSettings;
    for (unsigned id : kStepIds) {
        Send(id);
        EXPECT_TRUE(SameSettings(ScopeSettings, before)) << id;
        EXPECT_EQ(Repaints(), 0) << id;
    }
    EXPECT_TRUE(m_shown.empty());
}

struct StepCase {
    const char* name;
    double year, focal, inner, outer;
    bool southern;
    std::function<void()> tweak;  // a state the rules alone do not reach
    unsigned id;
    int ScopeSettingsRecord::*field;
    int expected;
    std::vector<const char*> messages;  // shown by the recompute, in order
    bool recomputed;                    // the stars' run completed (innerLimitLow is the requirement)
};

const char* const kYear = ReticleMessages::kYearRange;
const char* const kInnerSmall = ReticleMessages::kInnerTooSmall;
const char* const kAdjusted = ReticleMessages::kInnerAdjusted;
const char* const kOuterLarge = ReticleMessages::kOuterTooLarge;

const StepCase kSteps[] = {
    {"year 2050 + 1 is refused and stays", 2050, 150, 20, 30, false, {}, ID_YEAR_PLUS, &ScopeSettingsRecord::year, 2051, {kYear}, false},
    {"year - 1", 2000, 150, 20, 30, false, {}, ID_YEAR_MINUS, &ScopeSettingsRecord::year, 1999, {}, true},
    {"focal + 1", 2000, 150, 20, 30, false, {}, ID_FOCAL_PLUS, &ScopeSettingsRecord::focalLength, 151, {}, true},
    {"focal - 1", 2000, 150, 20, 30, false, {}, ID_FOCAL_MINUS, &ScopeSettingsRecord::focalLength, 149, {}, true},
    {"inner + 1 at 40 stays, still recomputes", 2000, 150, 40, 40, false, {}, ID_INNER_PLUS, &ScopeSettingsRecord::innerDiameter, 40, {}, true},
    {"outer + 1 at 40 stays, still recomputes", 2000, 150, 20, 40, false, {}, ID_OUTER_PLUS, &ScopeSettingsRecord::outerDiameter, 40, {}, true},
    {"outer + 1 past 40 still moves", 2000, 150, 20, 40, false, [] { ScopeSettings.outerDiameter = 41; }, ID_OUTER_PLUS, &ScopeSettingsRecord::outerDiameter, 42, {kOuterLarge}, false},
    {"outer - 1 at the inner diameter stays", 2000, 150, 20, 20, false, {}, ID_OUTER_MINUS, &ScopeSettingsRecord::outerDiameter, 20, {}, true},
    {"outer - 1 below the inner diameter goes on", 2000, 150, 20, 19, false, {}, ID_OUTER_MINUS, &ScopeSettingsRecord::outerDiameter, 18, {}, true},
    {"inner - 1 under a fractional requirement is raised back", 2000, 300, 15, 30, false, {}, ID_INNER_MINUS, &ScopeSettingsRecord::innerDiameter, 17, {kAdjusted}, true},
    {"inner - 1 at a whole requirement stays", 2000, 150, 12, 30, false, [] { ScopeSettings.innerLimitLow = 12.0; }, ID_INNER_MINUS, &ScopeSettingsRecord::innerDiameter, 12, {}, true},
    {"inner - 1 at 10 goes below the limit", 2000, 150, 10, 30, false, {}, ID_INNER_MINUS, &ScopeSettingsRecord::innerDiameter, 9, {kInnerSmall}, false},
    {"hemisphere north to south", 2000, 150, 20, 30, false, {}, ID_HEMISPHERE, &ScopeSettingsRecord::southern, 1, {}, true},
    {"hemisphere south to north", 2000, 150, 20, 30, true, {}, ID_HEMISPHERE, &ScopeSettingsRecord::southern, 0, {}, true},
    {"hemisphere of another value stays", 2000, 150, 20, 30, false, [] { ScopeSettings.southern = 2; }, ID_HEMISPHERE, &ScopeSettingsRecord::southern, 2, {}, true},
    {"a saturated year does not wrap", 2000, 150, 20, 30, false, [] { ScopeSettings.year = 2147483647; }, ID_YEAR_PLUS, &ScopeSettingsRecord::year, 2147483647, {kYear}, false},
};

TEST_F(ViewCommands, StepTable)
{
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        Ready(c.year, c.focal, c.inner, c.outer, c.southern);
        if (c.tweak)
            c.tweak();
        const StarOffset starsBefore = ScopeSettings.stars[0];
        Send(c.id);
        EXPECT_EQ(ScopeSettings.*c.field, c.expected);
        ASSERT_EQ(m_shown.size(), c.messages.size());
        for (std::size_t i = 0; i < m_shown.size(); ++i) {
            EXPECT_EQ(m_shown[i].text, c.messages[i]);
            EXPECT_FALSE(m_shown[i].owned);            // the dialog has no window
            EXPECT_EQ(m_shown[i].recomputing, 1);      // the checks ran on the stored values
            // The run's record is stored before its boxes come up: a repaint behind a box
            // draws what the run left.
            EXPECT_EQ(m_shown[i].settings.*c.field, c.expected);
            EXPECT_EQ(m_shown[i].settings.innerLimitLow, ScopeSettings.innerLimitLow);
        }
        EXPECT_EQ(ScopeSettings.recomputing, 0);
        EXPECT_EQ(ScopeSettings.innerLimitLow != 10.0, c.recomputed);
        if (!c.recomputed) {
            EXPECT_EQ(ScopeSettings.stars[0].x, starsBefore.x);  // the last completed run's stars
            EXPECT_EQ(ScopeSettings.stars[0].y, starsBefore.y);
        }
        EXPECT_EQ(Repaints(), 1);
    }
}

// Refused, then stepped back: the year label shows 2051 over the 2050 stars, and the step back
// recomputes.
TEST_F(ViewCommands, YearPastTheRangeAndBack)
{
    Ready(2050, 150, 20, 30, false);
    Send(ID_YEAR_PLUS);
    CRecordingDC dc;
    m_view->OnDraw(&dc);
    bool label2051 = false;
    for (const auto& p : dc.Primitives())
        label2051 = label2051 || p.text == QStringLiteral("2051");
    EXPECT_TRUE(label2051);
    Send(ID_YEAR_MINUS);
    EXPECT_EQ(ScopeSettings.year, 2050);
    EXPECT_EQ(m_shown.size(), 1u);
    EXPECT_NE(ScopeSettings.innerLimitLow, 10.0);
}

// A failed run leaves innerLimitLow at 10.0, so 9 is not the bound and the next press goes on
// to 8, with the same message each time.
TEST_F(ViewCommands, InnerKeepsSteppingDownAfterAFailedRun)
{
    Ready(2000, 150, 10, 30, false);
    Send(ID_INNER_MINUS);
    Send(ID_INNER_MINUS);
    EXPECT_EQ(ScopeSettings.innerDiameter, 8);
    ASSERT_EQ(m_shown.size(), 2u);
    EXPECT_EQ(m_shown[0].text, kInnerSmall);
    EXPECT_EQ(m_shown[1].text, kInnerSmall);
}

// Each press recomputes the stars for the new hemisphere and changes the line pattern; two
// presses come back to the first.
TEST_F(ViewCommands, HemisphereTwiceComesBack)
{
    Ready(2000, 150, 20, 30, false);
    auto circles = [this] {
        CRecordingDC dc;
        m_view->OnDraw(&dc);
        int n = 0;
        for (const auto& p : dc.Primitives())
            n += p.kind == CRecordingDC::Kind::Ellipse;
        return n;
    };
    const StarOffset north = ScopeSettings.stars[0];
    const int northCircles = circles();
    Send(ID_HEMISPHERE);
    EXPECT_NEAR(ScopeSettings.stars[0].x, -1.85662, 1e-5);  // σ Octantis, year 2000
    EXPECT_EQ(circles(), northCircles - 2);                  // no P0 - P1 circles in the south
    Send(ID_HEMISPHERE);
    EXPECT_EQ(ScopeSettings.southern, 0);
    EXPECT_EQ(ScopeSettings.stars[0].x, north.x);
    EXPECT_EQ(circles(), northCircles);
}

QPushButton* Button(QWidget* dialog, const char* text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8(text))
            return button;
    return nullptr;
}

// OK in the real dialog makes the view show the reticle and repaint; cancelling changes
// nothing and asks for no repaint, whether the view was blank or not.
TEST_F(ViewCommands, ParametersDialogOkAndCancel)
{
    for (int readyBefore : {0, 1}) {
        SCOPED_TRACE(readyBefore);
        ScopeSettings.reticleReady = readyBefore;
        bool opened = false;
        OnNextModal([&](QWidget* dialog) {
            opened = true;
            QPushButton* cancel = Button(dialog, "Annuler");
            ASSERT_NE(cancel, nullptr);
            cancel->click();
        });
        Send(ID_PARAMETERS);
        EXPECT_TRUE(opened);
        EXPECT_EQ(ScopeSettings.reticleReady, readyBefore);
        EXPECT_EQ(Repaints(), 0);
    }

    ScopeSettings.reticleReady = 0;
    OnNextModal([](QWidget* dialog) {
        QPushButton* ok = Button(dialog, "OK");
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    Send(ID_PARAMETERS);
    EXPECT_EQ(ScopeSettings.reticleReady, 1);
    EXPECT_EQ(ScopeSettings.focalLength, 150);  // the dialog's defaults went through the checks
    EXPECT_EQ(Repaints(), 1);
    CRecordingDC dc;
    m_view->OnDraw(&dc);
    EXPECT_FALSE(dc.Primitives().empty());
    EXPECT_TRUE(m_shown.empty());
}

}  // namespace
