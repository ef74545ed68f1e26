// A parameter file given to the window at start-up ("quarnel1 --params FILE.qnl", which the
// command line passes on as --params=FILE): the reticle is computed from it and shown, as if
// the parameters dialog had been confirmed with its values; a file that cannot be read or
// values that a check refuses give their messages and leave the view blank. A plain FILE
// argument still only lends the document its name.

#include <QAbstractScrollArea>

#include "CDocument.h"
#include "LocalTime.h"
#include "ParameterFile.h"
#include "ScopeSettings.h"
#include "WindowEntry.h"
#include "message_recorder.h"
#include "shell_test_support.h"

using namespace shell_test;

namespace {

class WindowParametersTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ScopeSettings = ScopeSettingsRecord{};
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        ScopeSettings = ScopeSettingsRecord{};
    }

    QString File(const char* name, const ParameterSet& set)
    {
        const QString path = m_tempDir.filePath(QString::fromUtf8(name));
        QString reason;
        EXPECT_TRUE(WriteParameterFile(path, set, &reason)) << reason.toStdString();
        return path;
    }

    static int DarkPixels()
    {
        auto* view = qobject_cast<QAbstractScrollArea*>(Frame()->GetActiveViewWidget());
        const QImage image = view->viewport()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    }
};

TEST_F(WindowParametersTest, TheFileIsConfirmedAsTheDialogWouldConfirmIt)
{
    const QString good = File("viseur.qnl", {2030.0, 160.0, 20.0, 30.0});
    const QString badFocal = File("focale.qnl", {2030.0, 99.0, 15.0, 20.0});
    const QString missing = m_tempDir.filePath(QStringLiteral("absent.qnl"));
    const struct {
        const char* what;
        QStringList arguments;
        int reticleReady;
        int year;
        int focalLength;
        QStringList messages;
    } cases[] = {
        {"a good file", {kWindowParameterFileSwitch + good, QStringLiteral("-Embedding")}, 1, 2030, 160, {}},
        // A refused file leaves the record as it was.
        {"a refused focal length", {kWindowParameterFileSwitch + badFocal, QStringLiteral("-Embedding")}, 0, 0, 0,
         {QStringLiteral("La focale du viseur polaire doit être supérieure ou égale à 100mm et inférieure ou égale à 600mm !")}},
        {"a missing file", {kWindowParameterFileSwitch + missing, QStringLiteral("-Embedding")}, 0, 0, 0,
         {QStringLiteral("Le fichier « %1 » n'a pas pu être lu : le fichier n'existe pas.").arg(missing)}},
        // The file named as the document lends its name only.
        {"the document's name", {good, QStringLiteral("-Embedding")}, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageRecorder boxes;
        ScopeSettings = ScopeSettingsRecord{};
        ASSERT_TRUE(Start(c.arguments));
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.Texts(), c.messages);
        EXPECT_EQ(ScopeSettings.reticleReady, c.reticleReady);
        EXPECT_EQ(ScopeSettings.year, c.year);
        EXPECT_EQ(ScopeSettings.focalLength, c.focalLength);
        if (c.reticleReady == 1) {
            EXPECT_EQ(ScopeSettings.innerDiameter, 20);
            EXPECT_EQ(ScopeSettings.outerDiameter, 30);
            EXPECT_EQ(ScopeSettings.southern, 0);
            EXPECT_NE(ScopeSettings.stars[0].x, 0.0);
            EXPECT_GT(DarkPixels(), 500);
        } else {
            EXPECT_EQ(DarkPixels(), 0);
        }
        // Applying values names no document.
        const QString title = Frame()->GetActiveDocument()->GetTitle();
        EXPECT_EQ(title, c.arguments[0] == good ? QStringLiteral("viseur.qnl") : QStringLiteral("Réticule"));
        Frame()->close();
        theApp.ExitInstance();
        QCoreApplication::processEvents();
    }
}

}  // namespace
