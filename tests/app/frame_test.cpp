// The main frame of the running program: its menu, keys, toolbars, status bar, help, About
// box and printer set-up, on the real application object and view.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>

#include "CHelpWindow.h"
#include "CPrintInfo.h"
#include "ComputeReticle.h"
#include "InstallTranslators.h"
#include "LockKeys.h"
#include "MainFrameResources.h"
#include "ProfileFile.h"
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "menu_bar_test_support.h"
#include "shell_test_support.h"

using namespace shell_test;

namespace {

// Drives the running application from outside: a test finds an action, button or view through
// Frame(), triggers or clicks it, then compares what the user would see with literal French texts,
// command ids and help pages. Modal dialogs are handled by a callback registered with OnNextModal
// before the command is triggered; it stores its findings in locals that are checked once the
// command returns. Tests that move the activation to another window give it back to the frame
// before sending more keys, because the key clicks rely on the focus.
class FrameTest : public ShellTest {
protected:
    // The base set-up comes first, then the start of the application, then the wait for
    // activation. The wait matters because QApplication::focusWidget() is null while no window is
    // active, and several tests send their keys there. A failed ASSERT here makes GoogleTest skip
    // the test body, so the bodies may use Frame() without checking it.
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
        ASSERT_NE(Frame(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }

    // Searches the three bar members by control id and skips those that are null. An id that
    // matches none gives null, so a caller checks the result before using it.
    static CToolBar* Bar(unsigned id)
    {
        for (CToolBar* bar : {Frame()->m_mainToolBar, Frame()->m_minusToolBar, Frame()->m_plusToolBar})
            if (bar != nullptr && bar->GetDlgCtrlID() == id)
                return bar;
        return nullptr;
    }

    // Gives the empty string both when there is no help window and when there is one that is
    // hidden. Comparing with QString() therefore means "no help on show", and a page left in a
    // closed window cannot pass for a newly opened one.
    static QString HelpShown()
    {
        CHelpWindow* help = HelpWindow();
        if (help == nullptr || !help->isVisible())
            return {};
        return help->source().toString();
    }
};

struct ButtonCase {
    unsigned id;
    const char* tooltip;
};

// What one toolbar must look like. The layout lists separators too, while buttons holds just the
// real buttons: the main bar has 8 layout entries, of which 3 are zeros, and 5 button entries.
struct BarCase {
    unsigned barId;
    Qt::ToolBarArea area;
    QSize iconSize;
    std::vector<unsigned> layout;  // 0: a separator
    std::vector<ButtonCase> buttons;
};

TEST_F(FrameTest, ToolbarsHoldTheirButtonsInGroupsWithTooltipsAndPictures)
{
    const BarCase cases[] = {
        {AFX_IDW_TOOLBAR, Qt::TopToolBarArea, {32, 32}, {32774, 0, 57607, 57606, 0, 57665, 0, 57667},
         {{32774, "Réticule"}, {57607, "Imprimer"}, {57606, "Configuration de l'impression"}, {57665, "Quitter"},
          {57667, "Rubriques de l'aide"}}},
        {AFX_IDW_TOOLBAR + 2, Qt::RightToolBarArea, {30, 20}, {32781, 0, 32785, 0, 32786, 0, 32787, 0, 32788},
         {{32781, "Moins 1 an"}, {32785, "Focale viseur polaire - 1 mm"}, {32786, "Diamètre cercle intérieur - 1 mm"},
          {32787, "Diamètre cercle extérieur - 1 mm"}, {32788, "Hémisphère nord/sud"}}},
        {AFX_IDW_TOOLBAR + 3, Qt::RightToolBarArea, {30, 20}, {32793, 0, 32790, 0, 32791, 0, 32794},
         {{32793, "Plus 1 an"}, {32790, "Focale viseur polaire + 1 mm"}, {32791, "Diamètre cercle intérieur + 1 mm"},
          {32794, "Diamètre cercle extérieur + 1 mm"}}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.barId);
        CToolBar* bar = Bar(c.barId);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(Frame()->toolBarArea(bar), c.area);
        EXPECT_FALSE(bar->isMovable());
        EXPECT_FALSE(bar->isFloatable());
        EXPECT_EQ(bar->iconSize(), c.iconSize);
        // Copied into a vector so that it can be compared with the layout as a whole: a wrong
        // order, a missing separator or an extra button each fail it.
        const QList<unsigned> ids = ButtonIds(bar);
        EXPECT_EQ(std::vector<unsigned>(ids.begin(), ids.end()), c.layout);
        for (const ButtonCase& b : c.buttons) {
            QToolButton* button = Button(b.id);
            ASSERT_NE(button, nullptr) << b.id;
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.tooltip)) << b.id;
            const QImage picture = button->icon().pixmap(c.iconSize).toImage();
            // A real picture: not empty, not one flat colour.
            EXPECT_FALSE(picture.isNull()) << b.id;
            // The scan stops at the first pixel that differs from the top left one. A null picture
            // has no rows, so varied stays false and that case fails here as well.
            bool varied = false;
            for (int y = 0; y < picture.height() && !varied; ++y)
                for (int x = 0; x < picture.width() && !varied; ++x)
                    varied = picture.pixel(x, y) != picture.pixel(0, 0);
            EXPECT_TRUE(varied) << b.id;
        }
    }
    // The minus bar stands left of the plus bar, so each row pairs a step down with its step up.
    EXPECT_LT(Bar(AFX_IDW_TOOLBAR + 2)->geometry().left(), Bar(AFX_IDW_TOOLBAR + 3)->geometry().left());
}

// Each button's picture stays inside its own cell of the strip: the outermost column on either
// side is clear, so that nothing of a picture is cut off at its edge or shows on its neighbour.
TEST_F(FrameTest, EveryToolbarPictureKeepsInsideItsCell)
{
    for (const ToolbarTemplate* toolbar : kToolbars) {
        const QImage strip = LoadToolbarStrip(*toolbar);
        ASSERT_FALSE(strip.isNull());
        // Cell width in pixels of the strip, which is drawn kStripScale times larger than the
        // button. With a cell 60 pixels wide, the second picture (index 1) covers columns 60 to
        // 119, and these two are the columns tested for it.
        const int width = toolbar->buttonWidth * kStripScale;
        // The ASSERT in the innermost loop ends the test at the first pixel that is not fully
        // transparent, so a misplaced picture gives one message with its position instead of one
        // for each row.
        for (int picture = 0; picture < StripPictures(*toolbar); ++picture)
            for (const int column : {picture * width, picture * width + width - 1})
                for (int y = 0; y < strip.height(); ++y)
                    ASSERT_EQ(qAlpha(strip.pixel(column, y)), 0)
                        << "toolbar " << toolbar->id << ", picture " << picture + 1 << ", column " << column << ", row " << y;
    }
}

// The step buttons' two-line labels on a 30 x 20 button: drawn on the pixel grid, so every
// pixel is either ink or background, at 1:1 and on a screen that doubles, and the two lines
// fill the height: capitals of 7 pixels, small letters of 5, the second line down to row 17.
TEST_F(FrameTest, StepButtonLabelsAreSharpAndAsTallAsTwoLinesAllow)
{
    const QSize button(30, 20);
    // Tallest line of text found on any of the buttons, in pixels at 1:1. It is checked once after
    // the loop, because a line made of small letters may rightly be 5 pixels high.
    int tallest = 0;
    for (unsigned id : {32781u, 32785u, 32786u, 32787u, 32788u, 32793u, 32790u, 32791u, 32794u}) {
        QToolButton* tool = Button(id);
        ASSERT_NE(tool, nullptr) << id;
        for (const qreal ratio : {1.0, 2.0}) {
            // The ratio asks for device pixels: 30 x 20 at 1, 60 x 40 at 2. ARGB32 stores colours
            // without premultiplied alpha, so the grey value read below is that of the ink itself.
            const QImage picture = tool->icon().pixmap(button, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(picture.size(), button * ratio) << id;
            int blurred = 0;
            int dark = 0;
            // Start values chosen so that the first ink pixel replaces both. A line with no ink
            // keeps them, and its height at 1:1 comes out as -1 - 20 + 1 = -20, which fails the
            // height check.
            int top[2] = {picture.height(), picture.height()};
            int bottom[2] = {-1, -1};
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    // An alpha between the two extremes is a smoothed edge, which is what the
                    // label must not have.
                    if (qAlpha(pixel) != 0 && qAlpha(pixel) != 255)
                        ++blurred;
                    if (qAlpha(pixel) == 0)
                        continue;
                    dark += qGray(pixel) < 64 ? 1 : 0;
                    // The upper half of the picture belongs to the first line of text and the
                    // lower half to the second: rows 0 to 9 and 10 to 19 at 1:1, rows 0 to 19 and
                    // 20 to 39 when doubled.
                    const int line = y < picture.height() / 2 ? 0 : 1;
                    top[line] = std::min(top[line], y);
                    bottom[line] = std::max(bottom[line], y);
                }
            }
            SCOPED_TRACE(QStringLiteral("%1 at %2x").arg(id).arg(ratio).toStdString());
            EXPECT_EQ(blurred, 0);
            EXPECT_GT(dark, 0) << "ink that contrasts with a light button";
            // Row 17 at 1:1 becomes rows 34 and 35 when doubled, so the limit of 34 holds for both
            // sizes.
            EXPECT_GE(bottom[1], 17 * ratio);
            for (int line = 0; line < 2; ++line) {
                EXPECT_GE(bottom[line] - top[line] + 1, 5 * ratio) << "line " << line;
                // Measured at 1:1 alone. A doubled line of small letters is 10 pixels high and
                // would meet the limit of 7 without any capital reaching it.
                if (ratio == 1.0)
                    tallest = std::max(tallest, bottom[line] - top[line] + 1);
            }
        }
    }
    EXPECT_GE(tallest, 7);
}

// The icon comes once the window has painted its first frame, the scalable picture with the
// 32 and 16 pixel ones, at every size as if it had been set at once.
TEST_F(FrameTest, WindowHasItsIconOnceShown)
{
    // Polls while events are processed, since the icon is set after the window is shown and SetUp
    // may return before that.
    QTRY_VERIFY(!Frame()->windowIcon().isNull());
    QIcon expected;
    for (const char* path : {kIconPath, kIcon32Path, kIcon16Path})
        expected.addFile(QString::fromUtf8(path));
    // QIcon has no equality operator, so the rendered pictures are compared size by size. Qt does
    // not enlarge a bitmap beyond its own size, so 48 and above come out at full size thanks to
    // the scalable picture.
    for (const int side : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(side);
        const QImage shown = Frame()->windowIcon().pixmap(QSize(side, side)).toImage();
        EXPECT_EQ(shown.size(), QSize(side, side));
        EXPECT_EQ(shown, expected.pixmap(QSize(side, side)).toImage());
    }
    // A message box, as --params or a refused field shows one, carries it too.
    QMessageBox box;
    // The box has no parent and sets no icon, so Qt gives it the application's window icon. This
    // shows that the icon is set for the application and not for the frame alone.
    EXPECT_EQ(box.windowIcon().pixmap(QSize(32, 32)).toImage(), expected.pixmap(QSize(32, 32)).toImage());
}

TEST_F(FrameTest, NoMenuOffersToHideABar)
{
    // A QMainWindow otherwise offers a popup that shows and hides its toolbars. The bars need
    // PreventContextMenu instead: with NoContextMenu they would pass the event on to their parent.
    EXPECT_EQ(Frame()->contextMenuPolicy(), Qt::NoContextMenu);
    for (QToolBar* bar : Frame()->findChildren<QToolBar*>())
        EXPECT_EQ(bar->contextMenuPolicy(), Qt::PreventContextMenu);
    // An item with no popup, such as "Quarnel", contributes an empty list. Qt's own action for
    // hiding a bar carries no command id in its data, so the check for a non-zero id would expose
    // one in a menu.
    for (QAction* popup : Frame()->menuBar()->actions())
        for (QAction* action : popup->menu() != nullptr ? popup->menu()->actions() : QList<QAction*>{})
            EXPECT_TRUE(action->isSeparator() || action->data().toUInt() != 0) << action->text().toStdString();
}

// Alt and a letter reach one item only, in each menu.
TEST_F(FrameTest, MnemonicsAreUniqueInEachMenu)
{
    EXPECT_EQ(SharedMnemonics(Frame()->menuBar()), QStringList());
}

// English is written for the next start; this run stays French, and the item then offers to
// keep French, which undoes the choice in the same session.
TEST_F(FrameTest, TheLanguageItemRemembersEnglishForTheNextStartAndCanTakeItBack)
{
    QAction* item = Frame()->FindCommandAction(ID_LANGUAGE);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->statusTip(), QStringLiteral("Choisit la langue du programme pour son prochain démarrage"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("Langue"));
    // Reads the profile again at each call, so each check sees what the last trigger wrote. A file
    // that cannot be opened gives an empty array, which fails the checks below.
    const auto settings = [] {
        QFile file(ProfilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Has to exist before the trigger, as the command reports through a message box. It goes on
    // collecting for the whole test, which is why the second message is found at index 1.
    MessageRecorder boxes;
    item->trigger();
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Quarnel parlera anglais à partir de son prochain démarrage. Pour le "
                                                        "garder en français, choisissez «\u00a0Langue : garder le français\u00a0» "
                                                        "dans le menu «\u00a0?\u00a0».")});
    EXPECT_TRUE(settings().contains("[Settings]\nLanguage=en\n")) << settings().toStdString();
    // Index 2 counts the separator: the help topics are 0, the separator 1, the language item 2.
    EXPECT_EQ(Popup(QStringLiteral("&?"))->actions().at(2)->text(), QStringLiteral("&Langue : garder le français"));
    // The choice is in the file, but the translation in use must not change before the next start.
    EXPECT_EQ(InstalledLanguage(), Language::French);

    // The same action does the opposite this time, because the saved language is now English. The
    // section ends with French written out, not with the key removed.
    item->trigger();
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("Quarnel continuera de parler français à son prochain démarrage."));
    EXPECT_TRUE(settings().contains("[Settings]\nLanguage=fr\n")) << settings().toStdString();
    EXPECT_EQ(Popup(QStringLiteral("&?"))->actions().at(2)->text(), QStringLiteral("&Langue : English"));
}

TEST_F(FrameTest, MenuBarItemsAndPopups)
{
    QStringList bar;
    for (QAction* action : Frame()->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&Fichier", "Quarnel", "&Ciel", "&?"}));
    // "Quarnel" sits on the bar as a command of its own, with no popup, so its id is carried by
    // the bar's action.
    QAction* quarnel = Frame()->menuBar()->actions().at(1);
    EXPECT_EQ(quarnel->menu(), nullptr);
    EXPECT_EQ(quarnel->data().toUInt(), 32774u);
    EXPECT_TRUE(quarnel->icon().isNull());

    struct Item {
        const char* text;
        unsigned id;
    };
    // The expected menus in order. An id of 0 stands for a separator, and a tab in a text parts
    // the label from the shortcut shown at its right.
    const std::pair<const char*, std::vector<Item>> popups[] = {
        {"&Fichier",
         {{"&Imprimer...\tCtrl+P", 57607}, {"&Exporter…", 32822}, {"C&onfiguration de l'impression...", 57606},
          {"É&talonnage de l'imprimante…", 32820}, {"Étalonner l'é&cran…", 32821}, {"", 0}, {"&Quitter", 57665}}},
        {"&Ciel", {{"&Position actuelle…", 32795}, {"&Vision nocturne\tCtrl+R", 32810}}},
        {"&?", {{"&Rubriques de l'aide", 57667}, {"", 0}, {"&Langue : English", 32811}, {"&A propos de Quarnel...", 57664}}},
    };
    for (const auto& [title, items] : popups) {
        QMenu* menu = Popup(QString::fromUtf8(title));
        ASSERT_NE(menu, nullptr) << title;
        // Must be an ASSERT: the loop below indexes the menu's actions by the expected count.
        ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(items.size())) << title;
        for (std::size_t i = 0; i < items.size(); ++i) {
            QAction* action = menu->actions()[static_cast<qsizetype>(i)];
            EXPECT_EQ(action->isSeparator(), items[i].id == 0);
            if (items[i].id != 0) {
                EXPECT_EQ(action->text(), QString::fromUtf8(items[i].text));
                EXPECT_EQ(action->data().toUInt(), items[i].id);
                // Nothing to print or export before the first reticle.
                EXPECT_EQ(action->isEnabled(), items[i].id != ID_FILE_PRINT && items[i].id != ID_FILE_EXPORT) << items[i].text;
            }
        }
    }
}

// The keyboard's way along the main menu bar shows which item Return chooses.
TEST_F(FrameTest, TheMenuBarItemReachedWithTheKeyboardIsHighlighted)
{
    QMenuBar* bar = Frame()->menuBar();
    // Alt, then Right to each further item, then Escape: every item in turn, then none.
    std::vector<Qt::Key> keys{Qt::Key_Alt};
    // One state more than there are keys, since the bar is also read before the first key. With
    // four items the keys are Alt, three times Right and Escape, and the six states are none, the
    // four items in turn, none.
    std::vector<QStringList> expected{{}};
    for (QAction* item : bar->actions()) {
        // Alt by itself reaches the first item, so Right is needed from the second one on.
        if (item != bar->actions().constFirst())
            keys.push_back(Qt::Key_Right);
        expected.push_back({item->text()});
    }
    keys.push_back(Qt::Key_Escape);
    expected.push_back({});
    std::vector<QStringList> seen{HighlightedMenuBarItems(bar)};
    for (Qt::Key key : keys) {
        // The focus widget is asked for again at each key, because Alt moves the focus from the
        // view to the menu bar and the keys that follow must go there.
        QTest::keyClick(QApplication::focusWidget(), key);
        seen.push_back(HighlightedMenuBarItems(bar));
    }
    EXPECT_GE(bar->actions().size(), 3);
    EXPECT_EQ(seen, expected);
}

// "Quarnel" chosen with Alt, Right, Return: once the parameters dialog is gone, the keys go
// to the view again, not to the menu bar.
TEST_F(FrameTest, TheFocusComesBackAfterACommandChosenWithTheKeyboard)
{
    QWidget* before = QApplication::focusWidget();
    ASSERT_NE(before, nullptr);
    bool dialogShown = false;
    // Registered before any key is sent: Return opens the dialog, and the Escape sent from this
    // callback is what closes it again.
    OnNextModal([&](QWidget* modal) {
        dialogShown = true;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // Alt highlights "Fichier", Right moves on to "Quarnel", and Return runs it directly, as that
    // item has no popup.
    for (Qt::Key key : {Qt::Key_Alt, Qt::Key_Right, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_TRUE(dialogShown);
    // A window manager gives the activation back to the frame; the offscreen platform does not.
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(FrameTest, AcceleratorTable)
{
    // Some commands appear twice because they have two shortcuts, for instance 57643 with Ctrl+Z
    // and Alt+Backspace. The check is therefore that the action's list contains the sequence, not
    // that it equals it.
    const std::pair<const char*, unsigned> keys[] = {
        {"Ctrl+N", 57600}, {"Ctrl+O", 57601}, {"Ctrl+S", 57603}, {"Ctrl+P", 57607},
        {"Ctrl+Z", 57643}, {"Ctrl+X", 57635}, {"Ctrl+C", 57634}, {"Ctrl+V", 57637},
        {"Alt+Backspace", 57643}, {"Shift+Del", 57635}, {"Ctrl+Ins", 57634}, {"Shift+Ins", 57637},
        {"F6", 57680}, {"Shift+F6", 57681}, {"Shift+F1", 57669}, {"F1", 57670},
    };
    for (const auto& [sequence, id] : keys) {
        QAction* action = Frame()->FindCommandAction(id);
        ASSERT_NE(action, nullptr) << sequence;
        EXPECT_TRUE(action->shortcuts().contains(QKeySequence(QString::fromLatin1(sequence)))) << sequence;
    }
    // The edit and pane keys lead nowhere: nothing handles their commands, so they are off.
    for (unsigned id : {57643u, 57635u, 57634u, 57637u, 57680u, 57681u}) {
        EXPECT_FALSE(Frame()->IsCommandRouted(id)) << id;
        EXPECT_FALSE(Frame()->FindCommandAction(id)->isEnabled()) << id;
    }
}

TEST_F(FrameTest, EditAndPaneKeysDoNothing)
{
    const QString title = Frame()->windowTitle();
    for (const char* sequence : {"Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Alt+Backspace", "Shift+Del", "Ctrl+Ins",
                                 "Shift+Ins", "F6", "Shift+F6"}) {
        const QKeySequence key(QString::fromLatin1(sequence));
        // Events are processed after each sequence so that a dialog, a help page or a title change
        // caused by it would show before the four checks.
        QTest::keySequence(Frame(), key);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << sequence;
        EXPECT_EQ(Frame()->windowTitle(), title) << sequence;
        EXPECT_EQ(HelpShown(), QString()) << sequence;
        EXPECT_FALSE(Frame()->IsHelpMode()) << sequence;
    }
}

TEST_F(FrameTest, StatusBarShowsTheIdleTextThenPromptsOfHoveredButtonsAndItems)
{
    CStatusBar* bar = Frame()->m_statusBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
    EXPECT_EQ(MessageText(bar), QStringLiteral("Pour l'aide, appuyez sur F1"));

    const std::pair<unsigned, const char*> prompts[] = {
        {32774, "Réticule de viseur polaire"},
        {57607, "Imprime le document actif"},
        {57606, "Change les options d'imprimante et d'impression"},
        {57665, "Ferme l'application ; propose d'enregistrer les documents"},
        {57667, "Liste les rubriques de l'aide"},
    };
    // The mouse goes straight from one button to the next without crossing the view, so each
    // prompt has to replace the previous one with no idle text between them.
    for (const auto& [id, prompt] : prompts) {
        QToolButton* button = Button(id);
        ASSERT_NE(button, nullptr);
        QTest::mouseMove(button, button->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(MessageText(bar), QString::fromUtf8(prompt)) << id;
    }
    QTest::mouseMove(Frame()->GetActiveViewWidget(), QPoint(200, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(MessageText(bar), QStringLiteral("Pour l'aide, appuyez sur F1"));

    // A step command has no prompt: the pane is blank over its button, from a button with a
    // prompt, from another step button, and from the view; the idle text comes back after.
    for (const unsigned id : {32774u, 32781u, 32793u, 32788u}) {
        QToolButton* button = Button(id);
        ASSERT_NE(button, nullptr);
        QTest::mouseMove(button, button->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(MessageText(bar), id == 32774u ? QStringLiteral("Réticule de viseur polaire") : QString()) << id;
    }
    QTest::mouseMove(Frame()->GetActiveViewWidget(), QPoint(200, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(MessageText(bar), QStringLiteral("Pour l'aide, appuyez sur F1"));
    // The remaining way in: from the view, where the idle text is showing, to a step button, which
    // must blank it.
    QTest::mouseMove(Button(32790), Button(32790)->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(MessageText(bar), QString());
    QTest::mouseMove(Frame()->GetActiveViewWidget(), QPoint(200, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(MessageText(bar), QStringLiteral("Pour l'aide, appuyez sur F1"));

    QMenu* file = Popup(QStringLiteral("&Fichier"));
    file->popup(QPoint(0, 0));
    // Highlights the item without the mouse. Index 2 is the printer set-up, whose prompt is the
    // same as that of its toolbar button, 57606.
    file->setActiveAction(file->actions().at(2));
    EXPECT_EQ(MessageText(bar), QStringLiteral("Change les options d'imprimante et d'impression"));
    file->close();
}

TEST_F(FrameTest, LockIndicatorsFollowTheLockKeys)
{
    CStatusBar* bar = Frame()->m_statusBar;
    const struct {
        LockKeyState locks;
        const char* caps;
        const char* num;
        const char* scroll;
    } cases[] = {
        {{false, false, false}, "", "", ""},
        {{true, false, false}, "MAJ", "", ""},
        {{false, true, false}, "", "NUM", ""},
        {{false, false, true}, "", "", "DEF"},
        {{true, true, true}, "MAJ", "NUM", "DEF"},
    };
    for (const auto& c : cases) {
        // The reader refers to the loop's own case, so the previous reader has to be put back
        // before the next turn. The check below is an EXPECT for that reason: an ASSERT would
        // leave the test without restoring it.
        const LockKeyReader previous = SetLockKeyReader([&] { return c.locks; });
        // The bar reads the keys by itself, a few times a second.
        EXPECT_TRUE(WaitFor([&] { return bar->GetPaneText(1) == QLatin1String(c.caps) && bar->GetPaneText(2) == QLatin1String(c.num)
                                         && bar->GetPaneText(3) == QLatin1String(c.scroll); }, 1000))
            << c.caps << c.num << c.scroll;
        SetLockKeyReader(previous);
    }
}

TEST_F(FrameTest, HelpContentsFromTheMenuTheButtonAndF1)
{
    // Three ways to the same page: the menu action, the toolbar button, and F1 with the focus in
    // the view. The window is closed after each one, so the next has to open it again.
    for (const auto& open : std::vector<std::function<void()>>{
             [] { Frame()->FindCommandAction(ID_HELP_FINDER)->trigger(); },
             [] { QTest::mouseClick(Button(ID_HELP_FINDER), Qt::LeftButton); },
             [] { QTest::keyClick(Frame()->GetActiveViewWidget(), Qt::Key_F1); },
         }) {
        open();
        EXPECT_EQ(HelpShown(), QStringLiteral("qrc:/help/index.html"));
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_TRUE(HelpWindow()->toPlainText().contains(QStringLiteral("sommaire de l'aide")));
        HelpWindow()->close();
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }
}

// Read and put away: Escape closes the help window, as it closes a dialog.
TEST_F(FrameTest, EscapeClosesTheHelpWindow)
{
    Frame()->FindCommandAction(ID_HELP_FINDER)->trigger();
    ASSERT_NE(HelpWindow(), nullptr);
    HelpWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(HelpWindow()));
    QTest::keyClick(HelpWindow(), Qt::Key_Escape);
    EXPECT_FALSE(HelpWindow()->isVisible());
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
}

TEST_F(FrameTest, F1OnAHighlightedMenuItemShowsItsTopic)
{
    QMenu* file = Popup(QStringLiteral("&Fichier"));
    file->popup(QPoint(0, 0));
    // Item 0 is the print command, which is disabled until there is a reticle; its topic must be
    // reachable all the same.
    file->setActiveAction(file->actions().at(0));
    QTest::keyClick(file, Qt::Key_F1);
    EXPECT_EQ(HelpShown(), QStringLiteral("qrc:/help/impression.html"));
    EXPECT_FALSE(file->isVisible());
    // The command itself did not run: no print dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// F1 in a dialog shows that dialog's page, from the dialog itself or from the control that
// has the focus.
TEST_F(FrameTest, F1InADialogShowsItsPageThatCanBeUsedWhileTheDialogIsOpen)
{
    const struct {
        unsigned command;
        const char* page;
    } cases[] = {
        {ID_APP_ABOUT, "qrc:/help/index.html#apropos"},
        {ID_PARAMETERS, "qrc:/help/parametres.html"},
        {ID_PRINTER_CALIBRATION, "qrc:/help/etalonnage.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Filled in while the box is open and checked after the trigger returns, by which time the
        // box and its help window have been closed.
        QString shown;
        QString shownFromFocus;
        bool helpBelongsToTheBox = false;
        bool boxStillOpen = false;
        OnNextModal([&](QWidget* box) {
            QTest::keyClick(box, Qt::Key_F1);
            shown = HelpShown();
            // A window of the modal box: it takes input while the box is up.
            helpBelongsToTheBox = HelpWindow() != nullptr && HelpWindow()->parentWidget() == box
                                  && !HelpWindow()->testAttribute(Qt::WA_Disabled);
            // Closed between the two presses, so that the second result cannot be the page left by
            // the first. The box is then activated again to get a focus widget.
            HelpWindow()->close();
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            QWidget* focus = QApplication::focusWidget();
            // With no focus widget the key goes to the box itself, which repeats the first case.
            QTest::keyClick(focus != nullptr ? focus : box, Qt::Key_F1);
            shownFromFocus = HelpShown();
            boxStillOpen = box->isVisible();
            box->close();
        });
        Frame()->FindCommandAction(c.command)->trigger();
        EXPECT_EQ(shown, QString::fromLatin1(c.page));
        EXPECT_EQ(shownFromFocus, QString::fromLatin1(c.page));
        EXPECT_TRUE(helpBelongsToTheBox);
        EXPECT_TRUE(boxStillOpen);
        // The help window was a child of the box and goes with it, though perhaps not at once,
        // hence the wait. The next case must start without one.
        EXPECT_TRUE(WaitFor([] { return HelpWindow() == nullptr; }, 1000));
    }
    // Gone with the box; F1 in the main window opens the contents.
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    QTest::keyClick(Frame()->GetActiveViewWidget(), Qt::Key_F1);
    EXPECT_EQ(HelpShown(), QStringLiteral("qrc:/help/index.html"));
    EXPECT_EQ(HelpWindow()->parentWidget(), Frame());
}

// The calibration dialog's "Aide" button opens its page, as F1 does, and leaves it open.
TEST_F(FrameTest, TheCalibrationDialogsHelpButtonShowsItsPage)
{
    QString shown;
    bool boxStillOpen = false;
    QString title;
    OnNextModal([&](QWidget* box) {
        title = box->windowTitle();
        // The button is found by its label, mnemonic included. If none matches, nothing is clicked
        // and shown stays empty, so the comparison of the page fails.
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Aide"))
                QTest::mouseClick(button, Qt::LeftButton);
        shown = HelpShown();
        boxStillOpen = box->isVisible();
        if (HelpWindow() != nullptr)
            HelpWindow()->close();
        box->close();
    });
    Frame()->FindCommandAction(ID_PRINTER_CALIBRATION)->trigger();
    EXPECT_EQ(title, QStringLiteral("Étalonnage de l'imprimante"));
    EXPECT_EQ(shown, QStringLiteral("qrc:/help/etalonnage.html"));
    EXPECT_TRUE(boxStillOpen);
}

// Opened from a dialog, wherever that stands, the help window is on the screen whole; the
// frame takes the screen's whole height, as it does maximised.
TEST_F(FrameTest, TheHelpWindowOfADialogStaysOnTheScreen)
{
    for (const unsigned command : {ID_PARAMETERS, ID_APP_ABOUT}) {
        SCOPED_TRACE(command);
        // Both are copied while the help window exists. They start as null rectangles, so a help
        // window that did not open is caught by the check after the trigger.
        QRect help, screen;
        OnNextModal([&](QWidget* box) {
            QTest::keyClick(box, Qt::Key_F1);
            if (HelpWindow() != nullptr) {
                // The frame geometry includes the title bar and borders, so these too must fit in
                // the available area, which leaves out space such as a task bar.
                help = HelpWindow()->frameGeometry();
                screen = HelpWindow()->screen()->availableGeometry();
                HelpWindow()->close();
            }
            box->close();
        });
        Frame()->FindCommandAction(command)->trigger();
        ASSERT_FALSE(help.isNull());
        EXPECT_TRUE(screen.contains(help)) << help.x() << "," << help.y() << " " << help.width() << "x" << help.height()
                                           << " on " << screen.width() << "x" << screen.height();
        EXPECT_TRUE(WaitFor([] { return HelpWindow() == nullptr; }, 1000));
    }
}

// The help says what "Tout effacer" does: it writes 0 in the four fields (the dialog's own
// tests see the zeros), it does not empty them, and leaves the hemisphere's box alone.
TEST_F(FrameTest, TheHelpOnClearingAllSaysItWritesZeros)
{
    QFile page(QStringLiteral(":/help/fichiers.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const qsizetype start = html.indexOf(QStringLiteral("id=\"effacer\""));
    ASSERT_GE(start, 0);
    // Cuts the page down to the one section, from its id to the next h2 heading, so that words
    // used elsewhere on the page neither satisfy nor break the checks.
    const QString section = html.mid(start, html.indexOf(QStringLiteral("<h2"), start) - start);
    EXPECT_TRUE(section.contains(QStringLiteral("Écrit 0 dans les quatre champs"))) << section.toStdString();
    EXPECT_TRUE(section.contains(QStringLiteral("Hémisphère Sud"))) << section.toStdString();
    // The comparison is case-sensitive: it looks for the verb with a capital, as it would stand at
    // the start of a sentence.
    EXPECT_FALSE(section.contains(QStringLiteral("Vide"))) << section.toStdString();
}

TEST_F(FrameTest, HelpModeShowsTheTopicOfWhatIsClickedNext)
{
    struct Case {
        const char* what;
        std::function<void()> click;
        const char* page;
    };
    // Each case does one click in help mode. The two menu cases trigger their action directly,
    // counting the separator: index 3 is the About item and index 2 the language item.
    const Case cases[] = {
        {"print button", [] { QTest::mouseClick(Button(ID_FILE_PRINT), Qt::LeftButton); }, "qrc:/help/impression.html"},
        {"step button", [] { QTest::mouseClick(Button(ID_YEAR_PLUS), Qt::LeftButton); }, "qrc:/help/barres.html#annee"},
        {"view", [] { QTest::mouseClick(Frame()->GetActiveViewWidget()->findChild<QWidget*>(), Qt::LeftButton); },
         "qrc:/help/index.html#fenetre"},
        {"status bar", [] { QTest::mouseClick(Frame()->m_statusBar, Qt::LeftButton); }, "qrc:/help/index.html#etat"},
        {"menu item", [] { Popup(QStringLiteral("&?"))->actions().at(3)->trigger(); }, "qrc:/help/index.html#apropos"},
        {"language item", [] { Popup(QStringLiteral("&?"))->actions().at(2)->trigger(); }, "qrc:/help/index.html#langue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Help mode is entered again for each case, because a single click ends it: the mode, the
        // cursor and the status text must all be back to normal afterwards.
        QTest::keyClick(Frame()->GetActiveViewWidget(), Qt::Key_F1, Qt::ShiftModifier);
        ASSERT_TRUE(Frame()->IsHelpMode());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
        EXPECT_EQ(Frame()->m_statusBar->GetPaneText(0), QStringLiteral("Sélectionnez un objet sur lequel obtenir de l'aide"));
        c.click();
        QCoreApplication::processEvents();
        EXPECT_EQ(HelpShown(), QString::fromLatin1(c.page));
        // The click chose a topic and ran nothing.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(Frame()->IsHelpMode());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Frame()->m_statusBar->GetPaneText(0), QStringLiteral("Pour l'aide, appuyez sur F1"));
        // Back to the main window, as the user would click it.
        HelpWindow()->close();
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }
}

TEST_F(FrameTest, EscapeLeavesHelpModeWithoutHelp)
{
    QTest::keyClick(Frame()->GetActiveViewWidget(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(Frame()->IsHelpMode());
    QTest::keyClick(Frame()->GetActiveViewWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Frame()->IsHelpMode());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Leaving with Escape must drop the special cursor and show no page.
    EXPECT_EQ(HelpShown(), QString());
}

TEST_F(FrameTest, AboutBoxOpensCentredAndClosesByEnterEscAndItsButton)
{
    for (const auto& close : std::vector<std::function<void(QWidget*)>>{
             [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); },
             [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); },
             [](QWidget* box) { box->close(); },
         }) {
        QString caption;
        QStringList texts;
        QStringList overflowing;
        QString defaultButton;
        QPoint offset;
        bool closed = false;
        // All measuring is done before the box is closed, and the closing is confirmed here with a
        // wait, so that each of the three ways is proved to work by itself.
        OnNextModal([&](QWidget* box) {
            caption = box->windowTitle();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                // Labels without text are left out, so the count of 7 checked below covers only
                // those that show words.
                if (label->text().isEmpty())
                    continue;
                texts << label->text();
                // Compares the width of the text in the label's own font with the width of the
                // label; a longer text would be cut off.
                if (label->fontMetrics().horizontalAdvance(label->text()) > label->width())
                    overflowing << label->text();
            }
            for (QPushButton* button : box->findChildren<QPushButton*>())
                if (button->isDefault())
                    defaultButton = button->text();
            offset = box->frameGeometry().center() - Frame()->frameGeometry().center();
            close(box);
            closed = WaitFor([box] { return !box->isVisible(); }, 500);
        });
        Frame()->FindCommandAction(ID_APP_ABOUT)->trigger();
        EXPECT_TRUE(closed);
        EXPECT_EQ(caption, QStringLiteral(" A propos de Quarnel"));
        EXPECT_EQ(defaultButton, QStringLiteral("Fermer"));
        EXPECT_EQ(texts.size(), 7);
        const QString title = QStringLiteral("Quarnel  Version 2.0  pour Windows 95");
        EXPECT_TRUE(texts.contains(title));
        // The maker's lines do not contradict the title with another platform.
        for (const QString& text : texts) {
            // The title names a platform itself, so it is left out of the search.
            if (text == title)
                continue;
            for (const char* platform : {"Windows", "Linux", "Qt", "Mac", "Unix"})
                EXPECT_FALSE(text.contains(QLatin1String(platform), Qt::CaseInsensitive)) << text.toStdString();
        }
        EXPECT_TRUE(overflowing.isEmpty()) << overflowing.join(QStringLiteral(" | ")).toStdString();
        // Centred to a few pixels: the box's size in dialog units rounds.
        EXPECT_LE(std::abs(offset.x()), 4);
        EXPECT_LE(std::abs(offset.y()), 4);
    }
}

// "Fichier" > "Exporter…" writes the current reticle in the format its name's extension
// names, Gerber included; another extension is refused in a box and writes nothing.
TEST_F(FrameTest, ExportWritesTheFormatItsNameNames)
{
    // Puts a computed reticle into the shared settings and marks it ready. The command states must
    // then be refreshed: export starts disabled, and Qt ignores trigger() on a disabled action.
    ScopeSettings = ComputeReticleFromFields(ScopeSettingsRecord{}, {.m_year = 2026, .m_outerDiameter = 30,
                                                                      .m_focalLength = 300, .m_innerDiameter = 20})
                        .settings;
    ScopeSettings.reticleReady = 1;
    Frame()->UpdateCommandUI();
    // The bytes each format begins with; a null start marks the name that must be refused. In the
    // PNG entry the hex escape ends at 89, since P is not a hex digit.
    const struct {
        const char* name;
        const char* starts;
    } cases[] = {
        {"r.gbr", "G04 #@! TF.GenerationSoftware,Quarnel,quarnel1,"},
        {"r.pdf", "%PDF-"},
        {"r.svg", "<?xml"},
        {"r.png", "\x89PNG"},
        {"r.txt", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_tempDir.filePath(QString::fromLatin1(c.name));
        QString title;
        // Registered again for each case, as it serves the next modal window alone. The path is
        // typed into the file dialog's own name field and confirmed with Return, as a user would
        // do it.
        OnNextModal([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* box = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(box, nullptr);
            box->setText(path);
            QTest::keyClick(box, Qt::Key_Return);
        });
        // A new recorder for each case, so that the refusal of one name is not counted against
        // another.
        MessageRecorder boxes;
        Frame()->FindCommandAction(ID_FILE_EXPORT)->trigger();
        QFile file(path);
        if (c.starts == nullptr) {
            EXPECT_FALSE(file.exists());
            ASSERT_EQ(boxes.Texts().size(), 1);
            EXPECT_EQ(boxes.Texts().front(), QStringLiteral("Le réticule n'a pas pu être exporté dans «\u00a0%1\u00a0»\u00a0: l'extension "
                                                            "doit être .pdf, .svg, .png ou .gbr.")
                                                 .arg(path));
            // A refused name leaves no file, so the check of the first bytes does not apply.
            continue;
        }
        EXPECT_EQ(boxes.Texts(), QStringList());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.starts));
    }
    // The settings are global and outlive the test body, so they are put back to their empty
    // state.
    ScopeSettings = ScopeSettingsRecord{};
}

TEST_F(FrameTest, PrinterSetUpEditsTheSessionPrinter)
{
    QPrinter* edited = nullptr;
    QString title;
    QString okText;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The address is kept, not a copy of the settings: comparing it with DefaultPrinter()
        // shows that the dialog edits the session's own printer object.
        edited = dialog->printer();
        title = dialog->windowTitle();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isDefault())
                okText = button->text();
        // Ends the dialog without accepting it, so that the click that opened it can return.
        dialog->reject();
    });
    QTest::mouseClick(Button(ID_FILE_PRINT_SETUP), Qt::LeftButton);
    EXPECT_EQ(edited, &DefaultPrinter());
    EXPECT_EQ(title, QStringLiteral("Configuration de l'impression"));
    EXPECT_EQ(okText, QStringLiteral("OK"));
}

}  // namespace
