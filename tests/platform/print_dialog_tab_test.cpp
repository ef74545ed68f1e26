// The print dialog's own tab: the mirror choice, kept for the session once accepted; and the
// chosen queue's stored correction beside the printer's name, in the group of Qt's printer list
// (found by its object name), following the printer chosen, and saying when what is stored
// cannot be read.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "CPrintDialog.h"
#include "PrinterCalibration.h"
#include "ProfileFile.h"
#include "view_support.h"

namespace {

TEST(PrintDialogTab, MirrorIsKeptAndTheQueuesCorrectionShown)
{
    view_support::Application();
    ASSERT_TRUE(SavePrinterCalibration(QStringLiteral("Laser A4"), PrinterCalibration{0.996, 1.004}));
    // A line edited by hand into what is no correction.
    ASSERT_TRUE(UpdateProfileText([](ProfileText& text) { return text.SetValue(kCalibrationSection, "Jet", "1.2 1"); }));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QTemporaryDir folder;
    printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    EXPECT_FALSE(CPrintDialog::SessionMirror());
    for (const bool accept : {false, true}) {
        CPrintDialog dialog(&printer, nullptr);
        auto* mirror = dialog.findChild<QCheckBox*>(QStringLiteral("mirror"));
        auto* correction = dialog.findChild<QLabel*>(QStringLiteral("correction"));
        ASSERT_NE(mirror, nullptr);
        ASSERT_NE(correction, nullptr);
        EXPECT_FALSE(mirror->isChecked());
        // Qt's printer list, which the correction follows, on a row of the list's own grid
        // under it, with its caption in the column of the list's.
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        EXPECT_EQ(correction->parentWidget(), printers->parentWidget());
        auto* grid = qobject_cast<QGridLayout*>(printers->parentWidget()->layout());
        ASSERT_NE(grid, nullptr);
        int listRow = 0, listColumn = 0, row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(printers), &listRow, &listColumn, &rows, &columns);
        grid->getItemPosition(grid->indexOf(correction), &row, &column, &rows, &columns);
        EXPECT_GT(row, listRow);
        EXPECT_EQ(column, listColumn);
        auto* caption = dialog.findChild<QLabel*>(QStringLiteral("correctionCaption"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QStringLiteral("Étalonnage\u00a0:"));
        EXPECT_EQ(grid->itemAtPosition(row, listColumn - 1)->widget(), caption);
        EXPECT_NE(mirror->parentWidget(), correction->parentWidget());
        printers->addItem(QStringLiteral("Laser A4"));
        printers->setCurrentIndex(printers->count() - 1);
        EXPECT_EQ(correction->text(), QStringLiteral("correction ×0,9960 en largeur, ×1,0040 en hauteur"));
        printers->addItem(QStringLiteral("Autre"));
        printers->setCurrentIndex(printers->count() - 1);
        EXPECT_EQ(correction->text(), QStringLiteral("aucune correction enregistrée"));
        printers->addItem(QStringLiteral("Jet"));
        printers->setCurrentIndex(printers->count() - 1);
        EXPECT_EQ(correction->text(), QStringLiteral("la correction enregistrée est illisible et n'est pas appliquée\u00a0: "
                                                     "étalonnez de nouveau l'imprimante (--calibrate) ou effacez sa "
                                                     "correction (--calibrate --reset)"));
        mirror->setChecked(true);
        QTimer::singleShot(0, &dialog, [&dialog, accept] { accept ? dialog.accept() : dialog.reject(); });
        dialog.exec();
        // A cancelled dialog leaves the session's choice as it was.
        EXPECT_EQ(CPrintDialog::SessionMirror(), accept);
    }
    // Kept for the next print, the mirror is shown where the dialog opens, folded options or not.
    CPrintDialog next(&printer, nullptr);
    auto* state = next.findChild<QLabel*>(QStringLiteral("mirrorState"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->parentWidget(), next.findChild<QComboBox*>(QStringLiteral("printers"))->parentWidget());
    EXPECT_TRUE(state->text().startsWith(QStringLiteral("oui"))) << state->text().toStdString();
    next.findChild<QCheckBox*>(QStringLiteral("mirror"))->setChecked(false);
    EXPECT_EQ(state->text(), QStringLiteral("non"));
    EXPECT_TRUE(SavePrinterCalibration(QStringLiteral("Laser A4"), std::nullopt));
    EXPECT_TRUE(SavePrinterCalibration(QStringLiteral("Jet"), std::nullopt));
}

}  // namespace
