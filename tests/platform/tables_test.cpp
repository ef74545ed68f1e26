// The framework reads the tables it is handed at start-up, whatever application hands them:
// here a small set of its own, with none of the program's ids in it.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "AfxMessageBox.h"
#include "CFrameWnd.h"
#include "FrameworkIds.h"
#include "ResourceTables.h"
#include "test_application.h"

namespace {

constexpr unsigned kCommand = 7;
constexpr unsigned kFrameId = 300;
constexpr unsigned kToolbarId = 301;

constexpr StringEntry kStrings[] = {
    {kFrameId, "Fenêtre d'essai\n\nEssai"},
    {kCommand, "Lance l'essai\nEssai"},
    {AFX_IDS_APP_TITLE, "Banc"},
};
constexpr MenuEntry kMenu[] = {
    {MenuEntryKind::Popup, "&Outils", 0},
    {MenuEntryKind::Item, "&Lancer\tF9", kCommand},
    {MenuEntryKind::EndPopup, "", 0},
};
constexpr Accelerator kKeys[] = {{"F9", kCommand}};
constexpr FrameResources kFrames[] = {{kFrameId, kMenu, std::size(kMenu), kKeys, std::size(kKeys), {"", "", ""}}};
constexpr unsigned kButtons[] = {kCommand};
constexpr ToolbarTemplate kToolbar = {kToolbarId, 16, 16, kButtons, std::size(kButtons), ":/none.png", ":/none.svg"};
constexpr const ToolbarTemplate* kToolbars[] = {&kToolbar};
constexpr HelpTopic kTopics[] = {{kCommand, "qrc:/essai.html#lancer"}};
constexpr ResourceTables kTables = {kStrings, kFrames, kToolbars, kTopics, "qrc:/essai.html"};

class PlatformTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        AfxSetResourceTables(kTables);
    }
};

TEST_F(PlatformTables, LookupsFindWhatTheTablesHold)
{
    EXPECT_EQ(CommandPrompt(kCommand), QStringLiteral("Lance l'essai"));
    EXPECT_EQ(CommandTooltip(kCommand), QStringLiteral("Essai"));
    EXPECT_EQ(DocTemplateWindowTitle(kFrameId), QStringLiteral("Fenêtre d'essai"));
    EXPECT_EQ(AfxGetAppName(), QStringLiteral("Banc"));
    EXPECT_EQ(LoadResString(AFX_IDS_IDLEMESSAGE), QString());  // not in these tables

    EXPECT_EQ(FindFrameResources(kFrameId), &kFrames[0]);
    EXPECT_EQ(FindFrameResources(128), nullptr);
    EXPECT_EQ(FindToolbar(kToolbarId), &kToolbar);
    EXPECT_EQ(FindToolbar(128), nullptr);

    const struct {
        unsigned id;
        const char* page;
    } pages[] = {
        {kCommand, "qrc:/essai.html#lancer"},
        {0, "qrc:/essai.html"},
        {kCommand + 1, "qrc:/essai.html"},
    };
    for (const auto& c : pages)
        EXPECT_EQ(HelpPageOf(c.id), QString::fromLatin1(c.page)) << c.id;
}

TEST_F(PlatformTables, FrameBuildsItsMenuKeysAndTitleFromTheHandedTables)
{
    auto* frame = new CFrameWnd;
    CCreateContext context{nullptr, nullptr};
    ASSERT_TRUE(frame->LoadFrame(kFrameId, &context));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Fenêtre d'essai"));

    QAction* command = frame->FindCommandAction(kCommand);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->statusTip(), QStringLiteral("Lance l'essai"));
    EXPECT_EQ(command->toolTip(), QStringLiteral("Essai"));
    EXPECT_EQ(command->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F9)});
    ASSERT_EQ(frame->menuBar()->actions().size(), 1);
    EXPECT_EQ(frame->menuBar()->actions()[0]->text(), QStringLiteral("&Outils"));

    // The program's own frame resource is not in these tables.
    auto* other = new CFrameWnd;
    EXPECT_FALSE(other->LoadFrame(128, &context));
    delete other;
    delete frame;
}

}  // namespace
