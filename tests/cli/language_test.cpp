// The command line speaks the language the user's locale or --lang asks for: the checks'
// messages, --help and one message of each kind, run through the real executable. The JSON
// of --stars stays the same in every language.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Outcome {
    QString out;
    QString err;
    int exitCode = -1;
};

// The locale variables a case sets; every other one is unset.
struct Locale {
    const char* name;
    std::vector<std::pair<QString, QString>> variables;
    QStringList extraArguments;
    bool english;
};

Outcome RunQuarnel(const Locale& locale, QStringList args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    for (const auto& [name, value] : locale.variables)
        env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QUARNEL1_PATH, locale.extraArguments + args);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError()),
            process.exitCode()};
}

const Locale kLocales[] = {
    {"LANGUAGE=en", {{"LANGUAGE", "en"}}, {}, true},
    {"LANG=en_US", {{"LANG", "en_US.UTF-8"}}, {}, true},
    {"LANG=de_DE", {{"LANG", "de_DE.UTF-8"}}, {}, true},
    {"LANG=C", {{"LANG", "C"}}, {}, false},
    {"unset", {}, {}, false},
    {"LANG=fr_FR", {{"LANG", "fr_FR.UTF-8"}}, {}, false},
    {"--lang en under LANG=fr_FR", {{"LANG", "fr_FR.UTF-8"}}, {"--lang", "en"}, true},
    {"--lang=fr under LANG=en_US", {{"LANG", "en_US.UTF-8"}}, {"--lang=fr"}, false},
};

// One message of each kind, in both languages: what is asked, the exit code, and the line on
// standard error (or the first line of standard output).
struct Message {
    const char* kind;
    QStringList args;
    int exitCode;
    QString french;
    QString english;
};

std::vector<Message> Messages(const QString& missing)
{
    return {
        {"help", {"--help"}, 0, "Utilisation\u00a0:", "Usage:"},
        {"usage error", {"--bogus"}, 2, "quarnel1: option inconnue\u00a0: --bogus (voir --help)",
         "quarnel1: unknown option: --bogus (see --help)"},
        {"check message", {"--stars", "--focal", "50"}, 1,
         QString::fromUtf8("Réticule: La focale du viseur polaire doit être supérieure ou égale à 100mm et "
                           "inférieure ou égale à 600mm !"),
         "Reticle: The focal length of the polar scope must be from 100 mm to 600 mm."},
        {"check messages in order", {"--stars", "--year", "1800", "--outer", "50"}, 1,
         QString::fromUtf8("Réticule: L'année doit être comprise entre 1900 et 2050 !"),
         "Reticle: The year must be from 1900 to 2050."},
        {"file error", {"--stars", "--params", missing}, 3,
         QString::fromUtf8("quarnel1: %1\u00a0: le fichier n'existe pas").arg(missing),
         QString::fromUtf8("quarnel1: %1: the file does not exist").arg(missing)},
        {"print error", {"--print", "--printer", "nosuch"}, 3,
         QString::fromUtf8("quarnel1: imprimante «\u00a0nosuch\u00a0»\u00a0: le serveur d'impression «\u00a0/dev/null/cups.sock\u00a0» ne répond pas"),
         QString::fromUtf8("quarnel1: printer “nosuch”: the print server “/dev/null/cups.sock” does not answer")},
        {"sky instant refused", {"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at", "2026-02-30T21:30Z"}, 2,
         QString::fromUtf8("quarnel1: --at\u00a0: «\u00a02026-02-30T21:30Z\u00a0»\u00a0: la date 2026-02-30 n'existe pas (février 2026 a 28 jours)"),
         QString::fromUtf8("quarnel1: --at: “2026-02-30T21:30Z”: the date 2026-02-30 does not exist (February 2026 has 28 days)")},
        {"sky year refused", {"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at", "2100-06-01T00:00Z"}, 2,
         QString::fromUtf8("quarnel1: --sky\u00a0: l'instant est en 2100\u00a0; le réticule est celui d'une année de 1900 à 2050\u00a0: "
                           "choisissez-la avec --year"),
         "quarnel1: --sky: the time is in 2100; the reticle must be drawn for a year from 1900 to 2050: choose it with --year"},
        // The window's lines when it has no screen, the second saying what works without one.
        {"no screen", {}, 4, QString::fromUtf8("quarnel1: aucun écran : la variable DISPLAY n'est pas définie."),
         "quarnel1: no screen: the DISPLAY variable is not set."},
        {"year run refused", {"--export", missing + ".pdf", "--years", "2035-2026"}, 2,
         QString::fromUtf8("quarnel1: --years\u00a0: la suite d'années «\u00a02035-2026\u00a0» va à rebours\u00a0: écrivez d'abord la première, 2026-2035"),
         QString::fromUtf8("quarnel1: --years: the range of years “2035-2026” is backwards: write the earlier year first, 2026-2035")},
        {"measurement refused", {"--calibrate", "--printer", "x", "--measured-x", "150", "--measured-y", "-1"}, 2,
         QString::fromUtf8("quarnel1: imprimante «\u00a0x\u00a0»\u00a0: la longueur de la règle verticale doit être un nombre positif de millimètres"),
         QString::fromUtf8("quarnel1: printer “x”: the length of the vertical ruler must be a positive number of millimetres")},
        {"language refused", {"--stars", "--lang", "de"}, 2, QString::fromUtf8("quarnel1: --lang\u00a0: «\u00a0de\u00a0» n'est ni fr ni en"),
         QString::fromUtf8("quarnel1: --lang: “de” is neither fr nor en")},
    };
}

TEST(CliLanguage, EachKindOfMessageSpeaksTheLocalesLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("absent.qnl"));
    for (const Locale& locale : kLocales) {
        for (const Message& message : Messages(missing)) {
            // A second --lang would replace the case's own.
            if (!locale.extraArguments.isEmpty() && message.args.contains(QStringLiteral("--lang")))
                continue;
            SCOPED_TRACE(std::string(locale.name) + ", " + message.kind);
            const Outcome run = RunQuarnel(locale, message.args);
            EXPECT_EQ(run.exitCode, message.exitCode);
            const QString& expected = locale.english ? message.english : message.french;
            const QString& shown = message.exitCode == 0 ? run.out : run.err;
            EXPECT_EQ(shown.section('\n', 0, 0), expected) << shown.toStdString();
        }
    }
}

// Under English every text of --help is English: no French word of the table is left, the
// option names and value names line up as under French.
TEST(CliLanguage, HelpIsWhollyEnglishAndFrenchStaysAsWritten)
{
    const Outcome english = RunQuarnel(kLocales[0], {"--help"});
    const Outcome french = RunQuarnel(kLocales[3], {"--help"});
    for (const char* word : {"Utilisation", "fenêtre", "défaut", "FICHIER", "Codes de sortie", " é"})
        EXPECT_FALSE(english.out.contains(QString::fromUtf8(word))) << word;
    EXPECT_TRUE(english.out.contains(QStringLiteral("  --lang LANGUAGE")));
    EXPECT_TRUE(french.out.contains(QStringLiteral("  --lang LANGUE")));
    EXPECT_EQ(english.out.count(QStringLiteral("\n  -")), french.out.count(QStringLiteral("\n  -")));
    EXPECT_TRUE(french.out.startsWith(QStringLiteral("Utilisation\u00a0:\n  quarnel1 [-Embedding|-Automation] [--] [FICHIER]\n")));
}

TEST(CliLanguage, StarsJsonIsTheSameInEveryLanguage)
{
    const QStringList args{"--stars", "--year", "2030", "--focal", "300"};
    const Outcome french = RunQuarnel(kLocales[3], args);
    ASSERT_EQ(french.exitCode, 0) << french.err.toStdString();
    ASSERT_FALSE(french.out.isEmpty());
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        const Outcome run = RunQuarnel(locale, args);
        EXPECT_EQ(run.out, french.out);
    }
    const QStringList sky{"--sky", "--longitude", "2.35", "--latitude", "48.85", "--at", "2026-12-22T21:30Z"};
    EXPECT_EQ(RunQuarnel(kLocales[0], sky).out, RunQuarnel(kLocales[3], sky).out);
}

}  // namespace

namespace {

// "--lang en" alone opens the window (here: no screen, exit 4); a code the program does not
// know is the command line's usage error.
TEST(CliLanguage, LangAloneGoesToTheWindow)
{
    EXPECT_EQ(RunQuarnel(kLocales[5], {"--lang", "en"}).exitCode, 4);
    EXPECT_EQ(RunQuarnel(kLocales[5], {"--lang=fr"}).exitCode, 4);
    EXPECT_EQ(RunQuarnel(kLocales[5], {"--lang", "de"}).exitCode, 2);
    EXPECT_EQ(RunQuarnel(kLocales[5], {"--lang"}).exitCode, 2);
}

}  // namespace

namespace {

// The window's remembered choice speaks from the very first line, the one that says there is
// no screen, over the locale; --lang comes before it.
TEST(CliLanguage, TheWindowsRememberedLanguageSaysThereIsNoScreen)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QFile settings(config.filePath(QStringLiteral("quarnel1.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Settings]\nLanguage=en\n");
    settings.close();
    const Locale remembered = {"LANG=fr_FR, Language=en", {{"LANG", "fr_FR.UTF-8"}, {"XDG_CONFIG_HOME", config.path()}}, {}, true};
    const Outcome english = RunQuarnel(remembered, {});
    EXPECT_EQ(english.exitCode, 4);
    EXPECT_TRUE(english.err.startsWith(QStringLiteral("quarnel1: no screen: "))) << english.err.toStdString();
    const Outcome french = RunQuarnel(remembered, {"--lang", "fr"});
    EXPECT_EQ(french.exitCode, 4);
    EXPECT_TRUE(french.err.startsWith(QString::fromUtf8("quarnel1: aucun écran : "))) << french.err.toStdString();
}

}  // namespace
