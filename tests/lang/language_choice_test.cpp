// Which language the program speaks, from the locale variables and the user's explicit choice,
// and the translators that make it speak it; the command line's words, from which --lang is read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "CommandLineWords.h"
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

namespace {

// The words as one line: an option with its value as "name(value)", a plain word in brackets.
QString Read(const CommandLineWords& words)
{
    QStringList read;
    for (const CommandLineWord& word : words) {
        if (word.plain)
            read << '[' + word.text + ']';
        else
            read << (word.value ? word.name + '(' + *word.value + ')' : word.name);
    }
    return read.join(' ');
}

bool YearTakesValue(QStringView name)
{
    return name == u"--year";
}

// One reading for every reader: the value after "=" or, for an option that takes one, the next
// argument whatever it holds; the "--" that stands where an option would ends the options.
TEST(CommandLineWords, OptionsValuesAndTheEndOfOptions)
{
    const struct {
        QStringList arguments;
        CommandLineWords::TakesValue takesValue;
        const char* read;
    } cases[] = {
        {{}, WindowOptionTakesValue, ""},
        {{"--lang", "en", "a.qnl"}, WindowOptionTakesValue, "--lang(en) a.qnl"},
        {{"--lang=en", "a.qnl"}, WindowOptionTakesValue, "--lang(en) a.qnl"},
        {{"--params", "f.qnl", "-Embedding"}, WindowOptionTakesValue, "--params(f.qnl) -Embedding"},
        {{"--params=", "--night"}, WindowOptionTakesValue, "--params() --night"},
        // A value may be "--": the options go on after it.
        {{"--lang", "--", "--night", "--", "-x"}, WindowOptionTakesValue, "--lang(--) --night [-x]"},
        {{"--", "--lang", "en", "--"}, WindowOptionTakesValue, "[--lang] [en] [--]"},
        {{"--lang"}, WindowOptionTakesValue, "--lang"},
        // Only a name that starts with "--" is split at "=", and a switch takes no next argument.
        {{"-x=1", "--night=1", "--night", "2"}, WindowOptionTakesValue, "-x=1 --night(1) --night 2"},
        {{"--=x", "--a=b=c"}, WindowOptionTakesValue, "--(x) --a(b=c)"},
        // Each reader says which options take a value.
        {{"--year", "--lang", "en"}, YearTakesValue, "--year(--lang) en"},
        {{"--year", "--lang", "en"}, WindowOptionTakesValue, "--year --lang(en)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(Read(CommandLineWords(c.arguments, c.takesValue)), QString::fromUtf8(c.read));
    }
}

// Where each word stands, so that a reader can pass the arguments on without some of them.
TEST(CommandLineWords, EachWordKnowsWhereItStands)
{
    const CommandLineWords words({"-Embedding", "--params", "f.qnl", "--", "--params", "g.qnl"});
    std::vector<std::pair<qsizetype, bool>> places;
    for (const CommandLineWord& word : words)
        places.emplace_back(word.at, word.valueFollows);
    EXPECT_EQ(places, (std::vector<std::pair<qsizetype, bool>>{{0, false}, {1, true}, {4, false}, {5, false}}));
    EXPECT_EQ(words.Value(kParamsOption), QStringLiteral("f.qnl"));
    EXPECT_TRUE(words.Given("-Embedding"));
    // After "--" a word is a file's name, never an option.
    EXPECT_FALSE(CommandLineWords({"--", "--night"}).Given(kNightOption));
    EXPECT_TRUE(CommandLineWords({"a.qnl", "--night"}).Given(kNightOption));
    EXPECT_FALSE(CommandLineWords({"--lang", "--night"}).Given(kNightOption));
}

}  // namespace
