// The running program in English, as `--lang en` starts it: its menus and their keys, the
// prompts, the parameters dialog and its message, the sky window, the help page and the
// language item, which brings French back at the next start.

#include <QDateTimeEdit>
#include <QDialog>
#include <QUrl>
#include <QToolBar>
#include <QTableWidget>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "CSkyWnd.h"
#include "InstallTranslators.h"
#include "ProfileFile.h"
#include "ResourceIds.h"
#include "ResourceTables.h"
#include "ScopeSettings.h"
#include "menu_bar_test_support.h"
#include "shell_test_support.h"

using namespace shell_test;

namespace {


// French words that an English window must not show: accented letters and the commonest
// words of the program's French. The names the program gives in French on purpose (the
// language item's "français", the French item it names) are taken out first.
QStringList FrenchWordsIn(QString text)
{
    // The text is taken by value, so these removals never reach the caller's string. They have to
    // come before the search: "français" holds a ç, so the accented-letter pattern would report
    // the language item "&Language: français"; here it is cut down to "&", which matches nothing.
    for (const char* name : {"“Langue : English”", "Langue : English", "Language: français", "français"})
        text.remove(QString::fromUtf8(name));
    // Three alternatives: a signed "1 an", any word holding an accented letter, and a list of
    // whole words. The \b ends keep English words out: "+1 an" is found but "+1 and" is not, and
    // "Int" is found but "Inner" is not. Case is ignored, so "Nord" and "nord" both count, and any
    // English text that uses a listed word on its own is reported too. The pattern is static, so
    // it is built once for the many texts checked.
    static const QRegularExpression french(QString::fromUtf8(
        "[-+]1 an\\b|[A-Za-z]*[éèêàâçùûôîœ][A-Za-z]*|\\b(le|la|les|des|du|une|et|est|pour|avec|sans|dans|sur|pas|aucun|aucune|"
        "réticule|imprimer|fichier|année|focale|cercle|nord|sud|lieu|heure|nuit|ciel|quitter|aide|enregistrer|ouvrir|"
        "annuler|effacer|Int|Ext|Fuseau|Maintenant|Instant|Hauteur|Horloge|TU|MAJ|DEF)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    // An empty list is the passing result; otherwise each matched word is returned, so that a
    // failed comparison prints the words themselves.
    for (const QRegularExpressionMatch& match : french.globalMatch(text))
        found << match.captured();
    return found;
}

// Every text a window shows: captions, labels, buttons, group titles, tooltips, prompts,
// placeholders, table headings, menus.
QStringList TextsOf(QWidget* window)
{
    // findChildren goes through the whole tree below the window but leaves out the window itself,
    // so its title is put in here.
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->statusTip();
        // Each widget gives its tips whatever its type, then at most one kind of text.
        // QAbstractButton covers push, radio and check buttons alike. A table column with no
        // heading item gives an empty string in place of a null dereference, and it is dropped at
        // the end.
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* field = qobject_cast<QLineEdit*>(widget))
            texts << field->placeholderText();
        else if (auto* table = qobject_cast<QTableWidget*>(widget))
            for (int column = 0; column < table->columnCount(); ++column)
                texts << (table->horizontalHeaderItem(column) != nullptr ? table->horizontalHeaderItem(column)->text() : QString());
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (QAction* action : bar->actions()) {
                texts << action->text();
                // An entry placed directly on the bar has no popup, so its menu is null and only
                // its own text counts.
                if (action->menu() != nullptr)
                    for (QAction* item : action->menu()->actions())
                        texts << item->text() << item->statusTip() << item->toolTip();
            }
    }
    // This also reaches actions shown in no menu bar. An action already collected above appears
    // twice, which does no harm as the texts are only searched for French words.
    for (QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->statusTip() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

// Fixture for a main window running in English. The language is set once for the whole suite,
// while the window is started again for each test, so a test may change texts or settings without
// the next one depending on it.
class EnglishWindowTest : public ShellTest {
protected:
    // Before ShellTest makes the application: the program's own start with --lang en.
    static void SetUpTestSuite()
    {
        TestApplication([](QApplication&) { AfxWinInit(theApp, {QStringLiteral("--lang"), QStringLiteral("en")}); });
    }

    void SetUp() override
    {
        ShellTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use Frame()
        // without checking it. TearDown still runs.
        ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }

    void TearDown() override
    {
        ShellTest::TearDown();
        // ScopeSettings is global and some tests below change it; a default record keeps their
        // values from leaking into the next test.
        ScopeSettings = ScopeSettingsRecord{};
    }

    // Looked up by command at each call rather than kept, so the tests read the item's present
    // text after each trigger.
    static QAction* LanguageItem() { return Frame()->FindCommandAction(ID_LANGUAGE); }

    static QByteArray SettingsFile()
    {
        // A file that cannot be opened reads as empty, so a check on its content fails normally.
        // It is opened without text conversion, so the "\n" in the expected strings must match the
        // bytes on disk.
        QFile file(ProfilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(EnglishWindowTest, TheProgramSpeaksEnglish)
{
    EXPECT_EQ(InstalledLanguage(), Language::English);
    EXPECT_EQ(MessageText(Frame()->m_statusBar), QStringLiteral("For Help, press F1"));
}

TEST_F(EnglishWindowTest, MenusInEnglishWithTheirItems)
{
    QStringList bar;
    for (QAction* action : Frame()->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&File", "Quarnel", "&Sky", "&?"}));

    // An empty string stands for a separator, whose action has no text. The part after \t is the
    // shortcut shown beside the item. The comparison is exact, so three dots and the single
    // character "…" are different, and so is the order of the items.
    const std::pair<const char*, QStringList> popups[] = {
        {"&File", {"&Print...\tCtrl+P", "&Export…", "Print &Setup...", "Printer &Calibration…", "Calibrate Scree&n…", "", "E&xit"}},
        {"&Sky", {"&Current Position…", "Night &Vision\tCtrl+R"}},
        {"&?", {"&Help Topics", "", "&Language: français", "&About Quarnel..."}},
    };
    for (const auto& [title, items] : popups) {
        SCOPED_TRACE(title);
        QMenu* menu = Popup(QString::fromUtf8(title));
        ASSERT_NE(menu, nullptr);
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        EXPECT_EQ(texts, items);
    }
}

// Alt and a letter reach one item only, in each menu, in both languages.
TEST_F(EnglishWindowTest, MnemonicsAreUniqueInEachMenu)
{
    EXPECT_EQ(SharedMnemonics(Frame()->menuBar()), QStringList());
    // The handler is registered before the command is triggered, because the modal dialog keeps
    // control until the handler closes it.
    OnNextModal([](QWidget* dialog) {
        auto* bar = dialog->findChild<QMenuBar*>();
        EXPECT_NE(bar, nullptr);
        // A plain test instead of a fatal assertion: an early return from the handler would skip
        // reject() and leave the dialog open.
        if (bar != nullptr) {
            EXPECT_EQ(SharedMnemonics(bar), QStringList());
        }
        static_cast<QDialog*>(dialog)->reject();
    });
    Frame()->FindCommandAction(ID_PARAMETERS)->trigger();
}

TEST_F(EnglishWindowTest, TheLanguageItemHasItsPromptAndTooltipInEnglish)
{
    QAction* item = LanguageItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->statusTip(), QStringLiteral("Chooses the program's language for its next start"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("Language"));
    EXPECT_TRUE(item->isEnabled());
}

// French is said to take over at the next start, and the item then offers to keep English:
// choosing it again undoes the choice.
TEST_F(EnglishWindowTest, TheLanguageItemRemembersFrenchForTheNextStartAndCanTakeItBack)
{
    MessageRecorder boxes;
    LanguageItem()->trigger();
    // Fatal, because the next lines index the list; a missing message must stop the test before
    // boxes[0] is read.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Quarnel will speak French from its next start. To keep it in English, "
                                                  "choose “Language: keep English” in the “?” menu."));
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Information);
    EXPECT_TRUE(SettingsFile().contains("[Settings]\nLanguage=fr\n")) << SettingsFile().toStdString();
    // The choice goes to the file only: the running program stays in English, while the item's
    // text changes at once to offer the way back.
    EXPECT_EQ(InstalledLanguage(), Language::English);
    EXPECT_EQ(LanguageItem()->text(), QStringLiteral("&Language: keep English"));

    LanguageItem()->trigger();
    // The recorder keeps the first message, so the second trigger brings the count to two and its
    // text is at index 1. Taking the choice back writes "en" over "fr" rather than removing the
    // key.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("Quarnel will keep speaking English at its next start."));
    EXPECT_TRUE(SettingsFile().contains("[Settings]\nLanguage=en\n")) << SettingsFile().toStdString();
    EXPECT_EQ(LanguageItem()->text(), QStringLiteral("&Language: français"));
}

// A settings file that cannot be written loses the choice, and the user is told where and why.
TEST_F(EnglishWindowTest, ALanguageThatCannotBeSavedIsSaidSo)
{
    // A folder created at the settings file's own path makes the file impossible to open, on any
    // platform and whatever the user's rights.
    ASSERT_TRUE(QDir().mkpath(ProfilePath()));
    MessageRecorder boxes;
    LanguageItem()->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("The choice of language could not be saved: the settings file “%1” cannot be read: it is a "
                             "folder.")
                  .arg(ProfilePath()));
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Warning);
}

TEST_F(EnglishWindowTest, TheParametersDialogAndItsMessageInEnglish)
{
    MessageRecorder boxes;
    OnNextModal([](QWidget* window) {
        auto* dialog = static_cast<QDialog*>(window);
        // Trimmed, so blanks around the caption do not count.
        EXPECT_EQ(dialog->windowTitle().trimmed(), QStringLiteral("Polar scope reticle"));
        QStringList labels;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        for (const char* label : {"Year", "Polar scope focal length (mm)", "Inner diameter (mm)", "Outer diameter (mm)"})
            EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label << " in " << labels.join(" | ").toStdString();
        QStringList buttons;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            buttons << button->text();
        for (const char* button : {"OK", "Cancel", "Southern sky"})
            EXPECT_TRUE(buttons.contains(QString::fromUtf8(button))) << button << " in " << buttons.join(" | ").toStdString();
        // The English texts fit the rectangles the template gives the French ones.
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QAbstractButton*>(control) != nullptr) {
                // The width the text asks for must not exceed the width the control has: a button
                // needing 90 pixels in a 75-pixel rectangle would fail. Labels and buttons both
                // have a "text" property, which names the control in the failure message.
                EXPECT_LE(control->sizeHint().width(), control->width()) << control->property("text").toString().toStdString();
            }
        }
        QStringList menus;
        for (QAction* action : dialog->findChild<QMenuBar*>()->actions())
            menus << action->text();
        EXPECT_EQ(menus, (QStringList{"Open", "Save", "Clear All"}));

        QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        ASSERT_FALSE(fields.isEmpty());
        fields.front()->setText(QStringLiteral("x"));
        // Return asks the dialog to accept while a field holds "x", which is not a number. The
        // dialog must stay open after the message, and reject() then closes it.
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    Frame()->FindCommandAction(ID_PARAMETERS)->trigger();
    // Read once the dialog has closed. At least one message is required, and each one recorded
    // must be this sentence.
    ASSERT_FALSE(boxes.boxes.empty());
    for (const QString& text : boxes.Texts())
        EXPECT_EQ(text, QStringLiteral("Enter a number."));
}

TEST_F(EnglishWindowTest, TheSkyWindowInEnglish)
{
    ScopeSettings.reticleReady = 0;
    // The first item of this popup is "&Current Position…", as the menu test above checks. The
    // window is then found as a child of the frame, with no modal handler.
    Popup(QStringLiteral("&Sky"))->actions().at(0)->trigger();
    QCoreApplication::processEvents();
    auto* window = Frame()->findChild<CSkyWnd*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Current Position of the Stars"));
    QStringList labels;
    for (QLabel* label : window->findChildren<QLabel*>())
        labels << label->text();
    for (const char* label : {"Local sidereal time:", "Clock position:", "Time &zone:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label << " in " << labels.join(" | ").toStdString();
    // The hours of time as English writes them.
    window->findChild<QLineEdit*>(QStringLiteral("longitude"))->setText(QStringLiteral("2.35"));
    window->findChild<QLineEdit*>(QStringLiteral("latitude"))->setText(QStringLiteral("48.85"));
    QCoreApplication::processEvents();
    const QString sidereal = window->findChild<QLabel*>(QStringLiteral("siderealTime"))->text();
    // Minutes and seconds need two digits, hours do not: "5 h 07 m 09 s" passes, "5h07m09s" does
    // not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+ h [0-9]{2} m [0-9]{2} s$")).match(sidereal).hasMatch())
        << sidereal.toStdString();
    // Dates and times in the order and the clock English uses: 4/1/2027 is April 1st.
    auto* dateTime = window->findChild<QDateTimeEdit*>(QStringLiteral("dateTime"));
    ASSERT_NE(dateTime, nullptr);
    window->findChild<QRadioButton*>(QStringLiteral("chosen"))->setChecked(true);
    dateTime->setDateTime(QDateTime(QDate(2027, 4, 1), QTime(21, 30, 5)));
    // Day and month differ, so a French order would show as 1/4/2027; 21:30:05 must become 9:30:05
    // PM.
    EXPECT_EQ(dateTime->text(), QStringLiteral("4/1/2027 9:30:05 PM"));
    const QString utc = window->findChild<QLabel*>(QStringLiteral("utc"))->text();
    // Only the form is checked, since the test sets no time zone and the value in UT depends on
    // it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2} [AP]M UT$"))
                    .match(utc)
                    .hasMatch())
        << utc.toStdString();
}

// Every menu, bar, dialog and window the program opens, read in English: no French word
// outside the names it keeps (the printed labels are the reticle's, not the window's).
TEST_F(EnglishWindowTest, NoFrenchWordInAnyMenuDialogOrWindow)
{
    const auto expectEnglish = [](QWidget* window, const char* where) {
        for (const QString& text : TextsOf(window))
            EXPECT_EQ(FrenchWordsIn(text), QStringList()) << where << ": " << text.toStdString();
    };
    expectEnglish(Frame(), "main window");
    for (QToolBar* bar : Frame()->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            EXPECT_EQ(FrenchWordsIn(action->toolTip() + ' ' + action->statusTip()), QStringList()) << action->toolTip().toStdString();

    for (const unsigned id : {ID_PARAMETERS, ID_APP_ABOUT, ID_PRINTER_CALIBRATION}) {
        SCOPED_TRACE(id);
        MessageRecorder boxes;
        bool seen = false;
        OnNextModal([&](QWidget* dialog) {
            seen = true;
            expectEnglish(dialog, "dialog");
            static_cast<QDialog*>(dialog)->reject();
        });
        Frame()->FindCommandAction(id)->trigger();
        QCoreApplication::processEvents();
        // A command may open a dialog or answer with a message box; one of the two must have
        // appeared, and the texts of both are searched.
        EXPECT_TRUE(seen || !boxes.boxes.empty());
        for (const QString& text : boxes.Texts())
            EXPECT_EQ(FrenchWordsIn(text), QStringList()) << text.toStdString();
    }

    ScopeSettings.reticleReady = 0;
    Frame()->FindCommandAction(ID_SKY_POSITION)->trigger();
    QCoreApplication::processEvents();
    auto* sky = Frame()->findChild<CSkyWnd*>();
    ASSERT_NE(sky, nullptr);
    expectEnglish(sky, "sky window");
    sky->findChild<QLineEdit*>(QStringLiteral("longitude"))->setText(QStringLiteral("2.35"));
    sky->findChild<QLineEdit*>(QStringLiteral("latitude"))->setText(QStringLiteral("48.85"));
    QCoreApplication::processEvents();
    // Searched a second time because the place fills in texts, such as the sidereal time, that the
    // empty window could not show.
    expectEnglish(sky, "sky window with a place");

    Frame()->FindCommandAction(ID_HELP_FINDER)->trigger();
    ASSERT_NE(HelpWindow(), nullptr);
    // The pages are listed from the resources, so a page added to the English help is searched
    // too. QDir takes the ":/" form of a resource path and QUrl the "qrc:/" form of the same
    // place.
    for (const QString& page : QDir(QStringLiteral(":/help/en")).entryList({QStringLiteral("*.html")})) {
        SCOPED_TRACE(page.toStdString());
        HelpWindow()->setSource(QUrl(QStringLiteral("qrc:/help/en/") + page));
        // Split into lines so that a failure prints the offending line and not the whole page.
        for (const QString& line : HelpWindow()->toPlainText().split('\n'))
            EXPECT_EQ(FrenchWordsIn(line), QStringList()) << line.toStdString();
    }
}

TEST_F(EnglishWindowTest, TheHelpPageInEnglish)
{
    Frame()->FindCommandAction(ID_HELP_FINDER)->trigger();
    QCoreApplication::processEvents();
    CHelpWindow* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->source().toString(), QStringLiteral("qrc:/help/en/index.html"));
    // The help names the language item as the menu shows it, with "français" left in French.
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Language: français"))) << help->toPlainText().toStdString();
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Quarnel Help"));
}

}  // namespace
