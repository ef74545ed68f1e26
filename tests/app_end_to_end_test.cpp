// A user's session on the real program: the menu-bar item "Quarnel" opens the parameters
// dialog, OK draws the reticle, the step toolbars change it, Ctrl+P prints it.

#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>

#include "CPrintInfo.h"
#include "LocalTime.h"
#include "ResourceIds.h"
#include "ScopeSettings.h"
#include "shell_test_support.h"

using namespace shell_test;

namespace {

class EndToEndTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ScopeSettings = ScopeSettingsRecord{};
        ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        ScopeSettings = ScopeSettingsRecord{};
    }

    static QImage ViewPicture()
    {
        auto* view = qobject_cast<QAbstractScrollArea*>(Frame()->GetActiveViewWidget());
        return view->viewport()->grab().toImage();
    }

    static int DarkPixels(const QImage& image)
    {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    }

    // "Quarnel" on the menu bar, then OK in the parameters dialog with its defaults.
    static void ConfirmParameters()
    {
        QString caption;
        OnNextModal([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QAction* quarnel = Frame()->menuBar()->actions().at(1);
        ASSERT_EQ(quarnel->text(), QStringLiteral("Quarnel"));
        quarnel->trigger();
        EXPECT_EQ(caption, QStringLiteral("  Réticule de viseur polaire"));
        // Back to the main window (the window manager's part on a desktop).
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }
};

TEST_F(EndToEndTest, QuarnelOnTheMenuBarThenOkDrawsTheReticle)
{
    MessageRecorder boxes;
    EXPECT_EQ(DarkPixels(ViewPicture()), 0);
    ConfirmParameters();
    EXPECT_EQ(ScopeSettings.reticleReady, 1);
    EXPECT_EQ(ScopeSettings.year, CurrentLocalYear());
    EXPECT_EQ(ScopeSettings.focalLength, 150);
    EXPECT_EQ(ScopeSettings.outerDiameter, 20);
    EXPECT_EQ(ScopeSettings.southern, 0);
    EXPECT_GT(DarkPixels(ViewPicture()), 500);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EndToEndTest, StepToolbarsChangeTheReticle)
{
    MessageRecorder boxes;
    ConfirmParameters();
    const int year = ScopeSettings.year;
    struct Step {
        unsigned button;
        std::function<bool()> changed;
    };
    const Step steps[] = {
        {ID_YEAR_PLUS, [&] { return ScopeSettings.year == year + 1; }},
        {ID_YEAR_MINUS, [&] { return ScopeSettings.year == year; }},
        {ID_FOCAL_MINUS, [] { return ScopeSettings.focalLength == 149; }},
        {ID_FOCAL_PLUS, [] { return ScopeSettings.focalLength == 150; }},
        {ID_OUTER_MINUS, [] { return ScopeSettings.outerDiameter == 19; }},
        {ID_OUTER_PLUS, [] { return ScopeSettings.outerDiameter == 20; }},
        {ID_INNER_PLUS, [] { return ScopeSettings.innerDiameter == 16; }},
        {ID_INNER_MINUS, [] { return ScopeSettings.innerDiameter == 15; }},
        {ID_HEMISPHERE, [] { return ScopeSettings.southern == 1; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        QToolButton* button = Button(step.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        const QImage before = ViewPicture();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(step.changed());
        if (step.button != ID_YEAR_MINUS && step.button != ID_YEAR_PLUS) {
            EXPECT_NE(ViewPicture(), before);
        }
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EndToEndTest, CtrlPPrintsOnePageOnTheSessionPrinter)
{
    ConfirmParameters();
    const QString pdf = m_tempDir.filePath(QStringLiteral("reticule.pdf"));
    DefaultPrinter().setOutputFormat(QPrinter::PdfFormat);
    DefaultPrinter().setOutputFileName(pdf);
    QPrinter* used = nullptr;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        used = dialog->printer();
        dialog->accept();
    });
    QTest::keyClick(Frame()->GetActiveViewWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(used, &DefaultPrinter());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    EXPECT_EQ(ScopeSettings.printing, 0);
}

}  // namespace
