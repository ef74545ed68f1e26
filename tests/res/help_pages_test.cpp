// The help in both languages: an English page for each French one, with the same anchors and
// links, and the help window's pages taken from the set of the program's language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "CHelpWindow.h"
#include "InstallTranslators.h"
#include "scoped_state.h"
#include "test_application.h"

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file, so callers
// must check for emptiness before they compare what two pages hold.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pattern needs one capturing group, since group 1 is what gets collected. As a set, the
// result ignores order and repeats: a page that links to the same target twice equals one that
// links to it once.
QSet<QString> Captures(const QString& page, const char* pattern)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QString::fromLatin1(pattern)).globalMatch(page))
        found.insert(match.captured(1));
    return found;
}

TEST(HelpPages, EachFrenchPageHasItsEnglishPage)
{
    const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
    // With no pages the loop below would not run at all, and the test would pass having compared
    // nothing.
    ASSERT_FALSE(pages.isEmpty());
    // Both lists come sorted by name, so they can be compared whole. This also fails on an English
    // page that has no French one, which the loop over the French names would not notice.
    EXPECT_EQ(QDir(QStringLiteral(":/help/en")).entryList({QStringLiteral("*.html")}, QDir::Files), pages);
    for (const QString& name : pages) {
        const QString french = Read(":/help/" + name);
        const QString english = Read(":/help/en/" + name);
        // Stops here because two unreadable pages would give equal, empty sets in the comparisons
        // below.
        ASSERT_FALSE(english.isEmpty()) << name.toStdString();
        EXPECT_TRUE(french.contains(QStringLiteral("<html lang=\"fr\">"))) << name.toStdString();
        EXPECT_TRUE(english.contains(QStringLiteral("<html lang=\"en\">"))) << name.toStdString();
        // The anchors have to match because changing language changes only the folder of an
        // address and keeps its fragment, as the cases of the next test show.
        EXPECT_EQ(Captures(english, "id=\"([^\"]+)\""), Captures(french, "id=\"([^\"]+)\"")) << name.toStdString();
        EXPECT_EQ(Captures(english, "href=\"([^\"]+)\""), Captures(french, "href=\"([^\"]+)\"")) << name.toStdString();
        EXPECT_FALSE(Captures(english, "<title>([^<]+)</title>").isEmpty()) << name.toStdString();
    }
}

TEST(HelpPages, PageOfTheProgramsLanguage)
{
    struct Case {
        const char* page;
        Language language;
        const char* shown;
    };
    // English puts "en/" after "help/" and keeps the fragment. An address already in the English
    // set must not get a second "en/", and one outside the help comes back unchanged.
    const Case cases[] = {
        {"qrc:/help/index.html", Language::French, "qrc:/help/index.html"},
        {"qrc:/help/fichiers.html#effacer", Language::French, "qrc:/help/fichiers.html#effacer"},
        {"qrc:/help/index.html", Language::English, "qrc:/help/en/index.html"},
        {"qrc:/help/fichiers.html#effacer", Language::English, "qrc:/help/en/fichiers.html#effacer"},
        {"qrc:/help/en/ciel.html#lieu", Language::English, "qrc:/help/en/ciel.html#lieu"},
        {"qrc:/images/quarnel1.svg", Language::English, "qrc:/images/quarnel1.svg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpPageIn(QUrl(QString::fromLatin1(c.page)), c.language).toString(), QString::fromLatin1(c.shown))
            << c.page;
}

// The help window of a program that speaks English shows the English page of a topic, at its
// anchor.
TEST(HelpPages, HelpWindowUnderEnglishShowsTheEnglishPage)
{
    // Qt needs the application object before any widget is made, and the help window is one.
    TestApplication();
    const ScopedLanguage language;
    InstallTranslators(Language::English, QStringLiteral(QUARNEL_TRANSLATIONS));
    CHelpWindow help(nullptr);
    // The address given is the French one: the window itself has to turn it into the English one.
    help.ShowPage(QUrl(QStringLiteral("qrc:/help/fichiers.html#effacer")));
    EXPECT_EQ(help.source().toString(), QStringLiteral("qrc:/help/en/fichiers.html#effacer"));
    // The title and the text come from the loaded document, so they show that the English page was
    // really read and not only that the address changed.
    EXPECT_EQ(help.documentTitle(), QStringLiteral("Parameter files"));
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("Writes 0 in the four fields")));
    // As the French page says, the hemisphere is left alone.
    EXPECT_TRUE(help.toPlainText().contains(QStringLiteral("check box stays as it was")));
}

}  // namespace
