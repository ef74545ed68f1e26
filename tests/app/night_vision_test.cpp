// Night vision in every window the program shows: each window and dialog grabbed as the screen
// shows it and every pixel read. None may have a green or a blue above kNightGreenBlueBound,
// and each must still show something (texts, frames) in red.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QTableWidget>

#include "CFileDialog.h"
#include "CSkyWnd.h"
#include "MessageBoxWindow.h"
#include "NightVision.h"
#include "ResourceIds.h"
#include "ScopeSettings.h"
#include "shell_test_support.h"

namespace {

using namespace shell_test;

// A red this bright is clearly seen on black in the dark.
constexpr int kVisibleRed = 90;

struct NightReading {
    int brightestGreenBlue = 0;
    QPoint where;
    int visible = 0;  // pixels of kVisibleRed or more
};

NightReading Read(const QImage& shot)
{
    NightReading reading;
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int greenBlue = std::max(qGreen(row[x]), qBlue(row[x]));
            if (greenBlue > reading.brightestGreenBlue) {
                reading.brightestGreenBlue = greenBlue;
                reading.where = QPoint(x, y);
            }
            reading.visible += qRed(row[x]) >= kVisibleRed ? 1 : 0;
        }
    }
    return reading;
}

// Every pixel of widget as it is shown now; the picture is kept when QUARNEL_NIGHT_SHOTS names
// a folder, for a person to look at.
void ExpectNight(QWidget* widget, const QString& name, int visibleAtLeast = 50)
{
    ASSERT_NE(widget, nullptr) << name.toStdString();
    const QImage shot = widget->grab().toImage();
    ASSERT_FALSE(shot.isNull()) << name.toStdString();
    if (const QString folder = qEnvironmentVariable("QUARNEL_NIGHT_SHOTS"); !folder.isEmpty())
        shot.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    const NightReading reading = Read(shot);
    EXPECT_LE(reading.brightestGreenBlue, kNightGreenBlueBound)
        << name.toStdString() << ": at " << reading.where.x() << "," << reading.where.y() << " "
        << QColor(shot.pixel(reading.where)).name().toStdString();
    EXPECT_GE(reading.visible, visibleAtLeast) << name.toStdString() << ": nothing to be seen";
}

class NightVisionTest : public ShellTest {
protected:
    void StartInTheDark(const QStringList& arguments = {QStringLiteral("-Embedding"), QStringLiteral("--night")})
    {
        ASSERT_TRUE(Start(arguments));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        ASSERT_TRUE(NightVisionOn());
    }

    // Runs command id and reads the modal window it opens, then closes it.
    static void ExpectNightModal(unsigned id, const QString& name)
    {
        bool seen = false;
        OnNextModal([&seen, name](QWidget* dialog) {
            QCoreApplication::processEvents();
            ExpectNight(dialog, name);
            seen = true;
            dialog->close();
        });
        Frame()->OnCmdMsg(id);
        EXPECT_TRUE(seen) << name.toStdString();
    }

    static void ConfirmParameters()
    {
        OnNextModal([](QWidget* dialog) {
            ExpectNight(dialog, QStringLiteral("parameters-dialog"));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        Frame()->FindCommandAction(ID_PARAMETERS)->trigger();
        ASSERT_EQ(ScopeSettings.reticleReady, 1);
    }
};

// The main window and everything it opens, Qt's own dialogs included.
TEST_F(NightVisionTest, EveryWindowIsDarkRedOnBlack)
{
    StartInTheDark();
    ExpectNight(Frame(), QStringLiteral("main-window-blank"));
    ConfirmParameters();
    ExpectNight(Frame(), QStringLiteral("main-window"));
    for (QAction* item : Frame()->menuBar()->actions()) {
        if (QMenu* menu = item->menu()) {
            menu->popup(Frame()->mapToGlobal(QPoint(0, 0)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            ExpectNight(menu, QStringLiteral("menu-") + menu->title().remove(QLatin1Char('&')).remove(QLatin1Char('?')));
            menu->close();
        }
    }

    ExpectNightModal(ID_FILE_PRINT, QStringLiteral("print-dialog"));
    ExpectNightModal(ID_FILE_PRINT_SETUP, QStringLiteral("print-setup"));
    ExpectNightModal(ID_FILE_PRINT_PREVIEW, QStringLiteral("print-preview"));
    ExpectNightModal(ID_PRINTER_CALIBRATION, QStringLiteral("printer-calibration"));
    ExpectNightModal(ID_SCREEN_CALIBRATION, QStringLiteral("screen-calibration"));
    ExpectNightModal(ID_APP_ABOUT, QStringLiteral("about"));

    bool fileSeen = false;
    OnNextModal([&fileSeen](QWidget* dialog) {
        QCoreApplication::processEvents();
        ExpectNight(dialog, QStringLiteral("file-dialog"));
        fileSeen = true;
        dialog->close();
    });
    CFileDialog open(true, QStringLiteral("qnl"), m_tempDir.filePath(QStringLiteral("reticule.qnl")), 0,
                     QStringLiteral("Réticules (*.qnl)|*.qnl"), Frame());
    open.DoModal();
    EXPECT_TRUE(fileSeen);

    bool boxSeen = false;
    OnNextModal([&boxSeen](QWidget* box) {
        ExpectNight(box, QStringLiteral("message-box"));
        boxSeen = true;
        box->close();
    });
    ShowMessageBoxWindow(Frame(), QStringLiteral("Tapez un nombre."), QStringLiteral("Réticule"), MessageIcon::Warning);
    EXPECT_TRUE(boxSeen);

    Frame()->OnCmdMsg(ID_HELP_FINDER);
    ASSERT_TRUE(WaitFor([] { return HelpWindow() != nullptr && HelpWindow()->isVisible(); }));
    ExpectNight(HelpWindow(), QStringLiteral("help-window"));
    HelpWindow()->close();

    Frame()->OnCmdMsg(ID_SKY_POSITION);
    auto* sky = Frame()->findChild<CSkyWnd*>();
    ASSERT_NE(sky, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sky));
    ExpectNight(sky, QStringLiteral("sky-window"));
    // The fields keep their frames and the unchecked choice its circle: a clear red at the
    // field's left edge, and in the radio button's picture.
    const QImage field = sky->findChild<QLineEdit*>(QStringLiteral("temperature"))->grab().toImage();
    EXPECT_GE(qRed(field.pixel(0, field.height() / 2)), kVisibleRed);
    ExpectNight(sky->findChild<QRadioButton*>(QStringLiteral("chosen")), QStringLiteral("sky-unchecked-choice"), 10);
}

// The sky window's notices stay readable in night vision: red on black, not black on black.
TEST_F(NightVisionTest, TheSkyWindowsNoticesStayReadable)
{
    StartInTheDark();
    ConfirmParameters();
    Frame()->OnCmdMsg(ID_SKY_POSITION);
    auto* sky = Frame()->findChild<CSkyWnd*>();
    ASSERT_NE(sky, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sky));
    sky->findChild<QLineEdit*>(QStringLiteral("longitude"))->setText(QStringLiteral("2,35"));
    sky->findChild<QLineEdit*>(QStringLiteral("latitude"))->setText(QStringLiteral("48,85"));
    // An instant years from the reticle's: the notice says how far the pole star has moved.
    sky->findChild<QRadioButton*>(QStringLiteral("chosen"))->setChecked(true);
    sky->findChild<QDateTimeEdit*>(QStringLiteral("dateTime"))->setDateTime(QDateTime(QDate(2045, 1, 10), QTime(22, 0)));
    sky->Refresh();
    auto* notice = sky->findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->text().contains(QStringLiteral("réticule est celui de"))) << notice->text().toStdString();
    ExpectNight(notice, QStringLiteral("sky-notice"), 30);
}

// The splash under --night is red too.
TEST_F(NightVisionTest, TheSplashIsRedUnderNight)
{
    StartInTheDark({QStringLiteral("--night")});
    ASSERT_NE(CSplashWnd::s_instance, nullptr);
    ExpectNight(CSplashWnd::s_instance, QStringLiteral("splash"));
}

// Ctrl+R from any window of the program, a modal dialog and the help window included; the
// menu item shows its tick while it is on.
TEST_F(NightVisionTest, CtrlRWorksFromEveryWindowAndTheItemIsTicked)
{
    ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    QAction* item = Frame()->FindCommandAction(ID_NIGHT_VISION);
    ASSERT_FALSE(NightVisionOn());
    EXPECT_FALSE(item->isChecked());

    QTest::keyClick(Frame()->GetActiveViewWidget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(NightVisionOn());
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());

    Frame()->OnCmdMsg(ID_HELP_FINDER);
    ASSERT_TRUE(WaitFor([] { return HelpWindow() != nullptr && HelpWindow()->isVisible(); }));
    QTest::keyClick(HelpWindow(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(NightVisionOn());
    EXPECT_FALSE(item->isChecked());
    HelpWindow()->close();

    bool pressed = false;
    OnNextModal([&pressed](QWidget* dialog) {
        QWidget* field = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
        QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
        pressed = true;
        dialog->close();
    });
    Frame()->OnCmdMsg(ID_APP_ABOUT);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(NightVisionOn());
    EXPECT_TRUE(item->isChecked());
}

// Nothing to print before the first reticle: print and preview are unavailable, menu, button
// and key alike, until the parameters are confirmed.
TEST_F(NightVisionTest, PrintingWaitsForAReticle)
{
    ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    EXPECT_FALSE(Frame()->FindCommandAction(ID_FILE_PRINT)->isEnabled());
    EXPECT_FALSE(Button(ID_FILE_PRINT)->isEnabled());
    QTest::keyClick(Frame()->GetActiveViewWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    Frame()->FindCommandAction(ID_PARAMETERS)->trigger();
    ASSERT_EQ(ScopeSettings.reticleReady, 1);
    EXPECT_TRUE(Frame()->FindCommandAction(ID_FILE_PRINT)->isEnabled());
    EXPECT_TRUE(Button(ID_FILE_PRINT)->isEnabled());
}

}  // namespace
