// Qt's own dialogs speak French once the program has set its language, including the texts
// that Qt's French translation lacks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileIconProvider>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTimer>

#include "CWinApp.h"
#include "test_application.h"

namespace {

QApplication& FrenchApplication()
{
    return TestApplication([](QApplication&) { UseFrenchLanguage(); });
}

TEST(FrenchTexts, FileListNamesFoldersInFrench)
{
    FrenchApplication();
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Dossier"));
}

TEST(FrenchTexts, PrintDialogAndPrinterProperties)
{
    FrenchApplication();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    QString propertiesTitle;
    QStringList propertiesTabs;
    QStringList duplexTexts;
    QTimer::singleShot(0, [&] {
        for (const char* name : {"noDuplex", "duplexLong", "duplexShort"})
            if (auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name)))
                duplexTexts << button->text();
        // The properties window is modal too: read it once it is up, then close both.
        QTimer::singleShot(200, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window == &dialog || !window->isVisible())
                    continue;
                propertiesTitle = window->windowTitle();
                for (auto* tabs : window->findChildren<QTabWidget*>())
                    for (int i = 0; i < tabs->count(); ++i)
                        propertiesTabs << tabs->tabText(i);
                window->close();
            }
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        });
        if (auto* properties = dialog.findChild<QAbstractButton*>(QStringLiteral("properties")))
            properties->click();
    });
    dialog.exec();

    EXPECT_EQ(duplexTexts, (QStringList{QStringLiteral("Désactivée"), QStringLiteral("Reliure bord long"),
                                        QStringLiteral("Reliure bord court")}));
    EXPECT_EQ(propertiesTitle, QStringLiteral("Propriétés de l'imprimante"));
    EXPECT_TRUE(propertiesTabs.contains(QStringLiteral("Avancé"))) << propertiesTabs.join(", ").toStdString();
    for (const QString& tab : propertiesTabs)
        EXPECT_FALSE(tab == QStringLiteral("Advanced") || tab == QStringLiteral("Job Options")) << tab.toStdString();
}

}  // namespace
