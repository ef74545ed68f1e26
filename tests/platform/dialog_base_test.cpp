// The dialog base on a template of its own: commands from pop-up and bar items and from
// buttons reach the message map, cancelling goes through OnCancel, the controls' styles are
// applied, and an object without a window is harmless.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

#include <iterator>
#include <vector>

#include "CDataExchange.h"
#include "CDialog.h"
#include "CFileDialog.h"
#include "MainFrameResources.h"
#include "ResourceIds.h"
#include "dialog_test_support.h"
#include "menu_bar_test_support.h"

namespace {

constexpr unsigned kFirst = 101, kSecond = 102, kDirect = 103, kNobody = 104;
constexpr int kAction = 201, kPlainEdit = 202, kSkippedEdit = 203;

const MenuEntry kMenu[] = {
    {MenuEntryKind::Popup, "&Fichier", 0},
    {MenuEntryKind::Item, "&Premier", kFirst},
    {MenuEntryKind::Separator, "", 0},
    {MenuEntryKind::Item, "Second", kSecond},
    {MenuEntryKind::EndPopup, "", 0},
    {MenuEntryKind::Item, "Direct", kDirect},
    {MenuEntryKind::Item, "Personne", kNobody},
};

const DialogControl kControls[] = {
    {kPlainEdit, ControlKind::Edit, "texte", 10, 10, 60, 12, kStyleTabStop},
    {kSkippedEdit, ControlKind::Edit, "", 10, 30, 60, 12, kStyleBorder},
    {kAction, ControlKind::PushButton, "Action", 80, 10, 50, 14, kStyleTabStop},
    {IDOK, ControlKind::DefPushButton, "OK", 80, 30, 50, 14, kStyleTabStop},
    {IDCANCEL, ControlKind::PushButton, "Annuler", 80, 50, 50, 14, kStyleTabStop},
    {-1, ControlKind::StaticText, "R&D & co", 10, 50, 60, 8, kStyleNone},
    {-1, ControlKind::Icon, kIconPath, 140, 10, 18, 20, kStyleNone},
};

const DialogTemplate kTemplate = {
    900, 0, 0, 170, 80, "MS Sans Serif", 8, "Essai", 901, kControls, std::size(kControls), kMenu, std::size(kMenu)};

class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(kTemplate) {}

    std::vector<unsigned> commands;
    int cancels = 0;
    bool allowCancel = true;
    int endAtInit = 0;  // non-zero: OnInitDialog ends the dialog with it

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            {kFirst, Member(&TestDialog::OnFirst)},
            {kSecond, Member(&TestDialog::OnSecond)},
            {kDirect, Member(&TestDialog::OnDirect)},
            {static_cast<unsigned>(kAction), Member(&TestDialog::OnAction)},
        };
        static const MessageMap map = MakeMap(CDialog::GetMessageMap(), entries);
        return &map;
    }
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (endAtInit != 0)
            EndDialog(endAtInit);
        return true;
    }
    void OnCancel() override
    {
        ++cancels;
        if (allowCancel)
            CDialog::OnCancel();
    }

private:
    void OnFirst() { commands.push_back(kFirst); }
    void OnSecond() { commands.push_back(kSecond); }
    void OnDirect() { commands.push_back(kDirect); }
    void OnAction() { commands.push_back(static_cast<unsigned>(kAction)); }
};

// TestDialog with a number in its first edit.
class NumberDialog : public TestDialog {
public:
    double value = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kPlainEdit, value); }
};

QAction* BarAction(QDialog* window, const QString& text)
{
    auto* bar = window->findChild<QMenuBar*>();
    for (QAction* action : bar->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

class DialogBase : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
};

TEST_F(DialogBase, MenuItemsAndButtonsReachTheMessageMap)
{
    TestDialog dlg;
    bool openAfterUnhandled = false;
    ModalScript script;
    script.Then([&](QDialog* window) {
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QAction* file = BarAction(window, "&Fichier");
        ASSERT_NE(file, nullptr);
        ASSERT_NE(file->menu(), nullptr);
        QStringList items;
        for (QAction* a : file->menu()->actions())
            items << (a->isSeparator() ? QStringLiteral("--") : a->text());
        EXPECT_EQ(items, (QStringList{"&Premier", "--", "Second"}));

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
        QMenu* popup = file->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions()[2]).center());
        ClickMenuItem(window, "Direct");
        QTest::mouseClick(dlg.GetDlgItem(kAction), Qt::LeftButton);
        ClickMenuItem(window, "Personne");
        openAfterUnhandled = window->isVisible();
        QTest::mouseClick(dlg.GetDlgItem(kPlainEdit), Qt::LeftButton);
        QTest::keyClick(dlg.GetDlgItem(kPlainEdit), Qt::Key_Return);  // from an edit, Enter is the default button's
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.commands, (std::vector<unsigned>{kSecond, kDirect, static_cast<unsigned>(kAction)}));
    EXPECT_TRUE(openAfterUnhandled) << "a command nobody handles does nothing";
}

// Escape, the close box and "Annuler" all ask OnCancel; one that declines keeps the window.
// Moving along the menu bar with the keyboard highlights the item that Return would choose,
// a pop-up's title as well as a command on the bar, and nothing once the bar is left.
TEST_F(DialogBase, TheItemReachedWithTheKeyboardIsHighlighted)
{
    TestDialog dlg;
    std::vector<QStringList> seen;
    ModalScript script;
    script.Then([&](QDialog* window) {
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        seen.push_back(HighlightedMenuBarItems(bar));
        for (Qt::Key key : {Qt::Key_Alt, Qt::Key_Right, Qt::Key_Right, Qt::Key_Escape}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            seen.push_back(HighlightedMenuBarItems(bar));
        }
        window->reject();
    });
    dlg.DoModal();
    EXPECT_EQ(seen, (std::vector<QStringList>{{}, {"&Fichier"}, {"Direct"}, {"Personne"}, {}}));
}

TEST_F(DialogBase, CancellingGoesThroughOnCancel)
{
    TestDialog dlg;
    dlg.allowCancel = false;
    bool stillOpen = false;
    ModalScript script;
    script.Then([&](QDialog* window) {
        QTest::keyClick(dlg.GetDlgItem(kPlainEdit), Qt::Key_Escape);
        window->close();
        QTest::mouseClick(dlg.GetDlgItem(IDCANCEL), Qt::LeftButton);
        stillOpen = window->isVisible();
        dlg.allowCancel = true;
        window->close();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dlg.cancels, 4);
}

TEST_F(DialogBase, ControlsTakeTheirStyles)
{
    TestDialog dlg;
    ModalScript script;
    script.Then([&](QDialog* window) {
        auto* plain = qobject_cast<QLineEdit*>(dlg.GetDlgItem(kPlainEdit));
        auto* skipped = qobject_cast<QLineEdit*>(dlg.GetDlgItem(kSkippedEdit));
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(skipped, nullptr);
        EXPECT_EQ(plain->text(), "texte");
        EXPECT_FALSE(plain->hasFrame());
        EXPECT_TRUE(skipped->hasFrame());
        EXPECT_EQ(QApplication::focusWidget(), plain) << "the first tab stop has the focus";
        QTest::keyClick(plain, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(kAction)) << "an edit without tab stop is skipped";

        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        const auto text = std::find_if(labels.begin(), labels.end(), [](QLabel* l) { return l->pixmap().isNull(); });
        const auto icon = std::find_if(labels.begin(), labels.end(), [](QLabel* l) { return !l->pixmap().isNull(); });
        ASSERT_NE(text, labels.end());
        ASSERT_NE(icon, labels.end());
        EXPECT_EQ((*text)->text(), "R&D & co");
        EXPECT_EQ((*icon)->size(), QSize(32, 32));
        EXPECT_EQ(window->windowTitle(), "Essai");
        window->reject();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(DialogBase, EndedWhileStartingItNeverShows)
{
    TestDialog dlg;
    dlg.endAtInit = 42;
    ModalScript script;
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_TRUE(script.unexpected.isEmpty()) << "the window was shown";
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

TEST_F(DialogBase, WithoutAWindowNothingHappens)
{
    std::vector<QWidget*> owners;
    const MessagePresenter previous = SetMessagePresenter(
        [&](QWidget* owner, const QString&, const QString&, MessageIcon) { owners.push_back(owner); });
    TestDialog dlg;
    EXPECT_FALSE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.GetDlgItem(kPlainEdit), nullptr);
    dlg.EndDialog(IDOK);
    dlg.SetWindowText("x");
    EXPECT_EQ(dlg.GetWindowText(), QString());
    dlg.MessageBox("texte", "titre");
    SetMessagePresenter(previous);
    EXPECT_EQ(owners, std::vector<QWidget*>{nullptr});
    EXPECT_TRUE(dlg.OnCmdMsg(kDirect));
    EXPECT_EQ(dlg.commands, std::vector<unsigned>{kDirect});
}

// The program's locale writes "150,5", but a field keeps the decimal point both ways.
TEST_F(DialogBase, FieldNumbersKeepTheDecimalPointInTheFrenchLocale)
{
    ASSERT_EQ(QLocale().language(), QLocale::French);
    ASSERT_EQ(QLocale().toString(150.5), QStringLiteral("150,5"));
    struct Case {
        const char* text;
        bool taken;
        double value;  // the member after the exchange
    };
    const Case cases[] = {
        {"150.5", true, 150.5},
        {" 150.5\t", true, 150.5},
        {"150,5", false, -1.0},
    };
    MessageRecorder boxes;
    NumberDialog dlg;
    dlg.value = 150.5;
    QString shown;
    std::vector<std::pair<bool, double>> read;
    ModalScript script;
    script.Then([&](QDialog* window) {
        auto* edit = qobject_cast<QLineEdit*>(dlg.GetDlgItem(kPlainEdit));
        ASSERT_NE(edit, nullptr);
        shown = edit->text();
        for (const Case& c : cases) {
            edit->setText(QString::fromUtf8(c.text));
            dlg.value = -1.0;
            const bool taken = dlg.UpdateData(true);
            read.emplace_back(taken, dlg.value);
        }
        window->reject();
    });
    dlg.DoModal();
    EXPECT_EQ(shown, QStringLiteral("150.5"));
    ASSERT_EQ(read.size(), std::size(cases));
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].first, cases[i].taken) << cases[i].text;
        EXPECT_EQ(read[i].second, cases[i].value) << cases[i].text;
    }
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Tapez un nombre.")});
}

// A "description|pattern|" filter string becomes Qt's "description (patterns)" entries.
TEST(FileDialogFilter, EntriesBecomeQtNameFilters)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"Réticule (*.qnl) | *.qnl |", {QString::fromUtf8("Réticule (*.qnl)")}},
        {"Images|*.png;*.jpg|Tous les fichiers (*.*)|*.*||", {"Images (*.png *.jpg)", "Tous les fichiers (*.*)"}},
        {"Texte|*.txt", {"Texte (*.txt)"}},
        {"", {}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(NameFiltersFromFilter(QString::fromUtf8(filter)), expected) << filter;
}

}  // namespace
