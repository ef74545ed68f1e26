// The resource tables as data: every command that a menu, key or toolbar sends is handled
// along the real route or is one that does nothing; the string table gives each command its
// prompt and tooltip; the pictures and help pages the tables name exist.

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>

#include <set>

#include "HelpTopics.h"
#include "MainFrameResources.h"
#include "ResourceTables.h"
#include "StringTable.h"
#include "shell_test_support.h"

using namespace shell_test;

namespace {

class TablesTest : public ShellTest {};

std::set<unsigned> CommandsOfTheTables()
{
    std::set<unsigned> ids;
    for (const MenuEntry& entry : kMainMenu)
        if (entry.kind == MenuEntryKind::Item)
            ids.insert(entry.id);
    for (const Accelerator& accelerator : kMainAccelerators)
        ids.insert(accelerator.id);
    for (const ToolbarTemplate* toolbar : kToolbars)
        for (std::size_t i = 0; i < toolbar->buttonCount; ++i)
            if (toolbar->buttons[i] != 0)
                ids.insert(toolbar->buttons[i]);
    return ids;
}

TEST_F(TablesTest, EveryCommandIsHandledAlongTheRouteOrIsOneThatDoesNothing)
{
    ASSERT_TRUE(Start({QStringLiteral("-Embedding")}));
    // The edit and pane commands of the accelerator table: nothing handles them.
    const std::set<unsigned> doNothing = {57643, 57635, 57634, 57637, 57680, 57681};
    std::set<unsigned> unhandled;
    for (unsigned id : CommandsOfTheTables())
        if (!Frame()->IsCommandRouted(id))
            unhandled.insert(id);
    EXPECT_EQ(unhandled, doNothing);
    // And the command the help commands fall back on.
    EXPECT_TRUE(Frame()->IsCommandRouted(ID_DEFAULT_HELP));
}

TEST(StringTableTest, CommandPromptsAndTooltips)
{
    const struct {
        unsigned id;
        const char* prompt;
        const char* tooltip;
    } commands[] = {
        {32774, "Réticule de viseur polaire", "Réticule"},
        {57607, "Imprime le document actif", "Imprimer"},
        {57606, "Change les options d'imprimante et d'impression", "Configuration de l'impression"},
        {57665, "Ferme l'application ; propose d'enregistrer les documents", "Quitter"},
        {57667, "Liste les rubriques de l'aide", "Rubriques de l'aide"},
        {57600, "Crée un nouveau document", "Nouveau"},
        {57601, "Ouvre un document existant", "Ouvrir"},
        {57603, "Enregistre le document actif", "Enregistrer"},
        {57670, "Affiche l'aide sur la tâche ou commande courante", "Aide"},
        {57669, "Affiche l'aide sur les clics sur les boutons, menus et fenêtres", "Aide"},
        {32781, "", "Moins 1 an"},
        {32785, "", "Focale viseur polaire - 1 mm"},
        {32786, "", "Diamètre cercle intérieur - 1 mm"},
        {32787, "", "Diamètre cercle extérieur - 1 mm"},
        {32788, "", "Hémisphère nord/sud"},
        {32793, "", "Plus 1 an"},
        {32790, "", "Focale viseur polaire + 1 mm"},
        {32791, "", "Diamètre cercle intérieur + 1 mm"},
        {32794, "", "Diamètre cercle extérieur + 1 mm"},
        {57609, "Affiche des pages entières", "Aperçu avant impression"},
    };
    for (const auto& c : commands) {
        EXPECT_EQ(LoadResString(c.id), QString::fromUtf8(c.prompt) + '\n' + QString::fromUtf8(c.tooltip)) << c.id;
        EXPECT_EQ(CommandPrompt(c.id), QString::fromUtf8(c.prompt)) << c.id;
        EXPECT_EQ(CommandTooltip(c.id), QString::fromUtf8(c.tooltip)) << c.id;
    }
    // The About command: a prompt of one sentence, the tooltip "A propos de".
    EXPECT_FALSE(CommandPrompt(ID_APP_ABOUT).isEmpty());
    EXPECT_EQ(CommandTooltip(ID_APP_ABOUT), QStringLiteral("A propos de"));
}

TEST(StringTableTest, FrameworkStringsAndTheDocumentTemplate)
{
    const std::pair<unsigned, const char*> strings[] = {
        {128, "Version 2 - Echelle 1:1\n\nQuarne\n\n\nQuarnel1.Document\nQuarne Document"},
        {57344, " "},
        {57345, "Pour l'aide, appuyez sur F1"},
        {57346, "Sélectionnez un objet sur lequel obtenir de l'aide"},
        {59137, "MAJ"},
        {59138, "NUM"},
        {59139, "DEF"},
    };
    for (const auto& [id, text] : strings)
        EXPECT_EQ(LoadResString(id), QString::fromUtf8(text)) << id;
    // The document template string's fields: window title, new-file name, file type name.
    EXPECT_EQ(DocTemplateWindowTitle(128), QStringLiteral("Version 2 - Echelle 1:1"));
    EXPECT_EQ(ResStringField(128, 2), QStringLiteral("Quarne"));
    EXPECT_EQ(ResStringField(128, 6), QStringLiteral("Quarne Document"));
    EXPECT_EQ(LoadResString(1), QString());

    std::set<unsigned> ids;
    for (const StringEntry& entry : kStringTable)
        EXPECT_TRUE(ids.insert(entry.id).second) << "twice: " << entry.id;
}

TEST(PicturesTest, EveryToolbarStripHoldsOnePicturePerButton)
{
    shell_test::Application();
    for (const ToolbarTemplate* toolbar : kToolbars) {
        SCOPED_TRACE(toolbar->scalable);
        QSvgRenderer strip{QString::fromUtf8(toolbar->scalable)};
        ASSERT_TRUE(strip.isValid());
        const QSize size(toolbar->buttonWidth * StripPictures(*toolbar), toolbar->buttonHeight);
        EXPECT_EQ(strip.defaultSize(), size);

        // The strip drawn when the program was built is the scalable picture's, pixel for pixel.
        QImage drawn(size * kStripScale, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            strip.render(&painter);
        }
        EXPECT_EQ(LoadToolbarStrip(*toolbar), drawn);
    }
    QSvgRenderer splash{QString::fromUtf8(kSplashPath)};
    EXPECT_EQ(splash.defaultSize(), QSize(520, 317));
    // The splash picture drawn when the program was built is what the splash window drew from
    // the scalable one on black on a screen that does not scale.
    QPixmap onScreen(splash.defaultSize());
    onScreen.fill(Qt::black);
    {
        QPainter painter(&onScreen);
        splash.render(&painter, QRectF(QPointF(0, 0), QSizeF(splash.defaultSize())));
    }
    EXPECT_EQ(LoadRawPicture(kSplashPixelsPath, splash.defaultSize()),
              onScreen.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(QImage(QString::fromUtf8(kIcon32Path)).size(), QSize(32, 32));
    EXPECT_EQ(QImage(QString::fromUtf8(kIcon16Path)).size(), QSize(16, 16));
}

TEST(HelpPagesTest, EveryTopicNamesAPageAndAnAnchorThatExist)
{
    shell_test::Application();
    std::vector<const char*> pages = {kHelpContents};
    for (const HelpTopic& topic : kHelpTopics)
        pages.push_back(topic.page);
    for (const char* page : pages) {
        const QUrl url(QString::fromLatin1(page));
        QFile file(QLatin1Char(':') + url.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("lang=\"fr\""))) << page;
        if (url.hasFragment()) {
            EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(url.fragment()))) << page;
        }
        // Every link inside the help leads to one of its pages.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
        for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + match.captured(1)))
                << page << " -> " << match.captured(1).toStdString();
        }
    }
}

}  // namespace
