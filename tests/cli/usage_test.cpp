// --help and the manual page quarnel1.1 list the same forms, options and exit codes, and the
// command line accepts every option they list.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>

namespace {

struct Option {
    QString value;
    QString text;
    bool operator==(const Option&) const = default;
};

// What a usage text lists: the forms after "quarnel1", the options by name, the exit codes.
struct Usage {
    QStringList forms;
    std::map<QString, Option> options;
    std::map<int, QString> exitCodes;
};

QString RunQuarnel(const QStringList& args, QString* err = nullptr, int* exitCode = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    process.start(QUARNEL1_PATH, args);
    EXPECT_TRUE(process.waitForFinished(30000));
    if (err != nullptr)
        *err = QString::fromUtf8(process.readAllStandardError());
    if (exitCode != nullptr)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

Usage FromHelp(const QString& help)
{
    static const QRegularExpression form(QStringLiteral("^  quarnel1 (.+)$"));
    static const QRegularExpression option(QStringLiteral("^  (-\\S+)(?: (\\S+))?(?:\\s{2,}(.*))?$"));
    static const QRegularExpression exitCode(QStringLiteral("^  (\\d+)  (.*)$"));
    Usage usage;
    enum { Start, Forms, Summary, Options, ExitCodes } part = Start;
    QString* text = nullptr;  // the entry that an indented line goes on with
    // The manual page's unbreakable spaces read as spaces: compare the words.
    for (const QString& line : QString(help).replace(QChar(0xa0), QLatin1Char(' ')).split('\n')) {
        QRegularExpressionMatch match;
        if (line == QStringLiteral("Utilisation :"))
            part = Forms;
        else if (line == QStringLiteral("Options :"))
            part = Options;
        else if (line == QStringLiteral("Codes de sortie :"))
            part = ExitCodes;
        else if (part == Forms && (match = form.match(line)).hasMatch())
            usage.forms << match.captured(1);
        else if (part == Forms)
            part = Summary;
        else if (part == Options && (match = option.match(line)).hasMatch())
            text = &(usage.options[match.captured(1)] = {match.captured(2), match.captured(3)}).text;
        else if (part == ExitCodes && (match = exitCode.match(line)).hasMatch())
            text = &(usage.exitCodes[match.captured(1).toInt()] = match.captured(2));
        else if (text != nullptr && line.startsWith(QStringLiteral("    ")))
            *text = (*text + ' ' + line).simplified();
    }
    return usage;
}

// roff's named characters \[uXXXX] as the characters they name.
QString UnicodeNamesDecoded(const QString& roff)
{
    static const QRegularExpression name(QStringLiteral("\\\\\\[u([0-9A-F]{4,6})\\]"));
    QString text;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : name.globalMatch(roff)) {
        text += roff.mid(at, match.capturedStart() - at);
        const char32_t code = match.captured(1).toUInt(nullptr, 16);
        text += QString::fromUcs4(&code, 1);
        at = match.capturedEnd();
    }
    return text + roff.mid(at);
}

Usage FromManPage(QString roff)
{
    roff = UnicodeNamesDecoded(roff);
    roff.replace(QStringLiteral("\\-"), QStringLiteral("-"))
        .replace(QStringLiteral("\\~"), QStringLiteral(" "))
        .replace(QStringLiteral("\\&"), QString())
        .replace(QStringLiteral("\\e"), QStringLiteral("\\"));
    static const QRegularExpression valued(QStringLiteral("^\\.BI (\\S+) \" (.*)\"$"));
    Usage usage;
    QString section;
    QString previous;
    QString* text = nullptr;
    for (const QString& line : roff.split('\n')) {
        QRegularExpressionMatch match;
        if (line.startsWith(QStringLiteral(".SH ")))
            section = line.mid(4).remove('"');
        if (line.startsWith('.')) {
            text = nullptr;
            if (previous == QStringLiteral(".TP") && section == QStringLiteral("OPTIONS")) {
                if ((match = valued.match(line)).hasMatch())
                    text = &(usage.options[match.captured(1)] = {match.captured(2), QString()}).text;
                else if (line.startsWith(QStringLiteral(".B ")))
                    text = &(usage.options[line.mid(3)] = {}).text;
            } else if (previous == QStringLiteral(".TP") && section == QStringLiteral("CODE DE RETOUR")
                       && line.startsWith(QStringLiteral(".B "))) {
                text = &usage.exitCodes[line.mid(3).toInt()];
            }
        } else if (section == QStringLiteral("SYNOPSIS") && previous == QStringLiteral(".B quarnel1")) {
            usage.forms << line;
        } else if (text != nullptr) {
            *text = (*text + ' ' + line).simplified();
        }
        previous = line;
    }
    return usage;
}

QString ManPage()
{
    QFile file(QStringLiteral(QUARNEL_MAN_PAGE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << QUARNEL_MAN_PAGE;
    return QString::fromUtf8(file.readAll());
}

TEST(CommandLineUsage, ManualPageListsWhatHelpLists)
{
    const Usage help = FromHelp(RunQuarnel({QStringLiteral("--help")}));
    const Usage man = FromManPage(ManPage());

    EXPECT_EQ(man.forms, help.forms);
    EXPECT_TRUE(help.forms.contains(QStringLiteral("--stars [options]"))) << help.forms.join('\n').toStdString();
    for (const auto& [name, option] : help.options) {
        ASSERT_TRUE(man.options.contains(name)) << name.toStdString();
        EXPECT_EQ(man.options.at(name).value, option.value) << name.toStdString();
        EXPECT_EQ(man.options.at(name).text, option.text) << name.toStdString();
    }
    for (const auto& [name, option] : man.options)
        EXPECT_TRUE(help.options.contains(name)) << name.toStdString() << " is only in the manual page";
    for (const char* name : {"-Embedding", "--stars", "--export", "--params", "--dpi", "--help", "--version"})
        EXPECT_TRUE(help.options.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(help.options.at(QStringLiteral("--export")).value, QStringLiteral("FICHIER"));

    EXPECT_EQ(man.exitCodes, help.exitCodes);
    for (int code : {0, 1, 2, 3})
        EXPECT_TRUE(help.exitCodes.contains(code) && !help.exitCodes.at(code).isEmpty()) << code;
}

// The pages, French and English, are ASCII, and man renders them in a UTF-8 locale and in the
// plain C locale alike, without a warning: accents where the terminal has them, dropped where it
// has none, and the enlargement's fraction and the ellipsis either as such or spelt out.
TEST(CommandLineUsage, ManualPagesRenderInAnyLocale)
{
    const struct {
        const char* page;
        const char* locale;
        QString enlargement;
        QString other;
    } cases[] = {
        {QUARNEL_MAN_PAGE, "C.UTF-8", QStringLiteral("agrandi 6⅔ fois"), QStringLiteral("l'imprime à l'échelle 1:1")},
        {QUARNEL_MAN_PAGE, "C", QStringLiteral("agrandi 6 2/3 fois"), QStringLiteral("l'imprime a l'echelle 1:1")},
        {QUARNEL_ENGLISH_MAN_PAGE, "C.UTF-8", QStringLiteral("shows it enlarged 6⅔ times"),
         QStringLiteral("\"File\" → \"Printer Calibration…\"")},
        {QUARNEL_ENGLISH_MAN_PAGE, "C", QStringLiteral("shows it enlarged 6 2/3 times"),
         QStringLiteral("\"File\" -> \"Printer Calibration...\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " in " + c.locale);
        QFile file(QString::fromLocal8Bit(c.page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray page = file.readAll();
        EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }));
        QProcess man;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LC_ALL", "LC_CTYPE", "LANGUAGE", "MANOPT", "PAGER", "MANPAGER"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        man.setProcessEnvironment(env);
        man.start(QStringLiteral("man"), {QStringLiteral("-l"), QString::fromLocal8Bit(c.page)});
        ASSERT_TRUE(man.waitForFinished(30000));
        EXPECT_EQ(man.exitCode(), 0);
        EXPECT_EQ(man.readAllStandardError().toStdString(), std::string());
        const QString text = QString::fromUtf8(man.readAllStandardOutput()).simplified();
        EXPECT_TRUE(text.contains(c.enlargement)) << text.left(1200).toStdString();
        EXPECT_TRUE(text.contains(c.other)) << text.toStdString();
    }
}

// An option in the listings that the command line would refuse as unknown is a listing that
// has drifted from the program. Each is given after --help, so nothing but the reading of the
// command line runs.
TEST(CommandLineUsage, CommandLineKnowsEveryListedOption)
{
    const Usage help = FromHelp(RunQuarnel({QStringLiteral("--help")}));
    for (const auto& [name, option] : help.options) {
        if (!name.startsWith(QStringLiteral("--")))
            continue;  // a switch of the window's
        QString err;
        int exitCode = -1;
        RunQuarnel({QStringLiteral("--help"), name}, &err, &exitCode);
        EXPECT_FALSE(err.contains(QStringLiteral("inconnue"))) << err.toStdString();
        // A switch is taken and --help answers; an option that wants a value says it has none.
        if (option.value.isEmpty())
            EXPECT_EQ(exitCode, 0) << name.toStdString() << ": " << err.toStdString();
        else
            EXPECT_TRUE(err.contains(QStringLiteral("attend une valeur"))) << name.toStdString() << ": " << err.toStdString();
    }
}

// Every option is read by the same rules, whatever its row: a value after "=" is the value as
// the next argument, a value given twice is refused (--params alone takes one each time), and
// a switch takes none. After --help, nothing but the reading of the command line runs.
TEST(CommandLineUsage, EveryListedOptionIsReadByTheSameRules)
{
    const Usage help = FromHelp(RunQuarnel({QStringLiteral("--help")}));
    const QString one = QStringLiteral("1");
    for (const auto& [name, option] : help.options) {
        if (!name.startsWith(QStringLiteral("--")) || name == QStringLiteral("--night") || name == QStringLiteral("--help"))
            continue;  // the window's switches, and --help itself
        SCOPED_TRACE(name.toStdString());
        QString joined, apart, twice;
        int joinedExit = -1, apartExit = -1, twiceExit = -1;
        RunQuarnel({QStringLiteral("--help"), name + '=' + one}, &joined, &joinedExit);
        if (option.value.isEmpty()) {
            EXPECT_EQ(joinedExit, 2);
            EXPECT_TRUE(joined.contains(QStringLiteral("ne prend pas de valeur"))) << joined.toStdString();
            continue;
        }
        RunQuarnel({QStringLiteral("--help"), name, one}, &apart, &apartExit);
        EXPECT_EQ(joinedExit, apartExit);
        EXPECT_EQ(joined.toStdString(), apart.toStdString());
        RunQuarnel({QStringLiteral("--help"), name + '=' + one, name, one}, &twice, &twiceExit);
        EXPECT_EQ(twice.contains(QStringLiteral("donnée deux fois")), name != QStringLiteral("--params")) << twice.toStdString();
    }
}

// Help lines fit a terminal of 80 columns.
TEST(CommandLineUsage, HelpFitsEightyColumns)
{
    for (const QString& line : RunQuarnel({QStringLiteral("--help")}).split('\n'))
        EXPECT_LE(line.size(), 79) << line.toStdString();
}

// French sets a number and its unit, and a sign and the word before it, with a no-break
// space: no line of --help, nor of the manual page, breaks "60 mm" or "défaut : 15".
TEST(CommandLineUsage, ANumberStaysWithItsUnit)
{
    const QString help = RunQuarnel({QStringLiteral("--help")});
    EXPECT_TRUE(help.contains(QStringLiteral("60\u00a0mm"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("(défaut\u00a0: 15)"))) << help.toStdString();
    static const QRegularExpression broken(QStringLiteral("[0-9][ \n]+(mm|s|hPa|°C)\\b| [:;]"));
    const QRegularExpressionMatch match = broken.match(help);
    EXPECT_FALSE(match.hasMatch()) << match.captured().toStdString();
    const QString page = ManPage();
    EXPECT_TRUE(page.contains(QStringLiteral("60\\~mm"))) << page.toStdString();
}

}  // namespace
