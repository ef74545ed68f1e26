// The printer calibration dialog driven as a user drives it, on the queues of a private CUPS
// server: the queue chosen from the list, the calibration page printed on it, the measured
// rulers stored in the settings file for that queue alone, refused measurements storing
// nothing, and the correction removed; and the screen calibration dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <memory>

#include "CCalibrationDlg.h"
#include "CScreenCalibrationDlg.h"
#include "ScreenViewport.h"
#include "message_recorder.h"
#include "CalibrationDialog.h"
#include "PrinterCalibration.h"
#include "ProfileFile.h"
#include "ResourceIds.h"
#include "dialog_test_support.h"
#include "page_measure.h"
#include "print_queues.h"
#include "scoped_state.h"

namespace {

const QString kFull = QString::fromUtf8(kFullSheetQueue.name);
const QString kMargins = QString::fromUtf8(kMarginsQueue.name);

QByteArray SettingsBytes()
{
    QFile file(ProfilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void Click(int id, const CCalibrationDlg& dlg)
{
    QWidget* control = dlg.GetDlgItem(id);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isEnabled());
    QTest::mouseClick(control, Qt::LeftButton);
}

void Choose(const CCalibrationDlg& dlg, const QString& queue)
{
    auto* list = qobject_cast<QComboBox*>(dlg.GetDlgItem(IDC_CALIBRATION_PRINTER));
    ASSERT_NE(list, nullptr);
    const int index = list->findText(queue);
    ASSERT_GE(index, 0) << queue.toStdString();
    list->setCurrentIndex(index);
}

QString Current(const CCalibrationDlg& dlg)
{
    return static_cast<QLabel*>(dlg.GetDlgItem(IDC_CALIBRATION_CURRENT))->text();
}

class CalibrationDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_cups = std::make_unique<PrivateCupsServer>();
        QString error;
        s_started = StartWithTestQueues(*s_cups, &error) && s_cups->SetDefault(kMargins, &error);
        s_error = error;
        if (s_started)
            s_cups->UseInThisProcess();
    }
    static void TearDownTestSuite() { s_cups.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_started) << s_error.toStdString();
        TestApp();
        for (const QString& queue : {kFull, kMargins})
            ASSERT_TRUE(SavePrinterCalibration(queue, std::nullopt));
    }

    // Opens the dialog, runs step on it while it is shown, then closes it with "Fermer".
    void Run(const std::function<void(QDialog*, CCalibrationDlg&)>& step)
    {
        CCalibrationDlg dlg;
        ModalScript script;
        script.Then([&](QDialog* window) {
            step(window, dlg);
            Click(IDCANCEL, dlg);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(script.Finished());
        EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
    }

    static std::unique_ptr<PrivateCupsServer> s_cups;
    static bool s_started;
    static QString s_error;
};

std::unique_ptr<PrivateCupsServer> CalibrationDialog::s_cups;
bool CalibrationDialog::s_started = false;
QString CalibrationDialog::s_error;

TEST_F(CalibrationDialog, OffersTheServersQueuesFromTheDefaultOne)
{
    Run([](QDialog* window, CCalibrationDlg& dlg) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Étalonnage de l'imprimante"));
        auto* list = qobject_cast<QComboBox*>(dlg.GetDlgItem(IDC_CALIBRATION_PRINTER));
        ASSERT_NE(list, nullptr);
        QStringList queues;
        for (int i = 0; i < list->count(); ++i)
            queues << list->itemText(i);
        queues.sort();
        QStringList expected;
        for (const TestQueue* queue : kTestQueues)
            expected << QString::fromUtf8(queue->name);
        expected.sort();
        EXPECT_EQ(queues, expected);
        EXPECT_EQ(list->currentText(), kMargins);
        EXPECT_EQ(Current(dlg), QStringLiteral("Aucune correction enregistrée\u00a0: l'imprimante imprime la page telle qu'elle la reçoit."));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_MEASURED_X))->text(), QStringLiteral("150"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_MEASURED_Y))->text(), QStringLiteral("150"));
    });
}

TEST_F(CalibrationDialog, StoresTheMeasuredFactorsForTheChosenQueueOnly)
{
    MessageRecorder boxes;
    Run([](QDialog*, CCalibrationDlg& dlg) {
        Choose(dlg, kFull);
        TypeInto(dlg.GetDlgItem(IDC_MEASURED_X), QStringLiteral(" 149.4"));
        TypeInto(dlg.GetDlgItem(IDC_MEASURED_Y), QStringLiteral("150.6\t"));
        Click(IDC_CALIBRATION_STORE, dlg);
        EXPECT_EQ(Current(dlg), QStringLiteral("Enregistrée\u00a0: correction ×1,0040 en largeur, ×0,9960 en hauteur."));
        // The other queue has none; choosing the first again shows its own.
        Choose(dlg, kMargins);
        EXPECT_TRUE(Current(dlg).startsWith(QStringLiteral("Aucune correction enregistrée")));
        Choose(dlg, kFull);
        EXPECT_TRUE(Current(dlg).startsWith(QStringLiteral("Enregistrée\u00a0: ")));
    });
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('\n').toStdString();
    const std::optional<PrinterCalibration> stored = StoredPrinterCalibration(kFull).Applied();
    ASSERT_TRUE(stored.has_value());
    EXPECT_NEAR(stored->x, 150.0 / 149.4, 1e-9);
    EXPECT_NEAR(stored->y, 150.0 / 150.6, 1e-9);
    EXPECT_FALSE(StoredPrinterCalibration(kMargins).Applied().has_value());
    const QByteArray settings = SettingsBytes();
    EXPECT_TRUE(settings.contains("[Printer Calibration]\n")) << settings.constData();
    EXPECT_TRUE(settings.contains("\nplein=")) << settings.constData();
}

// Each refused measurement leaves the settings file byte for byte as it was, says why, and
// keeps the dialog open on the field or the values typed.
TEST_F(CalibrationDialog, RefusedMeasurementsStoreNothing)
{
    ASSERT_TRUE(SavePrinterCalibration(kMargins, PrinterCalibration{1.01, 0.99}));
    struct Case {
        const char* x;
        const char* y;
        const char* box;
    };
    const Case cases[] = {
        {"140", "150", "La correction n'est pas enregistrée\u00a0: "},
        {"150", "160", "La correction n'est pas enregistrée\u00a0: "},
        {"157.9", "142", "La correction n'est pas enregistrée\u00a0: "},
        {"0", "150", "La correction n'est pas enregistrée\u00a0: "},
        {"-150", "150", "La correction n'est pas enregistrée\u00a0: "},
        {"abc", "150", "Tapez un nombre."},
        {"150", "", "Tapez un nombre."},
        {"1,5,3", "150", "Tapez un nombre."},
        // Every zero is a number, and not a positive one; a length too large is no finite one.
        {"-0", "150", "La correction n'est pas enregistrée\u00a0: la longueur de la règle horizontale doit être un nombre positif"},
        {"150", "1e-400", "La correction n'est pas enregistrée\u00a0: la longueur de la règle verticale doit être un nombre positif"},
        {"1e400", "150", "La correction n'est pas enregistrée\u00a0: la longueur de la règle horizontale n'est pas un nombre fini"},
        {"142,857", "150", "La correction n'est pas enregistrée\u00a0: la règle horizontale mesurée à 142,857\u00a0mm donnerait une "
                           "correction de ×1,050001, hors de 0,95 à 1,05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " x " + c.y);
        const QByteArray before = SettingsBytes();
        MessageRecorder boxes;
        Run([&c](QDialog* window, CCalibrationDlg& dlg) {
            Choose(dlg, kMargins);
            TypeInto(dlg.GetDlgItem(IDC_MEASURED_X), QString::fromUtf8(c.x));
            TypeInto(dlg.GetDlgItem(IDC_MEASURED_Y), QString::fromUtf8(c.y));
            Click(IDC_CALIBRATION_STORE, dlg);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(Current(dlg), QStringLiteral("Enregistrée\u00a0: correction ×1,0100 en largeur, ×0,9900 en hauteur."));
        });
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.startsWith(QString::fromUtf8(c.box))) << boxes.boxes[0].text.toStdString();
        EXPECT_EQ(SettingsBytes(), before);
    }
    // A ruler read 5 % off names itself and the range.
    MessageRecorder boxes;
    Run([](QDialog*, CCalibrationDlg& dlg) {
        TypeInto(dlg.GetDlgItem(IDC_MEASURED_X), QStringLiteral("150"));
        TypeInto(dlg.GetDlgItem(IDC_MEASURED_Y), QStringLiteral("170"));
        Click(IDC_CALIBRATION_STORE, dlg);
    });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    QString reason;
    EXPECT_FALSE(CalibrationFromMeasurements(150, 170, &reason));
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("La correction n'est pas enregistrée\u00a0: %1.").arg(reason));
    EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Étalonnage de l'imprimante"));
}

// The lengths are typed as French writes them, with a decimal comma (a point too), and shown
// with one.
TEST_F(CalibrationDialog, LengthsTakeADecimalComma)
{
    MessageRecorder boxes;
    CCalibrationDlg dlg;
    dlg.m_measuredX = 149.5;
    QString shown;
    ModalScript script;
    script.Then([&](QDialog*) {
        shown = qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_MEASURED_X))->text();
        Choose(dlg, kFull);
        TypeInto(dlg.GetDlgItem(IDC_MEASURED_X), QStringLiteral(" 149,4"));
        TypeInto(dlg.GetDlgItem(IDC_MEASURED_Y), QStringLiteral("150.6"));
        Click(IDC_CALIBRATION_STORE, dlg);
        Click(IDCANCEL, dlg);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(shown, QStringLiteral("149,5"));
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('\n').toStdString();
    const std::optional<PrinterCalibration> stored = StoredPrinterCalibration(kFull).Applied();
    ASSERT_TRUE(stored.has_value());
    EXPECT_NEAR(stored->x, 150.0 / 149.4, 1e-9);
    EXPECT_NEAR(stored->y, 150.0 / 150.6, 1e-9);
}

TEST_F(CalibrationDialog, ResetRemovesTheChosenQueuesCorrection)
{
    ASSERT_TRUE(SavePrinterCalibration(kMargins, PrinterCalibration{1.01, 0.99}));
    ASSERT_TRUE(SavePrinterCalibration(kFull, PrinterCalibration{0.98, 1.02}));
    MessageRecorder boxes;
    Run([](QDialog*, CCalibrationDlg& dlg) {
        Choose(dlg, kFull);
        Click(IDC_CALIBRATION_RESET, dlg);
        EXPECT_TRUE(Current(dlg).startsWith(QStringLiteral("Aucune correction enregistrée")));
    });
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('\n').toStdString();
    EXPECT_FALSE(StoredPrinterCalibration(kFull).Applied().has_value());
    EXPECT_EQ(StoredPrinterCalibration(kMargins).Applied(), (PrinterCalibration{1.01, 0.99}));
}

// A line edited into what is no correction is said to be unreadable, and the reset removes it;
// a settings file that cannot be written says why, and is left as it was.
TEST_F(CalibrationDialog, AnUnreadableCorrectionIsSaidAndAFailedWriteGivesItsReason)
{
    ASSERT_TRUE(UpdateProfileText([](ProfileText& text) { return text.SetValue(kCalibrationSection, "plein", "1.2 abc"); }));
    MessageRecorder boxes;
    Run([](QDialog*, CCalibrationDlg& dlg) {
        Choose(dlg, kFull);
        EXPECT_EQ(Current(dlg), QStringLiteral("La correction enregistrée est illisible et n'est pas appliquée\u00a0: enregistrez une "
                                               "nouvelle mesure, ou supprimez la correction."));
        Click(IDC_CALIBRATION_RESET, dlg);
        EXPECT_TRUE(Current(dlg).startsWith(QStringLiteral("Aucune correction enregistrée"))) << Current(dlg).toStdString();
    });
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('\n').toStdString();
    EXPECT_EQ(StoredPrinterCalibration(kFull).state, StoredCalibration::State::None);

    const QByteArray tooLarge = "[Printer Calibration]\nplein=1.01 0.99\n;" + QByteArray(2 << 20, 'x') + "\n";
    {
        QFile file(ProfilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(tooLarge), tooLarge.size());
    }
    Run([](QDialog*, CCalibrationDlg& dlg) {
        Choose(dlg, kFull);
        EXPECT_TRUE(Current(dlg).startsWith(QStringLiteral("La correction enregistrée est illisible")));
        Click(IDC_CALIBRATION_RESET, dlg);
    });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("La correction n'est pas supprimée\u00a0: le fichier de réglages «\u00a0%1\u00a0» ne peut pas "
                                                  "être lu\u00a0: il dépasse 1048576\u00a0octets, ce ne sont pas des réglages.")
                                       .arg(ProfilePath()));
    EXPECT_EQ(SettingsBytes(), tooLarge);
    QFile::remove(ProfilePath());
}

// The page goes to the queue chosen, not to the default one, and at true size although the
// queue has a correction stored: it is what measures the printer.
TEST_F(CalibrationDialog, PrintsTheCalibrationPageOnTheChosenQueueUncorrected)
{
    ASSERT_TRUE(SavePrinterCalibration(kFull, PrinterCalibration{1.03, 0.97}));
    QFile::remove(s_cups->DeviceFile(kFull));
    const std::size_t jobsBefore = s_cups->Jobs().size();
    MessageRecorder boxes;
    Run([](QDialog*, CCalibrationDlg& dlg) {
        Choose(dlg, kFull);
        Click(IDC_CALIBRATION_PRINT, dlg);
    });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Information);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QStringLiteral("«\u00a0plein\u00a0»"))) << boxes.boxes[0].text.toStdString();
    ASSERT_TRUE(s_cups->WaitForJobs(jobsBefore + 1)) << s_cups->ErrorLog().toStdString();
    const PrivateCupsServer::Job job = s_cups->Jobs().back();
    EXPECT_EQ(job.queue, kFull);
    EXPECT_EQ(job.title, QStringLiteral("Étalonnage de l'imprimante"));
    EXPECT_TRUE(job.completed);

    constexpr int kDpi = 600;
    QTemporaryDir folder;
    const std::vector<QString> pages = RasteriseWithGhostscript(s_cups->DeviceFile(kFull), kDpi, folder.filePath(QStringLiteral("cal")));
    ASSERT_EQ(pages.size(), 1u);
    const ImageAllocationLimit limit(1024);
    const QImage page = QImage(pages.front()).convertToFormat(QImage::Format_Grayscale8);
    const QSizeF rulers = view_support::CalibrationRulerLengths(page, kDpi);
    EXPECT_NEAR(rulers.width(), 150.0, 0.05);
    EXPECT_NEAR(rulers.height(), 150.0, 0.05);
}

}  // namespace

namespace {

// The screen's calibration as a user makes it: the bar measured and typed in, the view's
// scale taken from it and kept for that screen, refused lengths storing nothing, and the reset.
TEST(ScreenCalibrationDialog, TheMeasuredBarSetsTheScreensScaleUntilItIsReset)
{
    TestApp();
    MessageRecorder recorder;
    CScreenCalibrationDlg dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QScreen& screen = *dialog.screen();
    const ScreenScale reported = ScreenScaleOf(screen);
    ASSERT_NE(reported.source, ScreenSizeSource::Calibrated);
    auto* measured = dialog.findChild<QLineEdit*>(QStringLiteral("measured"));
    auto* store = dialog.findChild<QPushButton*>(QStringLiteral("store"));
    auto* bar = dialog.findChild<QWidget*>(QStringLiteral("bar"));
    ASSERT_TRUE(measured != nullptr && store != nullptr && bar != nullptr);
    const int barBefore = bar->sizeHint().width();

    // Refused: no number, and a length no screen could give; nothing is stored.
    for (const char* typed : {"abc", "0", "4"}) {
        SCOPED_TRACE(typed);
        TypeInto(measured, QString::fromLatin1(typed));
        QTest::mouseClick(store, Qt::LeftButton);
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].icon, MessageIcon::Warning);
        recorder.boxes.clear();
        EXPECT_EQ(ScreenScaleOf(screen).source, reported.source);
        EXPECT_FALSE(SettingsBytes().contains("[Screen Calibration]"));
    }

    // The 100 mm bar measured 50 mm (a decimal comma): the screen has twice the pixels a
    // millimetre, kept under its name and size; the bar is drawn twice as long.
    TypeInto(measured, QStringLiteral("50,0"));
    QTest::mouseClick(store, Qt::LeftButton);
    EXPECT_TRUE(recorder.boxes.empty());
    const ScreenScale calibrated = ScreenScaleOf(screen);
    EXPECT_EQ(calibrated.source, ScreenSizeSource::Calibrated);
    EXPECT_NEAR(calibrated.devicePixelsPerMm, 2 * reported.devicePixelsPerMm, 1e-6);
    EXPECT_TRUE(SettingsBytes().contains("[Screen Calibration]"));
    EXPECT_TRUE(SettingsBytes().contains(QUrl::toPercentEncoding(ScreenCalibrationKey(screen))));
    EXPECT_NEAR(bar->sizeHint().width() - 24, 2 * (barBefore - 24), 2);
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("source"))->text().contains(QStringLiteral("étalonné")));

    // The reset forgets it: the screen's own size again, and the file's line goes.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("reset")), Qt::LeftButton);
    EXPECT_EQ(ScreenScaleOf(screen).source, reported.source);
    EXPECT_DOUBLE_EQ(ScreenScaleOf(screen).devicePixelsPerMm, reported.devicePixelsPerMm);
    EXPECT_FALSE(SettingsBytes().contains(QUrl::toPercentEncoding(ScreenCalibrationKey(screen))));
}

}  // namespace
