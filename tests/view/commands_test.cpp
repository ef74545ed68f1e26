// The view's parameters command and its nine step commands, sent by id, with the real
// parameters dialog and the real checks; message boxes are recorded, repaints counted.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <limits>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationTables.h"
#include "CQuarnel1View.h"
#include "CRecordingDC.h"
#include "LocalTime.h"
#include "MessageBox.h"
#include "ParameterFile.h"
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "ReticleMessages.h"
#include "scope_settings_compare.h"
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
    bool recomputed;                    // the run completed; a refused one leaves the record as it was
};

const char* const kYear = ReticleMessages::kYearRange;
const char* const kInnerSmall = ReticleMessages::kInnerTooSmall;
const char* const kAdjusted = ReticleMessages::kInnerAdjusted;
const char* const kOuterLarge = ReticleMessages::kOuterTooLarge;

const StepCase kSteps[] = {
    {"year 2050 + 1 is refused and stays 2050", 2050, 150, 20, 30, false, {}, ID_YEAR_PLUS, &ScopeSettingsRecord::year, 2050, {kYear}, false},
    {"year - 1", 2000, 150, 20, 30, false, {}, ID_YEAR_MINUS, &ScopeSettingsRecord::year, 1999, {}, true},
    {"focal + 1", 2000, 150, 20, 30, false, {}, ID_FOCAL_PLUS, &ScopeSettingsRecord::focalLength, 151, {}, true},
    {"focal - 1", 2000, 150, 20, 30, false, {}, ID_FOCAL_MINUS, &ScopeSettingsRecord::focalLength, 149, {}, true},
    {"inner + 1 at 40 stays, still recomputes", 2000, 150, 40, 40, false, {}, ID_INNER_PLUS, &ScopeSettingsRecord::innerDiameter, 40, {}, true},
    {"outer + 1 at 40 stays, still recomputes", 2000, 150, 20, 40, false, {}, ID_OUTER_PLUS, &ScopeSettingsRecord::outerDiameter, 40, {}, true},
    {"outer + 1 past 40 is refused and stays", 2000, 150, 20, 40, false, [] { ScopeSettings.outerDiameter = 41; }, ID_OUTER_PLUS, &ScopeSettingsRecord::outerDiameter, 41, {kOuterLarge}, false},
    {"outer - 1 at the inner diameter stays", 2000, 150, 20, 20, false, {}, ID_OUTER_MINUS, &ScopeSettingsRecord::outerDiameter, 20, {}, true},
    {"outer - 1 below the inner diameter goes on", 2000, 150, 20, 19, false, {}, ID_OUTER_MINUS, &ScopeSettingsRecord::outerDiameter, 18, {}, true},
    {"inner - 1 under a fractional requirement is raised back", 2000, 300, 15, 30, false, {}, ID_INNER_MINUS, &ScopeSettingsRecord::innerDiameter, 17, {kAdjusted}, true},
    {"inner - 1 at a whole requirement stays", 2000, 150, 12, 30, false, [] { ScopeSettings.innerLimitLow = 12.0; }, ID_INNER_MINUS, &ScopeSettingsRecord::innerDiameter, 12, {}, true},
    {"inner - 1 at 10 below the limit is refused and stays", 2000, 150, 10, 30, false, {}, ID_INNER_MINUS, &ScopeSettingsRecord::innerDiameter, 10, {kInnerSmall}, false},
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
        const ScopeSettingsRecord before = ScopeSettings;
        Send(c.id);
        EXPECT_EQ(ScopeSettings.*c.field, c.expected);
        ASSERT_EQ(m_shown.size(), c.messages.size());
        for (std::size_t i = 0; i < m_shown.size(); ++i) {
            EXPECT_EQ(m_shown[i].text, c.messages[i]);
            EXPECT_FALSE(m_shown[i].owned);            // the dialog has no window
            EXPECT_EQ(m_shown[i].recomputing, 1);      // the checks ran on the stored values
            // A completed run's record is stored before its boxes come up: a repaint behind a
            // box draws what the run left.
            EXPECT_EQ(m_shown[i].settings.*c.field, c.expected);
            EXPECT_EQ(m_shown[i].settings.innerLimitLow, ScopeSettings.innerLimitLow);
        }
        EXPECT_EQ(ScopeSettings.recomputing, 0);
        EXPECT_NE(ScopeSettings.innerLimitLow, 10.0);  // always the last completed run's requirement
        if (!c.recomputed) {
            // Refused: the record is exactly as before the step, the stepped value included.
            ScopeSettingsRecord expected = before;
            EXPECT_TRUE(SameSettings(ScopeSettings, expected));
        }
        EXPECT_EQ(Repaints(), 1);
    }
}

// The labels of a drawing pass of the view, in the order drawn.
QStringList Labels(CQuarnel1View& view, bool paper)
{
    CRecordingDC dc;
    if (paper)
        view.OnPrint(&dc, nullptr);
    else
        view.OnDraw(&dc);
    QStringList labels;
    for (const auto& p : dc.Primitives())
        if (p.kind == CRecordingDC::Kind::Text)
            labels << p.text;
    return labels;
}

// "+1 an" at 2050 is refused: the view and the page still carry 2050 beside the stars of
// 2050, and "-1 an" then steps from 2050.
TEST_F(ViewCommands, YearPastTheRangeIsRefusedAndStays)
{
    Ready(2050, 150, 20, 30, false);
    const ScopeSettingsRecord before = ScopeSettings;
    Send(ID_YEAR_PLUS);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_TRUE(SameSettings(ScopeSettings, before));
    EXPECT_EQ(Labels(*m_view, false), (QStringList{"f150-I20-E30", "2050", "K.L.OV."}));
    EXPECT_EQ(Labels(*m_view, true), (QStringList{"f150-I20-E30", "2050", "K.L.OV."}));
    Send(ID_YEAR_MINUS);
    EXPECT_EQ(ScopeSettings.year, 2049);
    EXPECT_EQ(m_shown.size(), 1u);
    EXPECT_NE(ScopeSettings.stars[0].x, before.stars[0].x);  // recomputed for 2049
}

// Below the limit the step is refused each time with the same message, and the diameter and
// the requirement the step compares with stay those of the last completed run.
TEST_F(ViewCommands, InnerStaysAtTheLimitAfterRefusedSteps)
{
    Ready(2000, 150, 10, 30, false);
    const double requirement = ScopeSettings.innerLimitLow;
    Send(ID_INNER_MINUS);
    Send(ID_INNER_MINUS);
    EXPECT_EQ(ScopeSettings.innerDiameter, 10);
    EXPECT_EQ(ScopeSettings.innerLimitLow, requirement);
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

// The dialog's field that shows text (the focal length field shows its default, 150).
QLineEdit* FieldShowing(QWidget* dialog, const QString& text)
{
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        if (edit->text() == text)
            return edit;
    return nullptr;
}

void TriggerMenuItem(QWidget* dialog, const char* text)
{
    auto* bar = dialog->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (QAction* action : bar->actions())
        if (action->text() == QString::fromUtf8(text)) {
            action->trigger();
            return;
        }
    FAIL() << "no menu item " << text;
}

// A run that a check refuses leaves the record exactly as it was, on the dialog's path (a
// refused entry, then Annuler) and on the step path: the screen, the page and the next step
// all keep the label that belongs to the stars drawn.
TEST_F(ViewCommands, ARefusedRunLeavesTheRecordAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString nanFile = dir.filePath(QStringLiteral("nan.qnl"));
    QString reason;
    ASSERT_TRUE(WriteParameterFile(nanFile, {std::numeric_limits<double>::quiet_NaN(), 300.0, 15.0, 20.0}, &reason));

    // Types focal 99 into the dialog (which shows its default 150) and presses OK, then Annuler.
    const auto focal99 = [](QWidget* dialog) {
        QLineEdit* focal = FieldShowing(dialog, QStringLiteral("150"));
        ASSERT_NE(focal, nullptr);
        focal->setText(QStringLiteral("99"));
        Button(dialog, "OK")->click();
        ASSERT_TRUE(dialog->isVisible());
        Button(dialog, "Annuler")->click();
    };
    // Loads the file with a NaN year through "Ouvrir", presses OK, then Annuler.
    const auto nanYear = [&nanFile](QWidget* dialog) {
        OnNextModal([&nanFile](QWidget* files) {
            auto* box = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            box->setText(nanFile);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
        });
        TriggerMenuItem(dialog, "Ouvrir");
        Button(dialog, "OK")->click();
        ASSERT_TRUE(dialog->isVisible());
        Button(dialog, "Annuler")->click();
    };
    struct Case {
        const char* name;
        double year;                           // 0: this year, which the dialog's opening stores
        std::function<void(QWidget*)> dialog;  // empty: the step "+1 an"
        std::vector<const char*> messages;
    };
    const Case cases[] = {
        {"dialog: focal 99 after a confirmed 300", 0, focal99, {ReticleMessages::kFocalRange}},
        {"dialog: a file whose year is NaN", 0, nanYear, {"Tapez un nombre.", ReticleMessages::kYearRange}},
        {"step: +1 an at 2050", 2050, {}, {ReticleMessages::kYearRange}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ready(c.year != 0 ? c.year : CurrentLocalYear(), 300, 15, 20, false);
        const ScopeSettingsRecord before = ScopeSettings;
        const QStringList screen = Labels(*m_view, false);
        const QStringList paper = Labels(*m_view, true);
        ASSERT_EQ(screen.size(), 3);
        if (c.dialog) {
            OnNextModal(c.dialog);
            Send(ID_PARAMETERS);
        } else {
            Send(ID_YEAR_PLUS);
        }
        std::vector<std::string> expected(c.messages.begin(), c.messages.end());
        std::vector<std::string> shown;
        for (const Shown& box : m_shown)
            shown.push_back(box.text);
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(SameSettings(ScopeSettings, before));
        EXPECT_EQ(Labels(*m_view, false), screen);
        EXPECT_EQ(Labels(*m_view, true), paper) << "Ctrl+P prints the label of the stars drawn";
        // The next step starts from the confirmed values.
        m_shown.clear();
        Send(ID_FOCAL_PLUS);
        EXPECT_EQ(ScopeSettings.focalLength, 301);
        EXPECT_EQ(ScopeSettings.year, before.year);
    }
}

}  // namespace
