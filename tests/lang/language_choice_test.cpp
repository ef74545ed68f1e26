// Which language the program speaks, from the locale variables and the user's explicit choice,
// and the translators that make it speak it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "InstallTranslators.h"
#include "LanguageChoice.h"
#include "scoped_state.h"

namespace {

struct LanguageCase {
    const char* what;
    LocaleVariables variables;
    std::optional<Language> chosen;
    Language expected;
};

TEST(LanguageChoice, FromTheLocaleVariablesAndTheExplicitChoice)
{
    const auto fr = Language::French;
    const auto en = Language::English;
    const LanguageCase cases[] = {
        {"nothing set", {}, std::nullopt, fr},
        {"LANG French", {"", "", "", "fr_FR.UTF-8"}, std::nullopt, fr},
        {"LANG French of Canada", {"", "", "", "fr_CA.UTF-8"}, std::nullopt, fr},
        {"LANG bare French", {"", "", "", "fr"}, std::nullopt, fr},
        {"LANG C", {"", "", "", "C"}, std::nullopt, fr},
        {"LANG C.UTF-8", {"", "", "", "C.UTF-8"}, std::nullopt, fr},
        {"LANG POSIX", {"", "", "", "POSIX"}, std::nullopt, fr},
        {"LANG English", {"", "", "", "en_US.UTF-8"}, std::nullopt, en},
        {"LANG German", {"", "", "", "de_DE.UTF-8"}, std::nullopt, en},
        {"LANG Spanish with a modifier", {"", "", "", "es_ES@euro"}, std::nullopt, en},
        {"LANGUAGE English alone", {"en", "", "", ""}, std::nullopt, en},
        {"LANGUAGE before LANG", {"en", "", "", "fr_FR.UTF-8"}, std::nullopt, en},
        {"LANGUAGE French before LANG English", {"fr", "", "", "en_US.UTF-8"}, std::nullopt, fr},
        {"LANGUAGE over a C locale", {"en", "C.UTF-8", "", ""}, std::nullopt, en},
        {"LANGUAGE list falls to French", {"de:fr", "", "", ""}, std::nullopt, fr},
        {"LANGUAGE list falls to English", {"de:en_GB:fr", "", "", ""}, std::nullopt, en},
        {"LANGUAGE list of others only", {"de:es", "", "", "fr_FR.UTF-8"}, std::nullopt, en},
        {"LANGUAGE with empty entries", {":fr_CA:", "", "", ""}, std::nullopt, fr},
        {"LANGUAGE of colons only is unset", {"::", "", "", "de_DE.UTF-8"}, std::nullopt, en},
        {"LANGUAGE empty is unset", {"", "", "", "de_DE.UTF-8"}, std::nullopt, en},
        {"LC_ALL before LC_MESSAGES and LANG", {"", "fr_FR.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}, std::nullopt, fr},
        {"LC_ALL C before LANG German", {"", "C", "", "de_DE.UTF-8"}, std::nullopt, fr},
        {"LC_MESSAGES before LANG", {"", "", "en_GB.UTF-8", "fr_FR.UTF-8"}, std::nullopt, en},
        {"blank LC_ALL is unset", {"", " ", "", "de_DE.UTF-8"}, std::nullopt, en},
        {"French-looking but not French", {"", "", "", "fur_IT.UTF-8"}, std::nullopt, en},
        {"chosen English under French", {"", "", "", "fr_FR.UTF-8"}, en, en},
        {"chosen French under German", {"de", "", "", "de_DE.UTF-8"}, fr, fr},
        {"chosen English under nothing", {}, en, en},
    };
    for (const LanguageCase& c : cases)
        EXPECT_EQ(ChooseLanguage(c.chosen, c.variables), c.expected) << c.what;
}

TEST(LanguageChoice, ExplicitChoiceFromItsCode)
{
    EXPECT_EQ(LanguageOfCode(u"fr"), Language::French);
    EXPECT_EQ(LanguageOfCode(u"en"), Language::English);
    for (const char* code : {"", "FR", "fr_FR", "de", "english", " en"})
        EXPECT_FALSE(LanguageOfCode(QString::fromLatin1(code))) << code;
}

// Each test starts with no translator of its own left from another, and the default locale
// as it was.
class Translators : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "language_choice_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* const application = new QCoreApplication(argc, argv);
        (void)application;
    }

    const ScopedLanguage m_language;
};

QString Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

TEST_F(Translators, EnglishTranslatesTheProgramAndLeavesQtItsOwn)
{
    EXPECT_TRUE(InstallTranslators(Language::English, QStringLiteral(QUARNEL_TRANSLATIONS)));
    EXPECT_EQ(InstalledLanguage(), Language::English);
    EXPECT_EQ(Translated("MainFrameResources", "&Fichier"), QStringLiteral("&File"));
    EXPECT_EQ(Translated("StringTable", "Le fichier « %1 » n'a pas pu être lu : %2."),
              QStringLiteral("The file “%1” could not be read: %2."));
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
}

TEST_F(Translators, FrenchKeepsTheProgramsTextsAndTranslatesQt)
{
    EXPECT_TRUE(InstallTranslators(Language::French, QStringLiteral(QUARNEL_TRANSLATIONS)));
    EXPECT_EQ(InstalledLanguage(), Language::French);
    EXPECT_EQ(Translated("MainFrameResources", "&Fichier"), QStringLiteral("&Fichier"));
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

TEST_F(Translators, WithoutTheTranslationTheTextsStayFrench)
{
    EXPECT_FALSE(InstallTranslators(Language::English, QStringLiteral("/nonexistent/quarnel-translations")));
    EXPECT_EQ(Translated("MainFrameResources", "&Fichier"), QStringLiteral("&Fichier"));
}

TEST_F(Translators, AnUntranslatedTextFallsBackToItsFrench)
{
    ASSERT_TRUE(InstallTranslators(Language::English, QStringLiteral(QUARNEL_TRANSLATIONS)));
    EXPECT_EQ(Translated("StringTable", "Un texte que nul n'a traduit"), QStringLiteral("Un texte que nul n'a traduit"));
}

}  // namespace

namespace {

// --lang as both the command line and the window read it: the last one before "--" counts.
TEST(LanguageArgument, FoundBeforeTheEndOfOptions)
{
    const struct {
        QStringList arguments;
        std::optional<QString> value;
    } cases[] = {
        {{}, std::nullopt},
        {{"--lang", "en"}, QStringLiteral("en")},
        {{"--lang=fr", "--stars"}, QStringLiteral("fr")},
        {{"--lang", "fr", "--lang=en"}, QStringLiteral("en")},
        {{"--lang"}, std::nullopt},
        {{"--", "--lang", "en"}, std::nullopt},
        {{"--stars", "--lang", "de"}, QStringLiteral("de")},
        {{"--language", "en"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(LanguageArgument(c.arguments), c.value);
    }
}

}  // namespace
